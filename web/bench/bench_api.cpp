// What the browser benchmark times: the same work as the native BM_DrawButterfly and
// BM_DrawAtOnce, called from the page so the clock is the browser's.

#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "program/commands.h"

#include <emscripten.h>

#include <cstdint>

namespace {

// The program's picture.
constexpr std::int32_t kW = program::kPictureWidth, kH = program::kPictureHeight;

picture::TCanvas& Canvas() {
    static picture::TCanvas canvas(kW, kH);
    return canvas;
}

} // namespace

extern "C" {

// `count` butterflies one by one, anchors as the at-once command draws them, continuing one
// random sequence across calls.
EMSCRIPTEN_KEEPALIVE void BenchButterflies(std::int32_t count) {
    static picture::TRandom rng;
    for (std::int32_t i = 0; i < count; ++i) {
        const picture::TPoint a = picture::NextAnchor(rng, kW, kH, picture::kOffsetAtOnce);
        picture::DrawButterfly(Canvas(), rng, a.X, a.Y);
    }
}

// One at-once batch of n from a fresh source seeded with `seed`.
EMSCRIPTEN_KEEPALIVE void BenchDrawAtOnce(std::int32_t n, std::int32_t seed) {
    picture::TRandom rng;
    rng.RandSeed = seed;
    picture::DrawAtOnce(Canvas(), rng, n, kW, kH);
}

// A pixel of the picture, so the work cannot be optimised away.
EMSCRIPTEN_KEEPALIVE std::uint32_t BenchPixel(std::int32_t x, std::int32_t y) {
    return Canvas().PixelAt(x, y);
}

} // extern "C"
