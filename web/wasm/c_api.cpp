// The page's entry points: one program (its commands and view) and the picture as RGBA
// bytes, in plain numbers and pointers.

#include "web_view.h"

#include "program/commands.h"
#include "program/describe.h"
#include "program/keep.h"
#include "program/report.h"
#include "program/window.h"

#include <emscripten.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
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
// Where the texts handed back to the page live until the next call that returns one.
std::string text;

program::Commands& Program() {
    assert(commands && "FormCreate comes first");
    return *commands;
}

} // namespace

extern "C" {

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
    return Program().Click(name) ? 1 : 0;
}

// Enter pressed in the control `name`: 1 when it clicked that row's button, 0 when the
// control has none and nothing happened.
EMSCRIPTEN_KEEPALIVE int EnterPressed(const char* name) {
    return Program().EnterPressed(name) ? 1 : 0;
}

// Timer1's interval in milliseconds.
EMSCRIPTEN_KEEPALIVE std::int32_t TimerInterval() {
    return program::kTimerInterval;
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

// What a screen reader says of the picture now (UTF-8, NUL-terminated), valid until the next
// call that returns a text.
EMSCRIPTEN_KEEPALIVE const char* PictureDescription() {
    text = program::PictureDescription(Program().ButterflyCount());
    return text.c_str();
}

// The messages of a failed save or copy with the browser's `reason` (UTF-8, NUL-terminated),
// valid until the next call that returns a text.
EMSCRIPTEN_KEEPALIVE const char* SaveFailedMessage(const char* reason) {
    text = program::SaveFailedMessage(reason);
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* CopyFailedMessage(const char* reason) {
    text = program::CopyFailedMessage(reason);
    return text.c_str();
}

// The open report's answer: ok != 0 for OK, 0 for anything else (Cancel, Escape, closing it).
EMSCRIPTEN_KEEPALIVE void ReportAnswered(int ok) {
    Program().ReportAnswered(ok != 0 ? program::ReportAnswer::Ok : program::ReportAnswer::Other);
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
    const picture::TCanvas& canvas = Program().Picture();
    const std::size_t count =
        static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
    rgba.resize(count * 4);
    const picture::Pixel* pixels = canvas.Pixels();
    std::uint8_t* out = rgba.data();
    for (std::size_t i = 0; i < count; ++i, out += 4) {
        const picture::Pixel p = pixels[i];
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out[3] = 0xFF;
    }
    return rgba.data();
}

} // extern "C"
