#pragma once
// Between the program's UTF-8 and the window system's UTF-16.

#include <string>
#include <string_view>

// `text` (UTF-8) as UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
// `text` (UTF-16) as UTF-8; a lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);
