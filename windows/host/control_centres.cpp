// Prints where each control of the window is, from the layout table, so the tests click where
// the program puts them: one line per control, NAME CENTRE_X CENTRE_Y LEFT TOP WIDTH HEIGHT, in
// client pixels at 96 dpi, or at the DPI given as the argument (as the window scales them).
//
// Usage: control_centres [DPI]

#include "program/layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// MulDiv's rounding, as the window scales its layout.
std::int64_t Scale(std::int64_t value, std::int64_t dpi) {
    const std::int64_t product = value * dpi;
    return product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96);
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t dpi = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 96;
    if (argc > 2 || dpi <= 0) {
        std::fputs("usage: control_centres [DPI]\n", stderr);
        return 2;
    }
    for (const program::Control& c : program::kControls) {
        const std::int64_t left = Scale(c.Left, dpi), top = Scale(c.Top, dpi);
        const std::int64_t width = Scale(c.Width, dpi), height = Scale(c.Height, dpi);
        std::printf("%s %lld %lld %lld %lld %lld %lld\n", std::string(c.Name).c_str(),
                    static_cast<long long>(left + width / 2),
                    static_cast<long long>(top + height / 2), static_cast<long long>(left),
                    static_cast<long long>(top), static_cast<long long>(width),
                    static_cast<long long>(height));
    }
}
