#pragma once
// The error report's caption and text.

#include <cstddef>
#include <string>
#include <string_view>

namespace program {

// The report's text for a failure `message`: the message, "." unless it already ends in
// ".", then "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the
// program.".
std::string ReportText(std::string_view message);

// The application's title, which the report takes as its caption: the executable's file
// name (after the last '/' or '\\') without its extension (from the last '.').
std::string ApplicationTitle(std::string_view executablePath);

// How the user's text is quoted in a report, so that no text can make the report unreadable:
// - control characters (NUL, line ends ...) show as their visible symbols (U+2400 ...), so
//   they neither cut the message short nor break the quote across lines;
// - a text longer than kQuoteLimit code points keeps its first and last kQuoteLimit / 2 with
//   an ellipsis between, so the box stays within the screen;
// - a text with right-to-left letters or direction marks becomes an isolated run
//   (U+2068 ... U+2069), so it cannot reorder the sentence around it;
// - bytes that are not UTF-8 show as U+FFFD.
// Any other text is returned unchanged.
inline constexpr std::size_t kQuoteLimit = 120;
std::string QuoteForReport(std::string_view text);

// The report's two buttons, as its text names them (whatever language the toolkit's own
// buttons are in).
inline constexpr std::string_view kReportOk = "OK";
inline constexpr std::string_view kReportCancel = "Cancel";

} // namespace program
