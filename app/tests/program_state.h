#pragma once
// The program's lasting state in the Qt tests: the picture and the random source, compared
// by the core tests' own comparisons.

#include "picture/canvas.h"
#include "picture/random.h"
#include "same.h"

#include <QtGlobal>
#include <algorithm>

#include <cstdint>

// Every pixel white.
inline bool AllWhite(const picture::TCanvas& c) {
    const auto* end = c.Pixels() + c.Stride() * c.Height();
    return std::all_of(c.Pixels(), end,
                       [](picture::Pixel p) { return p == picture::ToPixel(picture::clWhite); });
}

// Same pixels and the same lasting pen, brush and position; where not, warns where they
// first differ, with both values, so a failing check shows what went wrong.
inline bool SamePicture(const picture::TCanvas& a, const picture::TCanvas& b) {
    const ::testing::AssertionResult same = picture::test::SameCanvas(a, b);
    if (!same) qWarning("%s", same.message());
    return static_cast<bool>(same);
}

// Same seed, same generator state: the next draws will be the same. Where not, warns which
// differs first.
inline bool SameSource(const picture::TRandom& a, const picture::TRandom& b) {
    const ::testing::AssertionResult same = picture::test::SameSource(a, b);
    if (!same) qWarning("%s", same.message());
    return static_cast<bool>(same);
}

// The seed the source last started from (it keeps that seed's complement).
inline std::int32_t LastSeed(const picture::TRandom& r) {
    return ~r.SeedCopy();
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
