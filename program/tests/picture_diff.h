#pragma once
// Comparisons of pictures and random sources that say where they first differ.

#include "picture/canvas.h"
#include "picture/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>

// Success when a and b have the same size, pixels, pen, brush and position; otherwise the
// first difference with both values.
inline testing::AssertionResult SamePicture(const picture::TCanvas& a, const picture::TCanvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return testing::AssertionFailure() << "size " << a.Width() << "x" << a.Height() << " vs "
                                           << b.Width() << "x" << b.Height();
    for (std::int32_t y = 0; y < a.Height(); ++y)
        for (std::int32_t x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return testing::AssertionFailure()
                       << std::hex << std::setfill('0') << "pixel (" << std::dec << x << ", " << y
                       << ") is 0x" << std::hex << std::setw(8) << a.PixelAt(x, y) << " vs 0x"
                       << std::setw(8) << b.PixelAt(x, y);
    if (!(a.Pen == b.Pen))
        return testing::AssertionFailure()
               << "pen width " << a.Pen.Width << " colour 0x" << std::hex << a.Pen.Color
               << " vs width " << std::dec << b.Pen.Width << " colour 0x" << std::hex
               << b.Pen.Color;
    if (!(a.Brush == b.Brush))
        return testing::AssertionFailure()
               << "brush colour 0x" << std::hex << a.Brush.Color << " vs 0x" << b.Brush.Color;
    if (!(a.PenPos == b.PenPos))
        return testing::AssertionFailure() << "position (" << a.PenPos.X << ", " << a.PenPos.Y
                                           << ") vs (" << b.PenPos.X << ", " << b.PenPos.Y << ")";
    return testing::AssertionSuccess();
}

// Success when both sources will give the same numbers from here on: same seed, and the same
// next 1000 outputs; otherwise the first difference.
inline testing::AssertionResult SameSource(picture::TRandom a, picture::TRandom b) {
    if (a.RandSeed != b.RandSeed)
        return testing::AssertionFailure() << "RandSeed " << a.RandSeed << " vs " << b.RandSeed;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t u = a.Next(), v = b.Next();
        if (u != v)
            return testing::AssertionFailure() << "output " << i << " is " << u << " vs " << v;
    }
    return testing::AssertionSuccess();
}
