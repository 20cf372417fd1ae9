#pragma once
// The program's icon: the butterfly figure scaled to a square, in fixed colours.

#include "picture/canvas.h"

#include <cstdint>

namespace picture {

// A size x size picture (size >= 1) of the butterfly filling the square with a small margin.
// Pixels the figure leaves are white (0xffFFFFFF); the figure itself never uses white, so a
// caller can make them transparent.
TCanvas PaintIcon(std::int32_t size);

} // namespace picture
