// Writes the application icon as PNGs in the hicolor layout: OUTDIR/SxS/apps/NAME.png.
// Usage: make_icons OUTDIR NAME SIZE...

#include "picture/icon.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1) {
            std::fprintf(stderr, "bad size: %s\n", argv[i]);
            return 2;
        }
        const picture::TCanvas icon = picture::PaintIcon(size);
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const picture::Pixel p = icon.PixelAt(x, y);
                // What the figure leaves white is background.
                image.setPixel(x, y, p == picture::ToPixel(picture::clWhite) ? 0u : p);
            }
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        const QString file = QString("%1/%2.png").arg(dir, argv[2]);
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
