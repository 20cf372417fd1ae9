/*
 * Runs a table of counts through PictureDescription and compares the whole text, so a wrong noun
 * ending or an ordinary space in place of U+00A0 fails.
 */
#include "program/describe.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(PictureDescription, TakesTheSlovakPluralAndGroupsDigitsByNoBreakSpaces) {
    const struct {
        // Unsigned 64-bit, so the last row can hold UINT64_MAX: seven digit groups, the leading
        // one of two digits.
        std::uint64_t count;
        const char* text;
    } cases[] = {
        {0, "0 motýľov"},
        {1, "1 motýľ"},
        {2, "2 motýle"},
        {4, "4 motýle"},
        {5, "5 motýľov"},
        {11, "11 motýľov"},
        {22, "22 motýľov"}, // Slovak takes "motýle" for 2-4 alone, not for 22
        {999, "999 motýľov"},
        {1000, "1\u00A0000 motýľov"},
        {2147483647, "2\u00A0147\u00A0483\u00A0647 motýľov"},
        {4294967294, "4\u00A0294\u00A0967\u00A0294 motýľov"},
        {UINT64_MAX, "18\u00A0446\u00A0744\u00A0073\u00A0709\u00A0551\u00A0615 motýľov"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(program::PictureDescription(c.count), c.text);
    }
}

} // namespace
