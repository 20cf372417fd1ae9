#include "strtoint_model.h"

#include <array>
#include <cstddef>

// The value is worked out in decimal digits of any length, so no fixed-width arithmetic can
// wrap or saturate on the way to the range check.

namespace fuzz {
namespace {

struct Prefix {
    std::string_view text;
    int base;
};

// "0x" comes before the one-character prefixes: its "0" is never a digit.
constexpr std::array<Prefix, 7> kPrefixes{{
    {"0x", 16},
    {"0X", 16},
    {"$", 16},
    {"x", 16},
    {"X", 16},
    {"%", 2},
    {"&", 8},
}};

// The value of c as a digit of `base`, or -1.
int Digit(char c, int base) {
    constexpr std::string_view lower = "0123456789abcdef";
    constexpr std::string_view upper = "0123456789ABCDEF";
    std::size_t v = lower.find(c);
    if (v == std::string_view::npos) v = upper.find(c);
    return v < static_cast<std::size_t>(base) ? static_cast<int>(v) : -1;
}

// n = n * base + digit, for n in decimal digits, least significant first, with no leading
// zeros (so zero is the empty string).
void MultiplyAdd(std::string& n, int base, int digit) {
    int carry = digit;
    for (char& d : n) {
        const int v = (d - '0') * base + carry;
        d = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    for (; carry > 0; carry /= 10)
        n += static_cast<char>('0' + carry % 10);
}

// a <= b for decimal numbers without leading zeros, most significant digit first.
bool AtMost(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a <= b;
}

} // namespace

Outcome ModelStrToInt(std::string_view text) {
    const Outcome invalid{std::nullopt, "\"" + std::string(text) + "\" is an invalid integer"};

    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    int base = 10;
    for (const Prefix& p : kPrefixes) {
        if (rest.starts_with(p.text)) {
            base = p.base;
            rest.remove_prefix(p.text.size());
            break;
        }
    }

    if (rest.empty()) return invalid;
    std::string magnitude;
    for (const char c : rest) {
        const int d = Digit(c, base);
        if (d < 0) return invalid;
        // Past ten digits it is out of range for good; stop growing it, keep checking digits.
        if (magnitude.size() <= 10) MultiplyAdd(magnitude, base, d);
    }

    const std::string decimal(magnitude.rbegin(), magnitude.rend());
    if (!AtMost(decimal, negative ? "2147483648" : "2147483647")) return invalid;
    std::int64_t value = 0;
    for (const char d : decimal)
        value = value * 10 + (d - '0');
    return {static_cast<std::int32_t>(negative ? -value : value), ""};
}

} // namespace fuzz
