/*
 * Turns Windows error codes into readable UTF-8 messages, with the number kept beside the words.
 */
#include "win_error.h"

#include "text.h"

#include <windows.h>

#include <string>

std::string SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? std::wstring_view(buffer, n) : std::wstring_view());
    // The system allocated the buffer, and `text` is already a copy; LocalFree accepts the null
    // left by a failure.
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return WideToUtf8(text);
}

std::runtime_error WindowsError(std::string_view what) {
    // Read first: the calls inside SystemErrorText can overwrite it.
    const DWORD code = GetLastError();
    const std::string reason = SystemErrorText(code);
    std::string message(what);
    // With code 5, "what: reason (5)", or "what: (5)" when there are no words.
    message.append(": ").append(reason).append(reason.empty() ? "(" : " (");
    message.append(std::to_string(code)).append(")");
    return std::runtime_error(message);
}
