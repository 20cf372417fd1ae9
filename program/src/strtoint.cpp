/*
 * Converts text to a signed 32-bit integer, decimal unless a prefix selects base 16, 8 or 2.
 * StrToInt skips leading blanks, then takes a sign, a prefix and the digits, which DigitValue
 * reads. Every refusal goes through Invalid, which throws with the whole original text.
 */
#include "program/strtoint.h"

namespace program {

namespace {

// The value of c as a digit of `base`, or -1.
int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Also refuses digits too large for the base: 'a' is 10, valid in base 16 but -1 in base 10.
    return v < base ? v : -1;
}

[[noreturn]] void Invalid(std::string_view s) {
    throw EConvertError(s);
}

} // namespace

std::string InvalidIntegerMessage(std::string_view text) {
    std::string message = "\"";
    message += text;
    message += "\" is an invalid integer";
    return message;
}

EConvertError::EConvertError(std::string_view text)
    : text_(text), message_(InvalidIntegerMessage(text_)) {}

std::int32_t StrToInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;

    bool negative = false;
    // The sign stands before the prefix: "-$A" is -10.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    int base = 10;
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        i += 2;
    } else if (!rest.empty()) {
        switch (rest.front()) {
        case '$':
        case 'x':
        case 'X':
            base = 16;
            ++i;
            break;
        case '%':
            base = 2;
            ++i;
            break;
        case '&':
            base = 8;
            ++i;
            break;
        default:
            break;
        }
    }

    // A sign or prefix without digits is refused, as is empty text.
    if (i == s.size()) Invalid(s);
    // The magnitude may reach 2^31 for the most negative value; stop before it can overflow.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = DigitValue(s[i], base);
        if (d < 0) Invalid(s);
        magnitude = magnitude * base + d;
        if (magnitude > kLimit) Invalid(s);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Lets -2147483648 through but refuses 2147483648.
    if (value > INT32_MAX) Invalid(s);
    return static_cast<std::int32_t>(value);
}

} // namespace program
