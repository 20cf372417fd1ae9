// Here wchar_t is 16 bits: characters beyond U+FFFF take two units.

#include "text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Text, CaptionsAndSurrogatePairsSurviveTheRoundTrip) {
    static_assert(sizeof(wchar_t) == 2);
    struct {
        const char* utf8;
        std::wstring utf16;
    } const cases[] = {
        {"", L""},
        {"Form1", L"Form1"},
        {"Koľko chceš motýľov?", L"Ko\x013Eko chce\x0161 mot\x00FD\x013Eov?"},
        {"\xF0\x9F\xA6\x8B", L"\xD83E\xDD8B"}, // U+1F98B BUTTERFLY
        {"a\r\nb", L"a\r\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.utf16);
        EXPECT_EQ(WideToUtf8(c.utf16), c.utf8);
    }
}

TEST(Text, BrokenTextBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\xFFFD"
              L"b");
    EXPECT_EQ(WideToUtf8(std::wstring(L"a\xD800"
                                      L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

// As in the Qt build: a paste with anything but digits (once line breaks are out) is refused.
TEST(Text, APasteIntoADigitsOnlyFieldIsAllDigitsOrRefused) {
    struct {
        std::wstring pasted;
        std::optional<std::wstring> kept;
    } const cases[] = {
        {L"", L""},
        {L"12", L"12"},
        {L"2\r\n3\n", L"23"},
        {L"2000000000", L"2000000000"},
        {L"-12", std::nullopt},
        {L" 1 2", std::nullopt},
        {L"$ff", std::nullopt},
        {L"2\na", std::nullopt},
        {L"\x0661\x0662", std::nullopt}, // Arabic-Indic digits are not 0-9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pasted));
        EXPECT_EQ(DigitsOnlyPaste(c.pasted), c.kept);
    }
}

// The one-line control keeps a lone CR, and cuts a paste at its first line feed: neither may
// decide what the count field holds.
TEST(Text, APasteIntoAFieldLosesItsLineBreaksOnly) {
    struct {
        std::wstring pasted, kept;
    } const cases[] = {
        {L"", L""},
        {L"7\n", L"7"},
        {L"1\r\n2", L"12"},
        {L"\r1\r", L"1"},
        {L"1\x0085"
         L"2\x2028"
         L"3\x2029",
         L"123"},
        {L"\r\n\n\r", L""},
        {L" 1\t2 ", L" 1\t2 "},                 // other blanks and controls stay
        {L"x\xD83E\xDD8By", L"x\xD83E\xDD8By"}, // so do surrogate pairs
        {L"Ko\x013Eko\r\nmot\x00FD\x013Eov?", L"Ko\x013Ekomot\x00FD\x013Eov?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pasted));
        EXPECT_EQ(DropLineBreaks(c.pasted), c.kept);
    }
}

} // namespace
