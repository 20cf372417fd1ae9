#include "web_view.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

namespace {

// The page hands its hooks to the module as Module.view (see main.js). The bodies are
// JavaScript, which the C++ formatter would break.
// clang-format off

// A field's text in UTF-8: its size in bytes, then the bytes themselves (and a NUL after
// them), so a NUL inside the text is kept like any other character.
EM_JS(int, JsEditTextSize, (int field), { return lengthBytesUTF8(Module["view"].editText(field)); });
EM_JS(void, JsEditTextCopy, (int field, char* out, int size),
      { stringToUTF8(Module["view"].editText(field), out, size + 1); });
EM_JS(void, JsSetTimerEnabled, (int enabled), { Module["view"].setTimerEnabled(enabled !== 0); });
EM_JS(void, JsShowPicture, (), { Module["view"].showPicture(); });
EM_JS(void, JsShowReport, (const char* caption, const char* text),
      { Module["view"].showReport(UTF8ToString(caption), UTF8ToString(text)); });
EM_JS(void, JsEndProgram, (), { Module["view"].endProgram(); });
EM_JS(std::uint32_t, JsTickCount, (), { return Module["view"].tickCount() >>> 0; });
// clang-format on

std::string EditText(int field) {
    std::string text(static_cast<std::size_t>(JsEditTextSize(field)), '\0');
    // A string has room for the NUL after its last character.
    JsEditTextCopy(field, text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace

std::string WebView::Edit1Text() {
    return EditText(1);
}

std::string WebView::Edit2Text() {
    return EditText(2);
}

void WebView::SetTimerEnabled(bool enabled) {
    JsSetTimerEnabled(enabled ? 1 : 0);
}

void WebView::ShowPicture() {
    JsShowPicture();
}

void WebView::ShowReport(const program::Report& report) {
    JsShowReport(report.Caption.c_str(), report.Text.c_str());
}

void WebView::EndProgram() {
    JsEndProgram();
}

std::uint32_t WebView::GetTickCount() {
    return JsTickCount();
}
