#pragma once
// The canvas's drawing operations, each checked against what it may change.

#include "picture/canvas.h"

#include <cstdint>

namespace fuzz {

// Each performs the operation on `canvas` and stops the fuzzer unless: no pixel outside the
// operation's box (clipped to the picture) changed; every changed pixel shows the low 24
// bits of a colour the operation paints with; pen, brush and position are as they should be.

// Also: any order of the corners draws the same ellipse.
void CheckedEllipse(picture::TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2);
// Also: the line drawn the other way round covers the same pixels.
void CheckedLineTo(picture::TCanvas& canvas, std::int32_t x, std::int32_t y);
// Also: every pixel of the rectangle inside the picture shows the brush.
void CheckedFillRect(picture::TCanvas& canvas, picture::TRect r);

} // namespace fuzz
