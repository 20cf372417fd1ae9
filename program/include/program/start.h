#pragma once
// What the user is told when the window cannot be made.

#include <string_view>

namespace program {

// The first line of the message a failed start shows; the system's reason follows it.
inline constexpr std::string_view kStartFailed = "Program sa nepodarilo spustiť.";

} // namespace program
