// Writes the application icon as PNGs in the hicolor layout: OUTDIR/SxS/apps/NAME.png.
// Usage: make_icons OUTDIR NAME SIZE...

#include "app_icon.h"

#include <QDir>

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
        const QImage image = ButterflyIconImage(size);
        const QString dir = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        const QString file = QString("%1/%2.png").arg(dir, argv[2]);
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
