/*
 * Check and ThrowLastError both end in SystemError's constructor, which words the code through
 * SystemErrorText while the exception is being built, so what() needs no further system call.
 */
#include "platform/errors.h"

#include "platform/text.h"

#include <cstdio>
#include <iterator>

namespace {

std::string Hex(HRESULT code) {
    char hex[16];
    std::snprintf(hex, std::size(hex), "0x%08lX", static_cast<unsigned long>(code));
    return hex;
}

} // namespace

SystemError::SystemError(std::string_view what, HRESULT code)
    : std::runtime_error(std::string(what) + ": " + SystemErrorText(code) + " (" + Hex(code) + ")"),
      code_(code) {}

// For example 0x80070005 has the Win32 facility and is looked up as plain 5, access denied; a code
// of another facility is looked up whole.
std::string SystemErrorText(HRESULT code) {
    // A Win32 code wrapped in an HRESULT is worded better as itself.
    const DWORD id = HRESULT_FACILITY(code) == FACILITY_WIN32
                         ? static_cast<DWORD>(HRESULT_CODE(code))
                         : static_cast<DWORD>(code);
    // FormatMessageW allocates the text and the LocalFree below releases it; the pointer stays
    // null when there are no words.
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, id, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text(words ? std::wstring_view(words, length) : std::wstring_view());
    if (words) LocalFree(words);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text.empty() ? Hex(code) : WideToUtf8(text);
}

HRESULT LastErrorCode() {
    const DWORD error = GetLastError();
    // HRESULT_FROM_WIN32(0) would be S_OK, a success code inside an exception.
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

void Check(HRESULT hr, std::string_view what) {
    // Success codes other than S_OK, such as S_FALSE, pass.
    if (FAILED(hr)) throw SystemError(what, hr);
}

void ThrowLastError(std::string_view what) {
    throw SystemError(what, LastErrorCode());
}
