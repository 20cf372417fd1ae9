// Every text converts exactly as the plain model says: the same value, or the same failure
// with the same message.

#include "fail.h"
#include "program/report.h"
#include "program/strtoint.h"
#include "strtoint_model.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using fuzz::Fail;
using fuzz::ModelStrToInt;
using fuzz::Outcome;
using program::EConvertError;
using program::StrToInt;

Outcome Convert(std::string_view text) {
    try {
        return {StrToInt(text), ""};
    } catch (const EConvertError& e) {
        return {std::nullopt, e.Message()};
    }
}

std::string Describe(const Outcome& o) {
    return o.value ? std::to_string(*o.value) : "failure " + o.message;
}

// The model is only worth comparing against when it reads these texts right itself.
void CheckModel() {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::string_view text;
        std::optional<std::int32_t> value;
    } known[] = {
        {" 7", 7},
        {"\t \t9", 9},
        {"+12", 12},
        {"-0", 0},
        {"$A", 10},
        {"xff", 255},
        {"XfF", 255},
        {"-0x1F", -31},
        {"0X10", 16},
        {"%101", 5},
        {"&17", 15},
        {"007", 7},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"$7FFFFFFF", kMax},
        {"-$80000000", kMin},
        {"%1111111111111111111111111111111", kMax},
        {"-%10000000000000000000000000000000", kMin},
        {"%10000000000000000000000000000000", std::nullopt},
        {"7 ", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"- 1", std::nullopt},
        {"+-1", std::nullopt},
        {"$-1", std::nullopt},
        {"0x0x1", std::nullopt},
        {"%2", std::nullopt},
        {"&8", std::nullopt},
        {"9a", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& k : known) {
        const Outcome o = ModelStrToInt(k.text);
        if (o.value != k.value)
            Fail("the model reads \"%.*s\" as %s", static_cast<int>(k.text.size()), k.text.data(),
                 Describe(o).c_str());
    }
    if (ModelStrToInt("0x").message != "\"0x\" is an invalid integer")
        Fail("the model's message is \"%s\"", ModelStrToInt("0x").message.c_str());
}

// The code points of well-formed UTF-8 `s`, or nothing when it is not.
std::optional<std::u32string> DecodeStrictly(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80         ? 1
                              : (b >> 5) == 6  ? 2
                              : (b >> 4) == 14 ? 3
                              : (b >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size()) return std::nullopt;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (t & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
        i += n;
    }
    return out;
}

// What the report makes of the user's text is safe to show: well-formed, free of controls,
// short, and any isolate it opens is closed.
void CheckQuote(std::string_view text) {
    const std::string quoted = program::QuoteForReport(text);
    const std::optional<std::u32string> cps = DecodeStrictly(quoted);
    if (!cps) Fail("the quote is not UTF-8");
    int open = 0;
    for (const char32_t c : *cps) {
        if (c < 0x20 || c == 0x7F) Fail("the quote holds control U+%04X", unsigned(c));
        if (c >= 0x2066 && c <= 0x2068) ++open;
        if (c == 0x2069 && --open < 0) Fail("the quote closes an isolate it never opened");
    }
    if (open != 0) Fail("the quote leaves %d isolates open", open);
    // Its own letters (the limit and an ellipsis), an isolate and what closes the text's own.
    const std::size_t bound = program::kQuoteLimit + 1 + 2 + program::kQuoteLimit;
    if (cps->size() > bound) Fail("the quote is %zu code points long", cps->size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CheckModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome expected = ModelStrToInt(text); // the message whole, NULs and all
    const Outcome actual = Convert(text);
    if (actual != expected)
        Fail("StrToInt gives %s where %s is right", Describe(actual).c_str(),
             Describe(expected).c_str());
    CheckQuote(text);
    return 0;
}
