#pragma once
// Colour values and the pixel word they become: two types, so that one is never taken for
// the other without ToPixel or FromPixel saying so.

#include <cstdint>

namespace picture {

// A colour value laid out as 0x00BBGGRR: red in bits 0-7, green in 8-15, blue in 16-23.
// Bits 24-31 are carried but never reach a pixel. Written TColor{0xFF00FF}; its number is
// static_cast<std::uint32_t>(c).
enum class TColor : std::uint32_t {};

inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clBlack{0x000000};

// A pixel is one 32-bit word 0xffRRGGBB, the layout of an opaque RGB32 image in native
// byte order, so a toolkit can show the buffer without converting it.
using Pixel = std::uint32_t;

// The pixel a colour value paints: its low 24 bits, red and blue swapped, alpha opaque.
constexpr Pixel ToPixel(TColor colour) noexcept {
    const auto c = static_cast<std::uint32_t>(colour);
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// The colour value of a pixel (always below 0x1000000).
constexpr TColor FromPixel(Pixel p) noexcept {
    return TColor{(p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu)};
}

} // namespace picture
