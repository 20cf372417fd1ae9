/*
 * Checks conversion of text to a signed 32-bit integer, for both accepted and refused input. Each
 * table row becomes its own test through a parameterized fixture. A row with a value expects that
 * number, and a row without one expects an exception carrying the text.
 */
#include "printable.h"

#include "program/strtoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using program::EConvertError;
using program::StrToInt;

struct Case {
    std::string text;
    std::optional<std::int32_t> value; // empty: the text must be refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Escaping keeps control bytes out of the printed parameter.
void PrintTo(const Case& c, std::ostream* os) {
    *os << Printable(c.text);
}

class StrToIntTable : public ::testing::TestWithParam<Case> {};

// A refused text fails with the one message, naming the whole text as typed.
TEST_P(StrToIntTable, ConvertsOrRefusesWholeText) {
    const Case& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero, so the rows expecting 0 take
    // this branch.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        const std::int32_t v = StrToInt(c.text);
        // Reached only when nothing was thrown; without it a wrongly accepted text would pass
        // unnoticed.
        ADD_FAILURE() << "accepted as " << v;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), c.text);
        EXPECT_EQ(e.Message(), "\"" + c.text + "\" is an invalid integer");
    }
}

// The NUL row needs its explicit length 5, or the string would end at "12" and be valid; its
// literal is split so that \0 does not absorb the following 3 as an octal escape. The range
// applies after the sign: -$80000000 is INT32_MIN, while $80000000 is one too large.
INSTANTIATE_TEST_SUITE_P(
    Counts, StrToIntTable,
    ::testing::Values(
        // Decimal, blanks and signs.
        Case{"7", 7}, Case{" 7", 7}, Case{"\t9", 9}, Case{" \t 12", 12}, Case{"+5", 5},
        Case{"-5", -5}, Case{"0", 0}, Case{"-0", 0}, Case{"007", 7}, Case{"7 ", {}}, Case{"", {}},
        Case{"   ", {}}, Case{"+", {}}, Case{"-", {}}, Case{"- 5", {}}, Case{"+-5", {}},
        Case{"1.0", {}}, Case{"1e3", {}}, Case{"12a", {}}, Case{"\n5", {}}, Case{"٣", {}},
        Case{"motýľ", {}},
        Case{std::string("12\0"
                         "34",
                         5),
             {}},
        Case{"7\n", {}},
        // Prefixes: hexadecimal in either case, binary, octal.
        Case{"$A", 10}, Case{"$ff", 255}, Case{"x1f", 31}, Case{"X1F", 31}, Case{"0x1F", 31},
        Case{"0X1f", 31}, Case{"-0x1F", -31}, Case{" +$10", 16}, Case{"%101", 5}, Case{"&17", 15},
        Case{"-&17", -15}, Case{"x", {}}, Case{"$", {}}, Case{"0x", {}}, Case{"%", {}},
        Case{"&", {}}, Case{"%102", {}}, Case{"&8", {}}, Case{"$G", {}}, Case{"0b101", {}},
        Case{"$-1", {}}, Case{"$ 1", {}},
        // The signed 32-bit range, the same in every base: never wrapped.
        Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN}, Case{"2147483648", {}},
        Case{"-2147483649", {}}, Case{"4294967296", {}}, Case{"99999999999999999999", {}},
        Case{"$7FFFFFFF", 2147483647}, Case{"-$80000000", INT32_MIN}, Case{"$80000000", {}},
        Case{"$FFFFFFFF", {}}, Case{"0x100000000", {}},
        Case{"%10000000000000000000000000000000", {}}, Case{"&20000000000", {}},
        Case{"0000000000000000000000000000042", 42}));

} // namespace
