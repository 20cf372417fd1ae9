#pragma once
// What the user is told when the program cannot start.

#include <string_view>

namespace program {

// The first line of the message a failed start shows; the system's reason follows it.
inline constexpr std::string_view kStartFailed = "Program sa nepodarilo spustiť.";

// The one line a program started without a graphical display writes before it exits, after
// its own name and ": ".
inline constexpr std::string_view kNoDisplay =
    "potrebuje grafické zobrazenie a žiadne sa nepodarilo otvoriť "
    "(je nastavená premenná DISPLAY alebo WAYLAND_DISPLAY?)";

} // namespace program
