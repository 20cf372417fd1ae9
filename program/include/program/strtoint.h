#pragma once
// Text-to-integer conversion of the count fields.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace program {

// The conversion failure's message for `text`: "\"<text>\" is an invalid integer".
std::string InvalidIntegerMessage(std::string_view text);

// A text that is not an integer. Keeps the text whole, NULs and all.
class EConvertError : public std::exception {
public:
    explicit EConvertError(std::string_view text);

    // The field's whole text.
    const std::string& Text() const noexcept { return text_; }
    // "\"<text>\" is an invalid integer", with its full length.
    const std::string& Message() const noexcept { return message_; }
    // Message() as a C string: cut short at a NUL in the text, so use Message().
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string text_;
    std::string message_;
};

// The value of the whole of `s` (UTF-8), which must be: optional leading spaces or tabs,
// an optional "+" or "-", an optional base prefix ("$", "x", "X", "0x", "0X" hexadecimal with
// digits in either case; "%" binary; "&" octal), then one or more digits of that base up to
// the end. Anything else, or a value outside the signed 32-bit range in any base, throws
// EConvertError naming the whole text; a value is never wrapped.
std::int32_t StrToInt(std::string_view s);

} // namespace program
