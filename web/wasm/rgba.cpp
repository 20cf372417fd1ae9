/*
 * Unpacks each canvas pixel, one 32-bit number, into four separate bytes and makes the alpha
 * opaque.
 */
#include "rgba.h"

#include <cstddef>

void WriteRgba(const picture::TCanvas& canvas, std::vector<std::uint8_t>& out) {
    const std::size_t count =
        static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
    out.resize(count * 4);
    const picture::Pixel* pixels = canvas.Pixels();
    std::uint8_t* to = out.data();
    for (std::size_t i = 0; i < count; ++i, to += 4) {
        const picture::Pixel p = pixels[i];
        // The casts keep the low eight bits, so 0xFF102030 gives 0x10, 0x20, 0x30.
        to[0] = static_cast<std::uint8_t>(p >> 16);
        to[1] = static_cast<std::uint8_t>(p >> 8);
        to[2] = static_cast<std::uint8_t>(p);
        to[3] = 0xFF;
    }
}
