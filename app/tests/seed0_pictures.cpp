// Writes, as a binary PPM, the picture a fresh program shows after "Motýľ" has been clicked N
// times: white, then N butterflies from the random source's first sequence (seed 0), drawn
// by the drawing core alone. The end-to-end tests compare the screen, the saved file and the
// printed page with it, so undo and redo are checked against pictures drawn without them.
// Usage: seed0_pictures N OUT.ppm

#include "program/commands.h"

#include "picture/butterfly.h"
#include "picture/canvas.h"
#include "picture/random.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int32_t kWidth = program::kPictureWidth, kHeight = program::kPictureHeight;

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: seed0_pictures N OUT.ppm\n", stderr);
        return 2;
    }
    const int n = std::atoi(argv[1]);
    picture::TCanvas canvas(kWidth, kHeight);
    canvas.FillRect(canvas.Bounds());
    picture::TRandom seed0;
    for (int i = 0; i < n; ++i) {
        const picture::TPoint a = picture::NextAnchor(seed0, kWidth, kHeight, picture::kOffsetOne);
        picture::DrawButterfly(canvas, seed0, a.X, a.Y);
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", kWidth, kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y)
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const picture::Pixel p = canvas.PixelAt(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    return std::fclose(out) == 0 ? 0 : 1;
}
