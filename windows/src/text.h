#pragma once
// Between the program's UTF-8 and the window system's UTF-16.

#include <optional>
#include <string>
#include <string_view>

// `text` (UTF-8) as UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
// `text` (UTF-16) as UTF-8; a lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);
// What a digits-only field takes of a paste: `text` without its line breaks when the rest is
// all digits 0-9, else nothing (the paste is refused whole, as a typed non-digit is).
std::optional<std::wstring> DigitsOnlyPaste(std::wstring_view text);
// `text` without its line breaks (CR, LF, NEL, U+2028, U+2029), the rest in order: what a
// one-line field keeps of a paste.
std::wstring DropLineBreaks(std::wstring_view text);
