#pragma once
// Comparing the program's lasting state in tests: the picture and the random source.

#include "picture/canvas.h"
#include "picture/random.h"

#include <QtGlobal>
#include <algorithm>

#include <cstdint>

// Every pixel white.
inline bool AllWhite(const picture::TCanvas& c) {
    const auto* end = c.Pixels() + c.Stride() * c.Height();
    return std::all_of(c.Pixels(), end,
                       [](picture::Pixel p) { return p == picture::ToPixel(picture::clWhite); });
}

// Same pixels and the same lasting pen, brush and position. Where they differ, says where
// first, with both values, so a failing check shows what went wrong.
inline bool SamePicture(const picture::TCanvas& a, const picture::TCanvas& b) {
    if (a == b) return true;
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        qWarning("pictures of %dx%d and %dx%d", a.Width(), a.Height(), b.Width(), b.Height());
        return false;
    }
    for (std::int32_t y = 0; y < a.Height(); ++y)
        for (std::int32_t x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                qWarning("pixel (%d, %d) is %08x, expected %08x", x, y, a.PixelAt(x, y),
                         b.PixelAt(x, y));
                return false;
            }
    qWarning("pen %d/%06x brush %06x at (%d, %d), expected pen %d/%06x brush %06x at (%d, %d)",
             a.Pen.Width, a.Pen.Color, a.Brush.Color, a.PenPos.X, a.PenPos.Y, b.Pen.Width,
             b.Pen.Color, b.Brush.Color, b.PenPos.X, b.PenPos.Y);
    return false;
}

// Same seed, same generator state: the next draws will be the same. Where not, says which
// of the next draws differs first.
inline bool SameSource(picture::TRandom a, picture::TRandom b) {
    if (a == b) return true;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t u = a.Next(), v = b.Next();
        if (u != v) {
            qWarning("draw %d is %u, expected %u", i, u, v);
            return false;
        }
    }
    qWarning("same next 1000 draws, different state");
    return false;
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
