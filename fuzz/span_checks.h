#pragma once
// The rasteriser on its own, at any place of the 32-bit plane and with any clip box.

#include "picture/geometry.h"

#include <cstdint>

namespace fuzz {

// Each rasterises the shape twice, clipped to `clip` and to `window`, a part of clip. Stops
// the fuzzer unless both calls keep the span contract within the shape's box and the first
// paints inside window exactly what the second paints.
void CheckEllipseSpans(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t penWidth, picture::TRect clip, picture::TRect window);
void CheckLineSpans(picture::TPoint from, picture::TPoint to, std::int32_t penWidth,
                    picture::TRect clip, picture::TRect window);

} // namespace fuzz
