// Here wchar_t is 16 bits: characters beyond U+FFFF take two units.

#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, CaptionsAndSurrogatePairsSurviveTheRoundTrip) {
    static_assert(sizeof(wchar_t) == 2);
    // For the butterfly, 0x1F98B - 0x10000 = 0xF98B; its top ten bits (0x3E) give 0xD83E, its low
    // ten (0x18B) 0xDD8B.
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
        // Each direction is held to the table, not to the other's output, so matching mistakes
        // cannot cancel out.
        EXPECT_EQ(Utf8ToWide(c.utf8), c.utf16);
        EXPECT_EQ(WideToUtf8(c.utf16), c.utf8);
    }
}

TEST(Text, BrokenTextBecomesReplacementCharacters) {
    // 0xFF never occurs in UTF-8. The literal is split because the hex escape would take in the b.
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\xFFFD"
              L"b");
    // A high surrogate with no low one after it becomes U+FFFD, EF BF BD in UTF-8.
    EXPECT_EQ(WideToUtf8(std::wstring(L"a\xD800"
                                      L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

} // namespace
