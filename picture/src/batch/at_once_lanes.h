#pragma once
// The at-once drawing with the rewind's width chosen by the caller, so that the vector paths
// can be compared with the plain one.

#include "picture/canvas.h"
#include "picture/random.h"
#include "random/rewind.h"

#include <cstdint>

namespace picture::detail {

// DrawAtOnce, reading the numbers back with `lanes`; the same result for every kind.
void DrawAtOnceWith(mt19937::Lanes lanes, TCanvas& canvas, TRandom& rng, std::int32_t n,
                    std::int32_t W, std::int32_t H, std::int32_t D);

} // namespace picture::detail
