/*
 * Filters text on its way into a one-line field, dropping line breaks and, for digits-only fields,
 * refusing anything else but digits.
 */
#include "program/window.h"

namespace program {

std::optional<std::string> FieldInsertion(std::string_view text, bool numbersOnly) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '\r' || rest[0] == '\n') {
            ++i;
        } else if (rest.starts_with("\xC2\x85")) { // NEL
            i += 2;
        } else if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) {
            i += 3; // line and paragraph separators
        } else {
            // Breaks are skipped before this test, so "12\n" gives "12", while "1a" is refused
            // whole.
            if (numbersOnly && (rest[0] < '0' || rest[0] > '9')) return std::nullopt;
            kept += rest[0];
            ++i;
        }
    }
    return kept;
}

} // namespace program
