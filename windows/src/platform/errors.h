#pragma once
// Failures of the system, told in its own words: the one place a code becomes text and the
// one Check.

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

// A call the system refused: which one, and the system's code for why.
class SystemError : public std::runtime_error {
public:
    // "`what`: <the system's words> (0x<code>)", UTF-8.
    SystemError(std::string_view what, HRESULT code);
    HRESULT Code() const noexcept { return code_; }

private:
    HRESULT code_;
};

// The system's words for `code` (an HRESULT, or a GetLastError code through
// HRESULT_FROM_WIN32) in the user's language, UTF-8, without the closing line break; the code
// in hex when the system has no words for it.
std::string SystemErrorText(HRESULT code);

// The calling thread's last error as an HRESULT; E_FAIL when the failing call set none.
HRESULT LastErrorCode();

// Throws SystemError(what, hr) when `hr` is a failure.
void Check(HRESULT hr, std::string_view what);
// Throws SystemError for the calling thread's last error. Call right after the failing call,
// before anything else can change the last error.
[[noreturn]] void ThrowLastError(std::string_view what);
