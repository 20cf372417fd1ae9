// The page's entry points: one program (its commands and view), the picture as RGBA bytes,
// and the page's events as the program takes them, in plain numbers and pointers. Every
// entry point is marked here, and only here (EMSCRIPTEN_KEEPALIVE).

#include "rgba.h"
#include "web_view.h"

#include "program/commands.h"
#include "program/contrast.h"
#include "program/layout.h"
#include "program/page_texts.h"
#include "program/picture_commands.h"
#include "program/report.h"
#include "program/window.h"

#include <emscripten.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

WebView view;
std::optional<program::Commands> commands;
// Where PictureRgba leaves the picture for the page's ImageData; allocated once, so the page's
// view of it only goes stale when the wasm memory grows.
std::vector<std::uint8_t> rgba;

program::Commands& Program() {
    assert(commands && "FormCreate comes first");
    return *commands;
}

std::string_view Text(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// A browser's key, as KeyboardEvent.key and .code name it. A letter is the one the user's
// layout gives; where that is no Latin letter (a Cyrillic layout, say), the key's place on a
// US keyboard, as shortcuts are found on such layouts.
program::KeyName KeyNameOf(std::string_view key, std::string_view code, char& letter) {
    if (key == "Enter") return program::KeyName::Enter;
    if (key == "ContextMenu") return program::KeyName::Menu;
    if (key == "F10") return program::KeyName::F10;
    const auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (key.size() == 1 && latin(key[0])) {
        letter = static_cast<char>(key[0] & ~0x20);
        return program::KeyName::Letter;
    }
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        letter = code[3];
        return program::KeyName::Letter;
    }
    return program::KeyName::Other;
}

// Why a browser's file or clipboard call failed, by the DOMException's name.
program::FailureReason ReasonOf(std::string_view name) {
    using program::FailureReason;
    if (name == "NotAllowedError") return FailureReason::NoPermission;
    if (name == "QuotaExceededError") return FailureReason::DiskFull;
    if (name == "NotFoundError") return FailureReason::FolderMissing;
    if (name == "NoModificationAllowedError") return FailureReason::FileInUse;
    return FailureReason::Other;
}

// Done when `failure` (the error's name) is empty; otherwise failed, with the browser's
// message for a reason the program does not word itself.
program::Outcome OutcomeOf(const char* failure, const char* message) {
    if (Text(failure).empty()) return program::Outcome::Done();
    return program::Outcome::Failed(ReasonOf(failure), std::string(Text(message)));
}

// 0xRRGGBB, as the page writes colours, and back.
picture::TColor ColourOf(std::uint32_t rgb) {
    return picture::FromPixel(rgb);
}
std::uint32_t RgbOf(picture::TColor colour) {
    return picture::ToPixel(colour) & 0xFFFFFFu;
}

// What the user asked of the browser: `forced` when it forces its colours, `more` when more
// contrast.
program::ContrastPreference PreferenceOf(int forced, int more) {
    return forced != 0 ? program::ContrastPreference::Forced
           : more != 0 ? program::ContrastPreference::More
                       : program::ContrastPreference::Normal;
}

} // namespace

extern "C" {

// Memory for the page's texts in the program's memory, and its release.
EMSCRIPTEN_KEEPALIVE void* Allocate(std::size_t size) {
    return std::malloc(size);
}
EMSCRIPTEN_KEEPALIVE void Release(void* memory) {
    std::free(memory);
}

// Creates the program and its white picture. Call once, first.
EMSCRIPTEN_KEEPALIVE void FormCreate() {
    assert(!commands && "FormCreate runs once");
    commands.emplace(view, program::ApplicationTitle("butterflies.wasm"));
    Program().FormCreate();
}

EMSCRIPTEN_KEEPALIVE void Timer1Timer() {
    Program().Timer1Timer();
}

// The click the layout wires to the control `name` (UTF-8, NUL-terminated): 1 when it has
// one, 0 when it has none and nothing happened.
EMSCRIPTEN_KEEPALIVE int Click(const char* name) {
    return Program().Click(Text(name)) ? 1 : 0;
}

// A key pressed anywhere on the page: `key` and `code` as the browser names them; `ctrl`
// for Ctrl or the command key; `focus` the focused element's tag name in lower case and
// `focusId` its id; `selected` whether any text is selected on the page or in the focused
// field. 1 when the program took it: the page then lets nothing else have it.
EMSCRIPTEN_KEEPALIVE int KeyPressed(const char* key, const char* code, int ctrl, int shift, int alt,
                                    int repeat, const char* focus, const char* focusId,
                                    int selected) {
    program::KeyEvent event;
    event.Key = KeyNameOf(Text(key), Text(code), event.Letter);
    event.Ctrl = ctrl != 0;
    event.Shift = shift != 0;
    event.Alt = alt != 0;
    event.Repeat = repeat != 0;
    const std::string_view tag = Text(focus);
    event.Focus = tag == "input" || tag == "textarea" ? program::FocusKind::TextField
                  : tag == "button"                   ? program::FocusKind::Button
                                                      : program::FocusKind::None;
    for (const program::Control& c : program::kControls)
        if (c.Name == Text(focusId)) event.FocusName = c.Name;
    event.TextSelected = selected != 0;
    return Program().KeyPressed(event) == program::KeyAnswer::Taken ? 1 : 0;
}

// The picture was right-clicked: 1 when its menu is shown (at the pointer).
EMSCRIPTEN_KEEPALIVE int PictureMenuRequested() {
    return Program().PictureMenuRequested() ? 1 : 0;
}

// How long a finger is held still on the picture to open its menu (milliseconds), and how
// far it may stray meanwhile (CSS pixels).
EMSCRIPTEN_KEEPALIVE std::int32_t LongPressMilliseconds() {
    return program::kLongPressMilliseconds;
}
EMSCRIPTEN_KEEPALIVE std::int32_t LongPressSlop() {
    return program::kLongPressSlop;
}

// The picture's menu has closed with its item `item` chosen (in menu order), or none (-1).
EMSCRIPTEN_KEEPALIVE void PictureMenuClosed(int item) {
    std::optional<program::PictureCommandId> chosen;
    if (item >= 0 && static_cast<std::size_t>(item) < program::kPictureCommands.size())
        chosen = program::kPictureCommands[static_cast<std::size_t>(item)].Id;
    Program().PictureMenuClosed(chosen);
}

// The save dialog's answer: the file's name, or null when the user cancelled.
EMSCRIPTEN_KEEPALIVE void SavePathChosen(const char* name) {
    Program().SavePathChosen(name ? std::optional<std::string>(name) : std::nullopt);
}

// How a write, copy or print went: `failure` empty when it was done, else the error's name
// (a DOMException's) and `message` the browser's words for it.
EMSCRIPTEN_KEEPALIVE void PictureWritten(const char* failure, const char* message) {
    Program().PictureWritten(OutcomeOf(failure, message));
}
EMSCRIPTEN_KEEPALIVE void PictureCopied(const char* failure, const char* message) {
    Program().PictureCopied(OutcomeOf(failure, message));
}
EMSCRIPTEN_KEEPALIVE void PictureGivenToPrinter(const char* failure, const char* message) {
    Program().PictureGivenToPrinter(OutcomeOf(failure, message));
}

EMSCRIPTEN_KEEPALIVE void MessageClosed() {
    Program().MessageClosed();
}

// The page has become the user's again (focused and visible).
EMSCRIPTEN_KEEPALIVE void WindowActivated() {
    Program().WindowActivated();
}

// The open report's answer: ok != 0 for OK, 0 for anything else (Cancel, Escape, closing it).
EMSCRIPTEN_KEEPALIVE void ReportAnswered(int ok) {
    Program().ReportAnswered(ok != 0 ? program::ReportAnswer::Ok : program::ReportAnswer::Other);
}

// The colour (0xRRGGBB) of the caption of the control `name` on `background`, where the
// system's text colour there is `systemText`: `forced` when the browser forces its colours,
// `more` when the user asks for more contrast.
EMSCRIPTEN_KEEPALIVE std::uint32_t CaptionColour(const char* name, int forced, int more,
                                                 std::uint32_t background,
                                                 std::uint32_t systemText) {
    for (const program::Control& c : program::kControls) {
        if (c.Name != Text(name)) continue;
        return RgbOf(program::CaptionColour(c, PreferenceOf(forced, more), ColourOf(background),
                                            ColourOf(systemText)));
    }
    return systemText;
}

// Whether the picture needs a frame in the system's text colour where the window's colour is
// `window` (0xRRGGBB); `forced` and `more` as for CaptionColour.
EMSCRIPTEN_KEEPALIVE int PictureNeedsFrame(int forced, int more, std::uint32_t window) {
    return program::PictureNeedsFrame(PreferenceOf(forced, more), ColourOf(window)) ? 1 : 0;
}

// Timer1's interval in milliseconds.
EMSCRIPTEN_KEEPALIVE std::int32_t TimerInterval() {
    return program::kTimerInterval;
}

// The largest count a batch draws: what the page's warm-up draws.
EMSCRIPTEN_KEEPALIVE std::int32_t LargestCount() {
    return program::kLargestCount;
}

// What the page says once the program has ended (UTF-8, NUL-terminated).
EMSCRIPTEN_KEEPALIVE const char* ProgramEndedText() {
    static const std::string text(program::kProgramEnded);
    return text.c_str();
}

// What a field keeps of the `size` UTF-8 bytes the user inserts at `insertion`: written back
// over them (never longer), returning the kept size, or -1 when a digits-only field refuses
// the whole insertion.
EMSCRIPTEN_KEEPALIVE int FieldInsertion(char* insertion, int size, int numbersOnly) {
    assert(insertion && size >= 0);
    const std::optional<std::string> kept = program::FieldInsertion(
        std::string_view(insertion, static_cast<std::size_t>(size)), numbersOnly != 0);
    if (!kept) return -1;
    assert(kept->size() <= static_cast<std::size_t>(size));
    std::memcpy(insertion, kept->data(), kept->size());
    return static_cast<int>(kept->size());
}

EMSCRIPTEN_KEEPALIVE std::int32_t PictureWidth() {
    return Program().Picture().Width();
}
EMSCRIPTEN_KEEPALIVE std::int32_t PictureHeight() {
    return Program().Picture().Height();
}

// The picture now, as width x height x 4 bytes R, G, B, 255, row-major. The address stays the
// same from call to call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PictureRgba() {
    WriteRgba(Program().Picture(), rgba);
    return rgba.data();
}

} // extern "C"
