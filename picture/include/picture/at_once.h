#pragma once
// The at-once command's drawing: n butterflies from the random source, as one batch.

#include "picture/butterfly.h"
#include "picture/canvas.h"
#include "picture/random.h"

#include <cstddef>
#include <cstdint>

namespace picture {

// The most a batch holds of its random numbers at once, however many butterflies it has:
// they are read back a group at a time from the batch's end, a group small enough to stay in
// the first-level cache. Its maps of what it has claimed and two generator states add about
// 65 KiB.
inline constexpr std::size_t kAtOnceNumbersBytes = std::size_t{24} << 10;

// Draws n butterflies (none when n <= 0) exactly as n rounds of NextAnchor(rng, W, H, D)
// followed by DrawButterfly would: same pixels, pen, brush, PenPos and random state after.
void DrawAtOnce(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                std::int32_t D = kOffsetAtOnce);

} // namespace picture
