#pragma once
// Comparisons of pictures and random sources that say where they first differ, with both
// values, so a failure shows what went wrong and not only that something did.

#include "picture/canvas.h"
#include "picture/random.h"

#include <gtest/gtest.h>

#include <ostream>

namespace picture {

// How gtest shows the picture's small values in a failed comparison.
void PrintTo(TColor c, std::ostream* os);
void PrintTo(TPoint p, std::ostream* os);
void PrintTo(TPen p, std::ostream* os);
void PrintTo(TBrush b, std::ostream* os);

} // namespace picture

namespace picture::test {

// Same pixels; otherwise the first differing pixel in row order, its place and both words.
::testing::AssertionResult SamePixels(const TCanvas& actual, const TCanvas& expected);

// The same for actual against the part of a larger expected whose top left is at `at`.
::testing::AssertionResult SamePixelsWithin(const TCanvas& actual, const TCanvas& expected,
                                            TPoint at);

// Same size, pixels, pen, brush and current position; otherwise the first that differs.
::testing::AssertionResult SameCanvas(const TCanvas& actual, const TCanvas& expected);

// The same source from here on: the same RandSeed, the same next outputs, and the same whole
// state once they are drawn (so a restart still to come may overwrite words that differ now).
// Otherwise RandSeed if it differs, else the first of the next outputs that differs.
::testing::AssertionResult SameSource(const TRandom& actual, const TRandom& expected);

} // namespace picture::test
