#pragma once
// The picture as the page's ImageData takes it.

#include "picture/canvas.h"

#include <cstdint>
#include <vector>

// Leaves `canvas` in `out` as width x height x 4 bytes R, G, B, 255, row-major. `out` keeps
// its address when its size is already right.
void WriteRgba(const picture::TCanvas& canvas, std::vector<std::uint8_t>& out);
