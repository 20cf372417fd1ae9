// Prints where the program's first "Motýľ" butterfly must show its three fill colours, worked
// out here from the standard MT19937 at seed 0 so the end-to-end test does not take the
// program's word for it. One line per fill: picture x, picture y, colour as RRGGBB.

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

std::mt19937 generator(0); // every run starts from seed 0 until something reseeds

// floor(u * n / 2^32) for the next 32-bit output u.
std::int32_t Random(std::int64_t n) {
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(generator()) * static_cast<std::uint64_t>(n)) >> 32);
}

// A colour value 0x00BBGGRR as the screen's RRGGBB.
void Print(std::int32_t x, std::int32_t y, std::uint32_t colour) {
    std::printf("%d %d %02X%02X%02X\n", x, y, colour & 0xFF, colour >> 8 & 0xFF,
                colour >> 16 & 0xFF);
}

} // namespace

int main() {
    const std::int32_t X = Random(518) - 200;
    const std::int32_t Y = Random(407) - 200;
    Random(0x1090000); // the outline colour
    const auto upperWing = static_cast<std::uint32_t>(Random(0x1000000));
    const auto lowerWing = static_cast<std::uint32_t>(Random(0x1000000));
    const auto body = static_cast<std::uint32_t>(Random(0x1000000));
    // Well inside each ellipse, clear of its outline and of the parts painted over it.
    Print(X + 90, Y + 196, upperWing); // left of the body, above the lower wing
    Print(X + 80, Y + 220, lowerWing); // left of the body, below the upper wing
    Print(X + 115, Y + 212, body);     // the body's centre
}
