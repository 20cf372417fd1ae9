/*
 * Runs a table of texts through FieldInsertion and compares, byte for byte, what remains to be
 * inserted, or expects a refusal.
 */
#include "program/window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct InsertionCase {
    const char* name;
    std::string text;
    bool numbersOnly;
    // nullopt expects a refusal, while an empty string expects an accepted insertion of nothing,
    // as for "" with numbersOnly set.
    std::optional<std::string> kept;
};

TEST(FieldInsertion, DropsLineBreaksThenRefusesNonDigitsWholeInADigitsField) {
    using std::nullopt;
    // A \x escape takes in every hex digit after it, so literals are split where a digit or the
    // letter c follows: unsplit, \x85 and 4 would read as \x854.
    const InsertionCase cases[] = {
        {"plain text stays", "päť", false, "päť"},
        {"CR LF dropped", "7\r\n", false, "7"},
        {"every line break dropped",
         "1\n2\r3\xC2\x85"
         "4\xE2\x80\xA8"
         "5\xE2\x80\xA9",
         false, "12345"},
        {"other separators stay",
         "a\tb \xE2\x80\xAF"
         "c",
         false,
         "a\tb \xE2\x80\xAF"
         "c"},
        {"a NUL stays", std::string("a\0b", 3), false, std::string("a\0b", 3)},
        {"bytes that are not UTF-8 stay", "\xC2", false, "\xC2"},
        {"empty insertion", "", true, ""},
        {"digits after breaks", "12\r\n34\n", true, "1234"},
        {"a letter refuses it all", "12a", true, nullopt},
        {"a sign refuses it all", "-5", true, nullopt},
        {"a blank refuses it all", " 5", true, nullopt},
        {"a non-ASCII digit refuses it all", "\xD9\xA3", true, nullopt}, // Arabic-Indic three
        {"a full-width digit refuses it all", "\xEF\xBC\x93", true, nullopt},
    };
    for (const InsertionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(program::FieldInsertion(c.text, c.numbersOnly), c.kept);
    }
}

} // namespace
