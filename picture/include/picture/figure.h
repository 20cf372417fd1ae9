#pragma once
// The butterfly figure: its shapes as offsets from the anchor, in painting order, its pen and
// the ranges its colours are drawn from.

#include "picture/geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace picture {

// The parts of the figure that take a colour of their own: the outline (every ellipse's edge
// and both antennae) and the three fills.
enum class FigurePart : std::uint8_t { Outline, UpperWing, LowerWing, Body };

enum class ShapeKind : std::uint8_t { Ellipse, Line };

// An ellipse inscribed in the box with opposite corners From and To, filled with its part's
// colour; or a line from From to To (MoveTo, then LineTo), Part being the outline.
struct FigureShape {
    ShapeKind Kind;
    FigurePart Part;
    TPoint From, To;
};

// Every shape is drawn with this pen width and the outline colour.
inline constexpr std::int32_t kFigurePenWidth = 2;

// A butterfly's colours are Random(n) of these: the outline first, then each fill.
inline constexpr std::int32_t kOutlineColourRange = 0x1090000;
inline constexpr std::int32_t kFillColourRange = 0x1000000;

// Later shapes paint over earlier ones.
inline constexpr std::array<FigureShape, 5> kFigure{{
    {ShapeKind::Ellipse, FigurePart::UpperWing, {77, 185}, {153, 208}},
    {ShapeKind::Ellipse, FigurePart::LowerWing, {68, 205}, {158, 235}},
    {ShapeKind::Ellipse, FigurePart::Body, {122, 175}, {108, 250}}, // right corner first
    {ShapeKind::Line, FigurePart::Outline, {110, 160}, {115, 175}}, // left antenna
    {ShapeKind::Line, FigurePart::Outline, {115, 175}, {120, 160}}, // right antenna
}};

// The box of all the shapes' corners and ends, without the pen around them.
constexpr TRect FigureBox() noexcept {
    TRect box{kFigure[0].From.X, kFigure[0].From.Y, kFigure[0].From.X, kFigure[0].From.Y};
    for (const FigureShape& s : kFigure)
        for (const TPoint p : {s.From, s.To}) {
            box.Left = std::min(box.Left, p.X);
            box.Top = std::min(box.Top, p.Y);
            box.Right = std::max(box.Right, p.X);
            box.Bottom = std::max(box.Bottom, p.Y);
        }
    return box;
}

} // namespace picture
