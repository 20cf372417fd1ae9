#pragma once
// The butterfly as the tests know it: its numbers and its drawing steps written out here on
// purpose, apart from the code under test, so that a wrong number there fails a test.

#include "picture/canvas.h"

#include <cstdint>
#include <random>

namespace picture::test {

inline constexpr std::int32_t kPictureWidth = 518, kPictureHeight = 407;

// Anchor offsets: the one-butterfly command and each tick, and the at-once command.
inline constexpr std::int32_t kOneOffset = 200;
inline constexpr std::int32_t kAtOnceOffset = 100;

inline constexpr std::int32_t kPenWidth = 2;
// Random(n) ranges of the outline colour and of each fill.
inline constexpr std::int32_t kOutlineRange = 0x1090000;
inline constexpr std::int32_t kFillRange = 0x1000000;

// The corners of each part, as offsets from the anchor, in painting order: three ellipse
// boxes (the body's right corner first), then the two antennae from end to end.
struct Corners {
    std::int32_t x1, y1, x2, y2;
};
inline constexpr Corners kUpperWing{77, 185, 153, 208};
inline constexpr Corners kLowerWing{68, 205, 158, 235};
inline constexpr Corners kBody{122, 175, 108, 250};
inline constexpr Corners kLeftAntenna{110, 160, 115, 175};
inline constexpr Corners kRightAntenna{115, 175, 120, 160};

// floor(u * n / 2^32), and 0 for n <= 0.
std::int32_t Scaled(std::uint32_t u, std::int32_t n);

// The four colours a butterfly takes, in drawing order, from the reference generator.
struct Colours {
    TColor outline, upper, lower, body;
};
Colours NextColours(std::mt19937& ref);

// The figure at (X, Y), step by step with the picture's own operations.
void DrawFigureByHand(TCanvas& c, const Colours& k, std::int32_t X, std::int32_t Y);

} // namespace picture::test
