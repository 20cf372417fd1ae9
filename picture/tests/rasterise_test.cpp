// The rasteriser against hand-worked shapes and against a slow per-pixel reference that
// evaluates the documented geometry with exact arithmetic of its own.

#include "picture/canvas.h"
#include "picture/rasterise.h"
#include "same.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace picture {
namespace {

using test::SameCanvas;
using test::SamePixelsWithin;

// Shapes reach both limits, so a plain 32-bit difference such as kMax - kMin would overflow; the
// reference therefore widens coordinates before it subtracts or doubles them.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// __extension__ keeps GCC and Clang from warning about the non-standard 128-bit type in pedantic
// builds.
__extension__ typedef __int128 I128;
__extension__ typedef unsigned __int128 U128;

// Takes the magnitude first and squares it unsigned, so the result is exact for every |v| below
// 2^64; the doubled coordinates used here stay far below that.
U128 Sq(I128 v) {
    const U128 a = v < 0 ? static_cast<U128>(-v) : static_cast<U128>(v);
    return a * a;
}

// a/b <= c/d for b, d > 0, by comparing continued-fraction expansions: no product ever
// exceeds the operands, so it stays exact where a cross-multiplication would overflow.
bool FracLE(U128 a, U128 b, U128 c, U128 d) {
    // Each round compares whole parts and, if they tie, goes on with the reciprocals of the
    // remainders, as Euclid's algorithm does, so the numbers shrink and the loop ends. For 3/7 <=
    // 4/9 the whole parts are 0 and 0; then 9/4 against 7/3 gives 2 and 2; then 3/1 against 4/1
    // gives 3 < 4, so true.
    for (;;) {
        const U128 qa = a / b, qc = c / d;
        if (qa != qc) return qa < qc;
        a %= b;
        c %= d;
        // Testing a before c makes equal fractions, whose remainders reach 0 together, count as
        // <=.
        if (a == 0) return true;
        if (c == 0) return false;
        // a/b <= c/d  <=>  d/c <= b/a
        const U128 na = d, nb = c, nc = b, nd = a;
        // Taking reciprocals reverses the inequality, so the two sides trade places as well. The
        // new denominators are the remainders just found to be nonzero, which keeps the next
        // division valid.
        a = na, b = nb, c = nc, d = nd;
    }
}

// What covers a pixel: '.' nothing, '#' the pen, 'o' the brush.
constexpr char kNone = '.', kPen = '#', kBrush = 'o';

// Is the doubled-coordinate offset (m, d) inside the ellipse with doubled semi-axes a, b?
bool InEllipse(I128 a, I128 b, I128 m, I128 d) {
    // Squaring would lose the sign: a one-pixel box with pen 1 has an inner axis of 1 - 2 = -1,
    // which would pass as 1 and paint a brush pixel where only pen belongs.
    if (a <= 0 || b <= 0) return false;
    const U128 a2 = Sq(a), b2 = Sq(b), m2 = Sq(m), d2 = Sq(d);
    // Must come before the subtraction below, because b2 - d2 is unsigned and would wrap round for
    // a row beyond the ellipse.
    if (d2 > b2) return false;
    return FracLE(m2, a2, b2 - d2, b2); // m^2/a^2 + d^2/b^2 <= 1
}

// Zero and negative widths count as 1, the rule NonPositivePenWidthDrawsLikeWidthOne checks on the
// canvas.
I128 PenOf(std::int32_t w) {
    return w <= 0 ? 1 : w;
}

// Works in doubled coordinates so that pixel centres and the box centre are whole numbers; the
// doubled semi-axes are then simply the box's width and height. For the box 0,0 to 5,3 with pen 1
// the inner axes are 3 and 1. Pixel (1, 1) has m = -2, d = 0, and 4/9 <= 1 gives brush; pixel (0,
// 1) has m = -4, where 16/9 fails but 16/25 passes for the outer ellipse, giving pen.
char RefEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t w,
                std::int64_t x, std::int64_t y) {
    // Sorting the corners lets them come in any order; without it a swapped pair would give
    // negative axes and an empty shape.
    const I128 l = std::min(x1, x2), r = std::max(x1, x2);
    const I128 t = std::min(y1, y2), b = std::max(y1, y2);
    const I128 pw = PenOf(w);
    const I128 m = 2 * I128{x} + 1 - (l + r), d = 2 * I128{y} + 1 - (t + b);
    // The pen straddles the outline, and an odd width puts its extra pixel inside: width 3 reaches
    // 1 out and 2 in, width 1 only 1 in. Both are doubled, since an axis changes at its two ends.
    const I128 grow = 2 * (pw / 2), shrink = 2 * ((pw + 1) / 2);
    // The inner ellipse has to be tried first: it lies within the outer one, so the other order
    // would report the brush area as pen.
    if (InEllipse(r - l - shrink, b - t - shrink, m, d)) return kBrush;
    if (InEllipse(r - l + grow, b - t + grow, m, d)) return kPen;
    return kNone;
}

// A pixel belongs to the line when its centre is within half the pen width of the segment, which
// gives round ends. In doubled coordinates that radius is the pen width itself.
char RefLine(TPoint from, TPoint to, std::int32_t w, std::int64_t x, std::int64_t y) {
    // An odd pen runs through pixel centres and an even one along pixel corners. A width-1 point
    // at (2, 1) becomes (5, 3), exactly the centre of that pixel, while a width-2 line keeps to
    // even coordinates and covers one row on either side.
    const I128 pw = PenOf(w), s = pw % 2;
    const I128 ax = 2 * I128{from.X} + s, ay = 2 * I128{from.Y} + s;
    const I128 bx = 2 * I128{to.X} + s, by = 2 * I128{to.Y} + s;
    const I128 px = 2 * I128{x} + 1, py = 2 * I128{y} + 1;
    const U128 r2 = Sq(pw);
    const I128 dx = bx - ax, dy = by - ay, qx = px - ax, qy = py - ay;
    const U128 len2 = Sq(dx) + Sq(dy);
    // t is the pixel's projection on the segment, scaled by the squared length: at or below 0 the
    // nearest point is the start, at len2 or above it is the end, and in between the perpendicular
    // distance decides.
    const I128 t = qx * dx + qy * dy;
    bool in;
    // Coinciding ends leave no direction to project on, so a point is only the disc round its
    // start.
    if (len2 == 0 || t <= 0) {
        in = Sq(qx) + Sq(qy) <= r2;
    } else if (static_cast<U128>(t) >= len2) {
        in = Sq(px - bx) + Sq(py - by) <= r2;
    } else {
        // The distance from the line is |c| / sqrt(len2). Squaring c could pass 128 bits, so one
        // factor moves to the other side as a denominator, which is why 0 is handled apart. For
        // the width-1 line (1, 1) to (5, 3), len2 is 80: pixel (2, 1) has c = 8 and 64/80 <= 1, so
        // it is in; pixel (3, 1) has c = 16 and 256/80 is out.
        const I128 c = qx * dy - qy * dx;
        const U128 cross = c < 0 ? static_cast<U128>(-c) : static_cast<U128>(c);
        in = cross == 0 || FracLE(cross, len2, r2, cross); // cross^2 / len2 <= r^2
    }
    return in ? kPen : kNone;
}

// For a line the two points are its start and end, in drawing order; for an ellipse they are
// opposite corners of its box in any order.
struct Shape {
    const char* name;
    bool line; // else an ellipse
    std::int32_t x1, y1, x2, y2, w;
};

// Answers for a single pixel without drawing anything, so the reference can also be tested on its
// own.
char Ref(const Shape& s, std::int64_t x, std::int64_t y) {
    return s.line ? RefLine({s.x1, s.y1}, {s.x2, s.y2}, s.w, x, y)
                  : RefEllipse(s.x1, s.y1, s.x2, s.y2, s.w, x, y);
}

// Records spans into a grid over the clip box and checks the sink's ordering promises.
class GridSink final : public SpanSink {
public:
    // Cells start as kNone, so a pixel that no span covers reads as unpainted.
    explicit GridSink(TRect clip)
        : clip_(clip), w_(std::int64_t{clip.Right} - clip.Left),
          cells_(static_cast<std::size_t>(w_ * (std::int64_t{clip.Bottom} - clip.Top)), kNone) {}

    // Spans are half-open: x1 is the first pixel not painted, and an empty span counts as bad.
    void Span(std::int32_t y, std::int32_t x0, std::int32_t x1, Ink ink) override {
        const bool inClip =
            clip_.Left <= x0 && x0 < x1 && x1 <= clip_.Right && clip_.Top <= y && y < clip_.Bottom;
        // Rows must run downwards and spans within a row rightwards without overlap; a span may
        // start exactly where the last one ended, as pen and brush do at their border.
        const bool inOrder = !any_ || y > lastY_ || (y == lastY_ && x0 >= lastX1_);
        // Returning before the write keeps a stray span from indexing outside cells_. The failure
        // is recorded but does not stop the test, and the next span is still compared with the
        // last good one.
        if (!inClip || !inOrder) {
            ADD_FAILURE() << "bad span y=" << y << " x=" << x0 << ".." << x1;
            return;
        }
        any_ = true, lastY_ = y, lastX1_ = x1;
        for (std::int64_t x = x0; x < x1; ++x)
            cells_[Index(x, y)] = ink == Ink::Pen ? kPen : kBrush;
    }

    // No bounds check: the pixel must lie inside the clip box.
    char At(std::int64_t x, std::int64_t y) const { return cells_[Index(x, y)]; }

private:
    // Row-major from the clip's top-left corner, in 64 bits so that clips at the limits of the
    // plane work. In a 32-wide clip starting at (kMin, kMin), pixel (kMin + 2, kMin + 1) is cell
    // 34.
    std::size_t Index(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>((y - clip_.Top) * w_ + (x - clip_.Left));
    }

    TRect clip_;
    // Keep this declared before cells_, which is sized from it: members are initialised in
    // declaration order.
    std::int64_t w_;
    std::vector<char> cells_;
    // Until this is set, lastY_ and lastX1_ mean nothing, and the first span may start anywhere in
    // the clip.
    bool any_ = false;
    std::int32_t lastY_ = 0, lastX1_ = 0;
};

// Calls the span functions directly rather than through a canvas, so the clip box may lie anywhere
// in the plane.
void Rasterise(const Shape& s, TRect clip, SpanSink& sink) {
    if (s.line)
        LineSpans({s.x1, s.y1}, {s.x2, s.y2}, s.w, clip, sink);
    else
        EllipseSpans(s.x1, s.y1, s.x2, s.y2, s.w, clip, sink);
}

// Rasterises s in clip and compares every pixel with the reference; on a mismatch shows
// both pictures (expected, then actual) so the fault can be seen.
void ExpectMatchesReference(const Shape& s, TRect clip) {
    // The sink is new for each call because its ordering state would otherwise carry over from the
    // previous shape.
    GridSink sink(clip);
    Rasterise(s, clip, sink);
    int bad = 0;
    std::ostringstream want, got;
    for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
        for (std::int64_t x = clip.Left; x < clip.Right; ++x) {
            const char r = Ref(s, x, y), a = sink.At(x, y);
            // Mismatches are only counted here, so one failure message can show both complete
            // pictures instead of one message per pixel.
            bad += r != a;
            want << r;
            got << a;
        }
        want << '\n';
        got << '\n';
    }
    EXPECT_EQ(bad, 0) << s.name << ": " << bad << " pixels differ\nexpected:\n"
                      << want.str() << "actual:\n"
                      << got.str();
}

// The picture as text rows: '.' white, '#' pen colour, 'o' brush colour.
constexpr TColor kPenColour{0x0000FF}, kBrushColour{0x00FF00};

// Gives one line per row, each ending in a newline like the hand-written pictures. A colour that
// is neither white, pen nor brush becomes '?', so it can never match an expected row.
std::string Rows(const TCanvas& c) {
    std::string s;
    for (std::int32_t y = 0; y < c.Height(); ++y) {
        for (std::int32_t x = 0; x < c.Width(); ++x) {
            const Pixel p = c.PixelAt(x, y);
            s += p == ToPixel(clWhite)        ? kNone
                 : p == ToPixel(kPenColour)   ? kPen
                 : p == ToPixel(kBrushColour) ? kBrush
                                              : '?';
        }
        s += '\n';
    }
    return s;
}

// Goes through the canvas's public drawing calls, so pen, brush and current position are tested
// along with the spans. Pixels left untouched must be white for the expected rows to hold.
TCanvas Draw(const Shape& s, std::int32_t width, std::int32_t height) {
    TCanvas c(width, height);
    c.Pen = {s.w, kPenColour};
    c.Brush.Color = kBrushColour;
    if (s.line) {
        c.MoveTo(s.x1, s.y1);
        c.LineTo(s.x2, s.y2);
    } else {
        c.Ellipse(s.x1, s.y1, s.x2, s.y2);
    }
    return c;
}

// Small shapes worked out by hand from the geometry, so the reference is checked too.
TEST(RasteriseTest, TinyShapesPaintExactlyTheseRows) {
    // rows must hold exactly height lines of width characters, each ended by a newline, since the
    // comparison is of whole strings.
    struct Case {
        Shape shape;
        std::int32_t width, height;
        const char* rows;
    };
    // The zero-size cases follow from the pen's split: width 1 adds nothing outside, so an axis of
    // 0 paints nothing, while width 2 gives axes of 2, and the four pixels round the corner pass
    // with 1/4 + 1/4 <= 1.
    const Case cases[] = {
        {{"3x3 ellipse, width 1", false, 1, 1, 4, 4, 1},
         6,
         5,
         "......\n"
         ".###..\n"
         ".#o#..\n"
         ".###..\n"
         "......\n"},
        {{"5x3 ellipse, width 1", false, 0, 0, 5, 3, 1},
         6,
         4,
         ".###..\n"
         "#ooo#.\n"
         ".###..\n"
         "......\n"},
        {{"5x3 ellipse, width 2 grows one pixel out", false, 1, 1, 6, 4, 2},
         8,
         6,
         ".#####..\n"
         "#######.\n"
         "##ooo##.\n"
         "#######.\n"
         ".#####..\n"
         "........\n"},
        {{"one-pixel box", false, 2, 2, 3, 3, 1},
         5,
         5,
         ".....\n"
         ".....\n"
         "..#..\n"
         ".....\n"
         ".....\n"},
        {{"zero-width box, width 1", false, 2, 1, 2, 4, 1},
         5,
         5,
         ".....\n"
         ".....\n"
         ".....\n"
         ".....\n"
         ".....\n"},
        {{"zero-size box, width 2 leaves a dot round the corner", false, 2, 2, 2, 2, 2},
         4,
         4,
         "....\n"
         ".##.\n"
         ".##.\n"
         "....\n"},
        {{"width-1 line, slope 1/2", true, 1, 1, 5, 3, 1},
         7,
         5,
         ".......\n"
         ".##....\n"
         "..###..\n"
         "....##.\n"
         ".......\n"},
        {{"width-1 point", true, 2, 1, 2, 1, 1},
         4,
         3,
         "....\n"
         "..#.\n"
         "....\n"},
        {{"width-2 line lies on pixel corners", true, 1, 2, 5, 2, 2},
         7,
         4,
         ".......\n"
         "######.\n"
         "######.\n"
         ".......\n"},
        {{"width-3 diagonal, round ends", true, 1, 1, 3, 3, 3},
         6,
         6,
         "###...\n"
         "####..\n"
         "#####.\n"
         ".####.\n"
         "..###.\n"
         "......\n"},
        {{"width-5 line, round ends", true, 2, 2, 4, 2, 5},
         8,
         6,
         ".#####..\n"
         "#######.\n"
         "#######.\n"
         "#######.\n"
         ".#####..\n"
         "........\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape.name);
        // The hand-drawn rows check the canvas, then the reference is held against the same spans,
        // which ties the reference to the hand-worked result.
        EXPECT_EQ(Rows(Draw(k.shape, k.width, k.height)), k.rows);
        ExpectMatchesReference(k.shape, {0, 0, k.width, k.height});
    }
}

// Clipping, extreme coordinates and huge pens, each checked pixel by pixel. Several of
// these would take billions of steps if the work followed the shape's size; that they
// finish at all is part of the test.
TEST(RasteriseTest, ExtremeAndClippedShapesMatchExactReference) {
    const TRect origin{0, 0, 32, 24};
    const TRect centred{-16, -12, 16, 12};
    // Right and Bottom are exclusive, so the last pixel tested here is kMax - 1 on each axis.
    const TRect high{kMax - 32, kMax - 24, kMax, kMax};
    const TRect low{kMin, kMin, kMin + 32, kMin + 24};
    const TRect farRight{kMax - 32, 0, kMax, 24};
    struct Case {
        Shape shape;
        TRect clip;
    };
    // The largest box with the largest pen has a doubled outer axis of 4294967295 + 2147483646 =
    // 6442450941, whose square no longer fits 64 bits.
    const Case cases[] = {
        {{"ellipse off the top left", false, -40, -30, 10, 8, 3}, origin},
        {{"ellipse off the top right", false, 20, -5, 50, 12, 2}, origin},
        {{"ellipse off the bottom left", false, -10, 15, 12, 40, 1}, origin},
        {{"ellipse off the bottom right", false, 25, 18, 41, 29, 4}, origin},
        {{"ellipse wider than the picture", false, -5, 3, 40, 20, 2}, origin},
        {{"ellipse left of the picture, pen reaching in", false, -20, 5, 0, 15, 5}, origin},
        {{"ellipse wholly below", false, 0, 30, 30, 50, 3}, origin},
        {{"picture inside the largest ellipse", false, kMin, kMin, kMax, kMax, 1}, origin},
        {{"billion-pixel-tall ellipse", false, 3, -1000000000, 20, 1000000000, 3}, origin},
        {{"giant circle whose edge crosses", false, -2000000030, -999999990, 30, 1000000030, 3},
         origin},
        {{"tip of the longest ellipse", false, kMin, 0, kMax - 5, 21, 1}, farRight},
        {{"tip of the longest ellipse, wide pen", false, kMin, 0, kMax - 5, 21, 6}, farRight},
        {{"largest box, largest pen", false, kMax, kMin, kMin, kMax, kMax}, origin},
        {{"small ellipse, largest pen", false, 10, 10, 20, 15, kMax}, origin},
        {{"smallest pen", false, 3, 2, 25, 20, kMin}, origin},
        {{"ellipse in the top-right corner of the plane", false, kMax - 20, kMax - 9, kMax, kMax,
          3},
         high},
        {{"ellipse in the bottom-left corner of the plane", false, kMin, kMin, kMin + 20, kMin + 9,
          2},
         low},
        {{"line across the whole plane", true, kMin, kMin, kMax, kMax, 1}, origin},
        {{"line across the plane, other diagonal", true, kMin, kMax, kMax, kMin, 2}, centred},
        {{"nearly horizontal line across the plane", true, kMin, 0, kMax, 1, 1}, origin},
        {{"nearly horizontal wide line", true, kMin, 10, kMax, 13, 2}, origin},
        {{"nearly vertical line", true, 3, -1000000000, 4, 1000000000, 1}, origin},
        {{"vertical line across the plane", true, 5, kMax, 9, kMin, 7}, origin},
        {{"line crossing a corner", true, 40, -10, -10, 40, 3}, origin},
        {{"horizontal line through both sides", true, -100, 12, 100, 12, 4}, origin},
        {{"point outside, cap reaching in", true, -3, -3, -3, -3, 9}, origin},
        {{"line wholly right", true, 40, 0, 60, 24, 3}, origin},
        {{"line with the largest pen", true, kMin, kMax, kMax, kMin, kMax}, origin},
        {{"point with the largest pen", true, 100, 100, 100, 100, kMax}, origin},
        {{"line in the top-right corner of the plane", true, kMax, kMax, kMax - 30, kMax - 10, 6},
         high},
        {{"line in the bottom-left corner of the plane", true, kMin, kMin + 20, kMin + 31, kMin, 3},
         low},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape.name);
        ExpectMatchesReference(k.shape, k.clip);
    }
}

// Shapes built so that pixel (10, 5) lies off the edge by about 1e-19 of the shape's size:
// the lattice points of number-theory identities (e.g. m^2 + d^2 = A^2 + 2 for a circle of
// doubled radius A). Floating point of any common width decides these wrongly.
TEST(RasteriseTest, PixelsAHairFromTheEdgeAreDecidedExactly) {
    struct Case {
        Shape shape;
        char at10x5;
    };
    // In the first circle the doubled radius is A = 2147418112, and pixel (10, 5) has m = A - 1
    // and d = 65535, so m^2 + d^2 = A^2 + 2, just outside. In the second, A = 2147352579 and d =
    // 65534 give A^2 - 1, just inside.
    const Case cases[] = {
        {{"circle, just outside", false, -2147418101, -1073741818, 11, 1073676294, 1}, kNone},
        {{"circle, just inside", false, -2147352568, -1073709051, 11, 1073643528, 1}, kPen},
        {{"line, just outside", true, -1073676279, -32761, 1073741834, 32774, 1}, kNone},
        {{"line, just inside", true, -1073692662, -32762, 1073659915, 32772, 1}, kPen},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape.name);
        // Checks the reference alone first; otherwise a mistake it shared with the rasteriser
        // would go unseen.
        EXPECT_EQ(Ref(k.shape, 10, 5), k.at10x5);
        ExpectMatchesReference(k.shape, {0, 0, 32, 24});
    }
}

// Many small shapes around and across a small picture, every pen width that behaves
// differently, lines drawn in both directions.
TEST(RasteriseTest, RandomShapesMatchExactReference) {
    // The fixed seed repeats the same shapes from run to run, though another standard library may
    // turn the same numbers into different ones, as uniform_int_distribution is not specified
    // exactly.
    std::mt19937 gen(20240601);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(gen); };
    const TRect clip{0, 0, 20, 16};
    for (int i = 0; i < 3000; ++i) {
        // Coordinates reach 12 pixels beyond the clip on every side, so shapes fall inside, across
        // and wholly outside it; widths include zero and negative ones.
        const std::int32_t x1 = pick(-12, 32), y1 = pick(-12, 28), x2 = pick(-12, 32),
                           y2 = pick(-12, 28), w = pick(-2, 9);
        const bool line = i % 2 == 1;
        const Shape s{line ? "line" : "ellipse", line, x1, y1, x2, y2, w};
        SCOPED_TRACE(::testing::Message() << (line ? "line " : "ellipse ") << x1 << ',' << y1 << ' '
                                          << x2 << ',' << y2 << " w=" << w);
        ExpectMatchesReference(s, clip);
        if (line) ExpectMatchesReference({"reversed", true, x2, y2, x1, y1, w}, clip);
        if (::testing::Test::HasFailure()) break; // one shown fault is enough
    }
}

TEST(RasteriseTest, EllipseCornersInAnyOrderPaintTheSamePixels) {
    const std::int32_t l = 3, t = 2, r = 21, b = 13;
    // These widths split differently about the outline: 0 out and 1 in, 1 and 1, then 1 and 2.
    for (const std::int32_t w : {1, 2, 3}) {
        SCOPED_TRACE(w);
        const TCanvas want = Draw({"", false, l, t, r, b, w}, 24, 16);
        EXPECT_TRUE(SameCanvas(Draw({"", false, r, t, l, b, w}, 24, 16), want));
        EXPECT_TRUE(SameCanvas(Draw({"", false, l, b, r, t, w}, 24, 16), want));
        EXPECT_TRUE(SameCanvas(Draw({"", false, r, b, l, t, w}, 24, 16), want));
    }
}

// A shape drawn near an edge of a small picture must paint exactly the pixels the same
// shape paints, shifted, in the middle of a large one: clipping only cuts, never moves.
TEST(RasteriseTest, ClippingNeverChangesTheVisiblePixels) {
    const Shape shapes[] = {
        {"ellipse", false, -9, -7, 13, 9, 3},
        {"ellipse, even pen", false, -9, -7, 14, 10, 4},
        {"steep line", true, -6, -20, 3, 12, 2},
        {"shallow line", true, -20, 3, 9, -4, 5},
    };
    // The margin must exceed the furthest reach of any shape at any place, or the large picture
    // would clip too. The shallow line at x = -14 reaches -20 - 14 = -34, less half its pen of 5,
    // which stays within 40.
    constexpr std::int32_t kW = 24, kH = 18, kMargin = 40;
    // Each shape is centred on a corner or an edge of the small picture, or just outside.
    const TPoint places[] = {{0, 0},       {kW / 2, 0}, {kW, 0},     {kW, kH / 2},
                             {kW, kH},     {0, kH},     {0, kH / 2}, {-14, 5},
                             {kW + 14, 5}, {5, -12},    {5, kH + 12}};
    for (const Shape& s : shapes) {
        for (const TPoint p : places) {
            SCOPED_TRACE(::testing::Message() << s.name << " at " << p.X << ',' << p.Y);
            const Shape small{s.name, s.line, s.x1 + p.X, s.y1 + p.Y, s.x2 + p.X, s.y2 + p.Y, s.w};
            const Shape big{s.name,
                            s.line,
                            small.x1 + kMargin,
                            small.y1 + kMargin,
                            small.x2 + kMargin,
                            small.y2 + kMargin,
                            s.w};
            const TCanvas a = Draw(small, kW, kH);
            const TCanvas c = Draw(big, kW + 2 * kMargin, kH + 2 * kMargin);
            // The offset has to equal the shift given to big: pixel (x, y) of the small picture
            // corresponds to (x + 40, y + 40) of the large one.
            EXPECT_TRUE(SamePixelsWithin(a, c, {kMargin, kMargin}));
        }
    }
}

TEST(RasteriseTest, NonPositivePenWidthDrawsLikeWidthOne) {
    for (const bool line : {false, true}) {
        const TCanvas want = Draw({"", line, 2, 3, 19, 11, 1}, 22, 14);
        // kMin has no positive counterpart in 32 bits, so it also catches code that would negate
        // the width.
        for (const std::int32_t w : {0, -1, -2, kMin}) {
            SCOPED_TRACE(::testing::Message() << (line ? "line" : "ellipse") << " w=" << w);
            EXPECT_EQ(Rows(Draw({"", line, 2, 3, 19, 11, w}, 22, 14)), Rows(want));
        }
    }
}

TEST(RasteriseTest, EmptyClipGetsNoSpans) {
    GridSink sink({0, 0, 0, 0}); // any span would be reported as outside the clip
    // The clips are all zero, zero wide, and inverted with Right below Left; each must count as
    // empty. The shapes span the whole plane, so an empty result can only come from the clip.
    for (const TRect clip : {TRect{}, TRect{5, 5, 5, 9}, TRect{8, 0, 2, 9}}) {
        EllipseSpans(kMin, kMin, kMax, kMax, 3, clip, sink);
        LineSpans({kMin, kMin}, {kMax, kMax}, 3, clip, sink);
    }
}

} // namespace
} // namespace picture
