#include "program/describe.h"

namespace program {

std::string PictureDescription(std::uint64_t count) {
    // Grouped from the right: "2147483647" -> "2 147 483 647", with no-break spaces.
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += "\u00A0";
        text += digits[i];
    }
    // Slovak: 1 motýľ; 2, 3, 4 motýle; every other count motýľov.
    if (count == 1) return text + " motýľ";
    if (count >= 2 && count <= 4) return text + " motýle";
    return text + " motýľov";
}

} // namespace program
