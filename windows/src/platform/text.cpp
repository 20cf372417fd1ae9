/*
 * Converts in two passes: the first call, given no buffer, measures the result, and the second
 * fills a string of just that size. Lengths are passed explicitly, so embedded nulls survive and
 * no terminator is counted.
 */
#include "platform/text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace {

// The system calls count in int: a longer text throws instead of wrapping to a wrong length.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Utf8ToWide(std::string_view text) {
    // The conversion call treats a length of 0 as an error.
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), Length(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), Length(text.size()), wide.data(), n);
    return wide;
}

std::string WideToUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), Length(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), Length(text.size()), narrow.data(), n, nullptr,
                        nullptr);
    return narrow;
}
