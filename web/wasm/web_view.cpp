#include "web_view.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The page hands its hooks to the module as Module.view (see main.js). The bodies are
// JavaScript, which the C++ formatter would break.
// clang-format off

// A field's text as a malloc'd UTF-8 string, which the caller frees.
EM_JS(char*, JsEditText, (int field), {
    const text = Module["view"].editText(field);
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
});
EM_JS(void, JsSetTimerEnabled, (int enabled), { Module["view"].setTimerEnabled(enabled !== 0); });
EM_JS(void, JsShowPicture, (), { Module["view"].showPicture(); });
EM_JS(void, JsShowReport, (const char* caption, const char* text),
      { Module["view"].showReport(UTF8ToString(caption), UTF8ToString(text)); });
EM_JS(void, JsEndProgram, (), { Module["view"].endProgram(); });
EM_JS(std::uint32_t, JsTickCount, (), { return Module["view"].tickCount() >>> 0; });
// clang-format on

std::string EditText(int field) {
    const std::unique_ptr<char, decltype(&std::free)> text(JsEditText(field), &std::free);
    return text ? std::string(text.get()) : std::string();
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
