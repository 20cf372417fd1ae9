// The report's caption and text, and how the user's text is quoted in it.

#include "program/report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using program::ApplicationTitle;
using program::QuoteForReport;
using program::ReportText;

TEST(ReportTextTest, AppendsOneFullStopThenTheTwoInstructions) {
    const struct {
        std::string message, firstLine;
    } cases[] = {
        {"Out of memory", "Out of memory."},
        {"Out of memory.", "Out of memory."},
        {"", "."},
        {"\"<b>7</b>\" is an invalid integer", "\"<b>7</b>\" is an invalid integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ReportText(c.message), c.firstLine +
                                             "\r\n\r\nPress OK to ignore and risk data "
                                             "corruption.\r\nPress Cancel to kill the program.");
    }
}

TEST(ApplicationTitleTest, IsTheFileNameWithoutItsExtension) {
    const struct {
        std::string path, title;
    } cases[] = {
        {"/usr/bin/butterflies", "butterflies"},
        {"C:\\Program Files\\butterflies\\butterflies.exe", "butterflies"},
        {"butterflies.exe", "butterflies"},
        {"./my.copy.exe", "my.copy"},
        {"butterflies", "butterflies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ApplicationTitle(c.path), c.title);
    }
}

TEST(QuoteForReportTest, KeepsOrdinaryTextAsTyped) {
    for (const std::string text : {"", "x", " 7 ", "motýľ", "12a", "<b>7</b>", "日本"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QuoteForReport(text), text);
    }
}

// A NUL cut the report short, and a line end split the quote across lines.
TEST(QuoteForReportTest, ShowsControlCharactersAsSymbols) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {std::string("12\0"
                     "34",
                     5),
         "12\u2400"
         "34"},
        {"7\n", "7\u240A"},
        {"7\r\n8", "7\u240D\u240A"
                   "8"},
        {"\t7 ", "\u2409"
                 "7 "},
        {"\x7f", "\u2421"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(QuoteForReport(c.text), c.quoted);
    }
}

// 39 KB of pasted words made a report taller than the screen.
TEST(QuoteForReportTest, ShortensLongTextInTheMiddle) {
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += "word" + std::to_string(i) + " ";
    const std::string quoted = QuoteForReport(text);
    EXPECT_EQ(quoted, text.substr(0, 60) + "\u2026" + text.substr(text.size() - 60));

    const std::string limit(120, 'a');
    EXPECT_EQ(QuoteForReport(limit), limit);
    EXPECT_EQ(QuoteForReport(limit + "b"),
              std::string(60, 'a') + "\u2026" + std::string(59, 'a') + "b");
}

TEST(QuoteForReportTest, CountsCodePointsNotBytes) {
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "ľ"; // two bytes each
    EXPECT_EQ(QuoteForReport(text), text);
    const std::string quoted = QuoteForReport(text + "ľ");
    EXPECT_EQ(quoted.size(), 120 * 2 + 3u); // 120 letters and the ellipsis
}

// A leading U+202E reversed the rest of the report's first line.
TEST(QuoteForReportTest, IsolatesTextThatCanChangeDirection) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"\u202E"
         "12",
         "\u2068\u202E"
         "12\u2069"},
        {"שלום", "\u2068שלום\u2069"},
        {"7\u200F", "\u20687\u200F\u2069"},
        // A pop the text never opened would close the isolate early: it is dropped.
        {"\u2069\u202E"
         "1",
         "\u2068\u202E"
         "1\u2069"},
        // Isolates the text leaves open are closed first.
        {"\u2067"
         "1",
         "\u2068\u2067"
         "1\u2069\u2069"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuoteForReport(c.text), c.quoted);
    }
}

TEST(QuoteForReportTest, ReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(QuoteForReport("a\xff"
                             "b"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(QuoteForReport("\xc3"), "\uFFFD");                     // cut short
    EXPECT_EQ(QuoteForReport("\xc0\xaf"), "\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(QuoteForReport("\xed\xa0\x80"), "\uFFFD\uFFFD\uFFFD"); // a surrogate
}

} // namespace
