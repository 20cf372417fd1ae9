#pragma once
// The window's own rules beyond its layout: the gradual timer's interval, what a field
// takes from the keyboard or a paste, and where the window opens.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace program {

// Timer1's interval: one gradual butterfly a second.
inline constexpr std::int32_t kTimerInterval = 1000; // milliseconds

// What a field keeps of text the user inserts (typed, pasted, dropped or composed), UTF-8:
// line breaks (CR, LF, NEL, U+2028, U+2029) are dropped, since a field holds one line; then
// a digits-only field refuses the whole insertion (nullopt) if anything but 0-9 is left.
// Bytes that are not UTF-8 are kept as they are (and refused by a digits-only field).
std::optional<std::string> FieldInsertion(std::string_view text, bool numbersOnly);

// A rectangle in screen pixels, right and bottom exclusive.
struct ScreenBox {
    std::int32_t Left, Top, Right, Bottom;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The window's frame `stored` kept where it is when it lies wholly inside `workArea`;
// otherwise moved, never resized, the least distance that brings it inside, its top-left
// corner taking precedence when it is larger than the work area. Both boxes must be
// well-formed (Left <= Right, Top <= Bottom).
ScreenBox PlaceOnWorkArea(ScreenBox stored, ScreenBox workArea);

} // namespace program
