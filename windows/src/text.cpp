/*
 * Converts text between UTF-8 and UTF-16 and cleans what is pasted into one-line fields. Each
 * conversion calls the system twice, first to measure and then to fill a string of that size. The
 * digits-only check builds on the line-break filter.
 */
#include "text.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

// Refuses sizes beyond INT_MAX, which the conversion calls' int lengths cannot hold.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
    return static_cast<int>(size);
}

} // namespace

std::wstring Utf8ToWide(std::string_view text) {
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

// Line breaks go before the check, so "12\r\n" gives "12", while "1 2" gives nothing because of
// its space. Text that is empty or all line breaks gives an empty string, not a refusal.
std::optional<std::wstring> DigitsOnlyPaste(std::wstring_view text) {
    std::wstring kept = DropLineBreaks(text);
    if (!std::all_of(kept.begin(), kept.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return std::nullopt;
    return kept;
}

std::wstring DropLineBreaks(std::wstring_view text) {
    std::wstring kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](wchar_t c) {
        return c != L'\r' && c != L'\n' && c != L'\x85' && c != L'\x2028' && c != L'\x2029';
    });
    return kept;
}
