/*
 * Compares canvases and random sources, returning a gtest result whose failure message tells the
 * difference. The canvas checks build on one another: SameCanvas compares the drawing state and
 * hands over to SamePixels, which settles the size and hands over to SamePixelsWithin for the
 * pixel scan. SameSource instead draws from copies of both generators, so the sources a test
 * passes in do not advance.
 */
#include "same.h"

#include <cstdint>
#include <ios>

namespace picture {

// Goes back to decimal at the end, because std::hex sticks to the stream and would turn integers
// printed later into hexadecimal.
void PrintTo(TColor c, std::ostream* os) {
    *os << "0x" << std::hex << static_cast<std::uint32_t>(c) << std::dec;
}

void PrintTo(TPoint p, std::ostream* os) {
    *os << '(' << p.X << ", " << p.Y << ')';
}

void PrintTo(TPen p, std::ostream* os) {
    *os << "pen width " << p.Width << ", colour ";
    PrintTo(p.Color, os);
}

void PrintTo(TBrush b, std::ostream* os) {
    *os << "brush colour ";
    PrintTo(b.Color, os);
}

} // namespace picture

namespace picture::test {

namespace {

// Word values in hexadecimal, as colours and pixels are written.
struct Hex {
    std::uint32_t value;
    explicit Hex(std::uint32_t v) : value(v) {}
    explicit Hex(TColor c) : value(static_cast<std::uint32_t>(c)) {}
};

std::ostream& operator<<(std::ostream& os, Hex h) {
    return os << "0x" << std::hex << h.value << std::dec;
}

} // namespace

::testing::AssertionResult SamePixels(const TCanvas& actual, const TCanvas& expected) {
    // Sizes must match here, since SamePixelsWithin accepts a smaller actual: a 10 x 10 picture
    // could otherwise pass against the corner of a 20 x 20 one.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure()
               << "size " << actual.Width() << 'x' << actual.Height() << " vs " << expected.Width()
               << 'x' << expected.Height();
    return SamePixelsWithin(actual, expected, {0, 0});
}

::testing::AssertionResult SamePixelsWithin(const TCanvas& actual, const TCanvas& expected,
                                            TPoint at) {
    // Keeps the scan's reads inside expected: an actual 100 wide at X = 50 needs an expected at
    // least 150 wide. An actual of zero width or height that passes here has no pixels to scan and
    // counts as the same.
    if (at.X < 0 || at.Y < 0 || at.X + actual.Width() > expected.Width() ||
        at.Y + actual.Height() > expected.Height())
        return ::testing::AssertionFailure() << "the expected picture does not cover the actual";
    for (std::int32_t y = 0; y < actual.Height(); ++y)
        for (std::int32_t x = 0; x < actual.Width(); ++x) {
            const Pixel a = actual.PixelAt(x, y), e = expected.PixelAt(x + at.X, y + at.Y);
            if (a != e)
                return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y
                                                     << "): " << Hex{a} << " vs " << Hex{e};
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameCanvas(const TCanvas& actual, const TCanvas& expected) {
    auto fail = [] { return ::testing::AssertionFailure(); };
    // Pen, brush and position go before the pixels, so a difference there is the one reported even
    // when the pixels differ too.
    if (actual.Pen.Width != expected.Pen.Width)
        return fail() << "pen width " << actual.Pen.Width << " vs " << expected.Pen.Width;
    if (actual.Pen.Color != expected.Pen.Color)
        return fail() << "pen colour " << Hex{actual.Pen.Color} << " vs "
                      << Hex{expected.Pen.Color};
    if (actual.Brush.Color != expected.Brush.Color)
        return fail() << "brush colour " << Hex{actual.Brush.Color} << " vs "
                      << Hex{expected.Brush.Color};
    if (actual.Brush.Style != expected.Brush.Style) return fail() << "brush style differs";
    if (actual.PenPos != expected.PenPos)
        return fail() << "PenPos (" << actual.PenPos.X << ", " << actual.PenPos.Y << ") vs ("
                      << expected.PenPos.X << ", " << expected.PenPos.Y << ')';
    return SamePixels(actual, expected);
}

::testing::AssertionResult SameSource(const TRandom& actual, const TRandom& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Differing seeds fail here, before any output is drawn.
    if (actual.RandSeed != expected.RandSeed)
        return ::testing::AssertionFailure()
               << "RandSeed " << actual.RandSeed << " vs " << expected.RandSeed;
    // Two blocks of outputs reach every word of the state.
    TRandom a = actual, e = expected;
    for (int k = 0; k < 2 * TRandom::kStateWords; ++k) {
        const std::uint32_t u = a.Next(), v = e.Next();
        if (u != v)
            return ::testing::AssertionFailure()
                   << "next output " << k << ": " << Hex{u} << " vs " << Hex{v};
    }
    // A restart still to come leaves words behind that it will overwrite: sources that
    // differ only there are the same from here on.
    if (a == e) return ::testing::AssertionSuccess();
    // Agreeing outputs are not enough: states still unequal after the draws fail.
    return ::testing::AssertionFailure() << "the states differ, though their next "
                                         << 2 * TRandom::kStateWords << " outputs agree";
}

} // namespace picture::test
