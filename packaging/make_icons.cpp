// Writes the application icon as PNGs in the hicolor layout: OUTDIR/SxS/apps/NAME.png.
// With --maskable, the icon for platforms that cut it to a shape of their own: the butterfly
// within the central circle every such shape keeps, on white to the edges.
// Usage: make_icons [--maskable] OUTDIR NAME SIZE...

#include "app_icon.h"

#include <QColor>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The safe zone of a maskable icon is a circle of 40% of its size around its centre; a
// square of side 0.56 of the size fits inside it.
QImage MaskableImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(Qt::white));
    const int inner = size * 56 / 100;
    QPainter painter(&image);
    painter.drawImage((size - inner) / 2, (size - inner) / 2, ButterflyIconImage(inner));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    const bool maskable = argc > 1 && std::strcmp(argv[1], "--maskable") == 0;
    if (maskable) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--maskable] OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1) {
            std::fprintf(stderr, "bad size: %s\n", argv[i]);
            return 2;
        }
        const QImage image = maskable ? MaskableImage(size) : ButterflyIconImage(size);
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        const QString file = QString("%1/%2.png").arg(dir, argv[2]);
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
