/*
 * Paints the butterfly afresh at each icon size, so none is scaled from another, and turns its
 * white pixels transparent.
 */
#include "app_icon.h"

#include "picture/icon.h"

#include <QPixmap>

QImage ButterflyIconImage(int size) {
    const picture::TCanvas canvas = picture::PaintIcon(size);
    // Needs an alpha channel: in Format_RGB32 the 0u written below would show as black.
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y);
            // What the figure leaves white is background.
            image.setPixel(x, y, p == picture::ToPixel(picture::clWhite) ? 0u : p);
        }
    return image;
}

QIcon ButterflyIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ButterflyIconImage(size)));
    return icon;
}
