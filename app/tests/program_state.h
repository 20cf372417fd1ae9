#pragma once
// Comparing the program's lasting state in tests: the picture and the random source.

#include "picture/canvas.h"
#include "picture/random.h"

#include <algorithm>
#include <cstdint>

// Every pixel white.
inline bool AllWhite(const picture::TCanvas& c) {
    const auto* end = c.Pixels() + c.Stride() * c.Height();
    return std::all_of(c.Pixels(), end,
                       [](picture::Pixel p) { return p == picture::ToPixel(picture::clWhite); });
}

// Same pixels and the same lasting pen, brush and position.
inline bool SamePicture(const picture::TCanvas& a, const picture::TCanvas& b) {
    return a == b;
}

// Same seed, same generator state: the next draws will be the same.
inline bool SameSource(const picture::TRandom& a, const picture::TRandom& b) {
    return a == b;
}

// The seed the source last started from (it keeps that seed's complement).
inline std::int32_t LastSeed(const picture::TRandom& r) {
    return ~r.SeedCopy;
}

// Whether `seed` is the millisecond clock of the last few seconds.
inline bool IsRecentTick(std::int32_t seed) {
    return picture::TRandom::GetTickCount() - static_cast<std::uint32_t>(seed) < 5000u;
}

// A source about to restart from `seed`, as the program's is after a reseed.
inline picture::TRandom SourceFrom(std::int32_t seed) {
    picture::TRandom r;
    r.RandSeed = seed;
    return r;
}
