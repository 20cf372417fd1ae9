#pragma once
// A second, deliberately plain reading of the count fields' integer syntax, to hold the
// program's conversion against.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// What converting a text gives: a value, or no value and the failure's message.
struct Outcome {
    std::optional<std::int32_t> value;
    std::string message;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The outcome for `text`, which is an integer when it is: spaces or tabs, an optional sign,
// an optional base prefix ("0x", "0X", "$", "x", "X" hexadecimal; "%" binary; "&" octal),
// then one or more digits of that base to the end, with a value in the signed 32-bit range.
// Otherwise the message is "\"<text>\" is an invalid integer".
Outcome ModelStrToInt(std::string_view text);

} // namespace fuzz
