#pragma once
// Failures of the window system, told with the system's own reason.

#include <stdexcept>
#include <string>
#include <string_view>

// "`what`: <the system's text for GetLastError()> (<code>)", UTF-8. Call right after the
// failing call, before anything else can change the last error.
std::runtime_error WindowsError(std::string_view what);

// The system's text for error `code` without its line break, UTF-8; "" when it has none.
std::string SystemErrorText(unsigned long code);
