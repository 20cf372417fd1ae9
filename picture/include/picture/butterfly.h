#pragma once
// The butterfly figure and where the commands put it.

#include "picture/canvas.h"
#include "picture/random.h"

#include <cstdint>

namespace picture {

// Paints one butterfly anchored at (X, Y), taking four numbers from rng in this order:
// outline colour, then the fills of the upper wing, lower wing and body (the caller has
// taken the anchor's two before).
// Leaves the pen at width 2 with the outline colour, the brush at the body's fill and
// PenPos at (X+120, Y+160). Parts wholly outside the picture still take their numbers.
void DrawButterfly(TCanvas& canvas, TRandom& rng, std::int32_t X, std::int32_t Y);

// The anchor a command draws: X = Random(W) - D, then Y = Random(H) - D.
TPoint NextAnchor(TRandom& rng, std::int32_t W, std::int32_t H, std::int32_t D);

// The anchor offsets of the commands.
inline constexpr std::int32_t kOffsetOne = 200;    // one butterfly, and each tick
inline constexpr std::int32_t kOffsetAtOnce = 100; // the at-once command

} // namespace picture
