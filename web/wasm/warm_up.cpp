// Warming the at-once batch: the page and its worker run it (warm.js), so the user's first
// large batch costs no more than the later ones.

#include "program/commands.h"

#include "picture/at_once.h"
#include "picture/canvas.h"
#include "picture/random.h"

#include <emscripten.h>

#include <cstdint>

extern "C" {

// Draws a batch of n butterflies on a picture of its own with a random source of its own, so
// the program's picture and random source are untouched. What it leaves behind is what the
// first batch would otherwise pay for: the batch's code compiled by the engine at its
// optimising tier, the butterfly's stamp made, the batch's memory written once.
EMSCRIPTEN_KEEPALIVE void WarmUp(std::int32_t n) {
    picture::TCanvas canvas(program::kPictureWidth, program::kPictureHeight);
    picture::TRandom rng;
    picture::DrawAtOnce(canvas, rng, n, program::kPictureWidth, program::kPictureHeight,
                        picture::kOffsetAtOnce);
}

} // extern "C"
