#pragma once
// Text-to-integer conversion of the count fields.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A text that is not an integer; what() is "\"<text>\" is an invalid integer".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of the whole of `s` (UTF-8), which must be: optional leading spaces or tabs,
// an optional "+" or "-", an optional base prefix ("$", "x", "X", "0x", "0X" hexadecimal with
// digits in either case; "%" binary; "&" octal), then one or more digits of that base up to
// the end. Anything else, or a value outside the signed 32-bit range in any base, throws
// EConvertError naming the whole text; a value is never wrapped.
std::int32_t StrToInt(std::string_view s);
