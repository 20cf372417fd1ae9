#include "web_view.h"

#include "program/keep.h"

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
EM_JS(int, JsEdit2HasFocus, (), { return Module["view"].edit2HasFocus() ? 1 : 0; });
EM_JS(int, JsWindowActive, (), { return Module["view"].windowActive() ? 1 : 0; });
EM_JS(void, JsSetTimerEnabled, (int enabled), { Module["view"].setTimerEnabled(enabled !== 0); });
EM_JS(void, JsShowPicture, (), { Module["view"].showPicture(); });
EM_JS(void, JsDescribePicture, (const char* text),
      { Module["view"].describePicture(UTF8ToString(text)); });
EM_JS(void, JsShowReport, (const char* caption, const char* text, int quietMs),
      { Module["view"].showReport(UTF8ToString(caption), UTF8ToString(text), quietMs); });
EM_JS(void, JsShowMessage, (const char* caption, const char* text),
      { Module["view"].showMessage(UTF8ToString(caption), UTF8ToString(text)); });
// `enabled`: bit i for the menu's item i (its place among the items, separators left out);
// `at` 0: at the pointer.
EM_JS(void, JsShowPictureMenu, (int enabled, int at, int x, int y),
      { Module["view"].showPictureMenu(enabled, at !== 0 ? { x, y } : null); });
EM_JS(void, JsAskSavePath, (const char* fileName, const char* typeName, const char* extension,
                            const char* mimeType),
      { Module["view"].askSavePath({ fileName: UTF8ToString(fileName),
          typeName: UTF8ToString(typeName), extension: UTF8ToString(extension),
          mimeType: UTF8ToString(mimeType) }); });
EM_JS(void, JsWritePicturePng, (const char* path), { Module["view"].writePicturePng(UTF8ToString(path)); });
EM_JS(void, JsCopyPicture, (const char* mimeType), { Module["view"].copyPicture(UTF8ToString(mimeType)); });
EM_JS(void, JsPrintPicture, (const char* documentName, int landscape),
      { Module["view"].printPicture(UTF8ToString(documentName), landscape !== 0); });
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

bool WebView::Edit2HasFocus() {
    return JsEdit2HasFocus() != 0;
}

bool WebView::WindowActive() {
    return JsWindowActive() != 0;
}

void WebView::SetTimerEnabled(bool enabled) {
    JsSetTimerEnabled(enabled ? 1 : 0);
}

void WebView::ShowPicture() {
    JsShowPicture();
}

void WebView::DescribePicture(const std::string& text) {
    JsDescribePicture(text.c_str());
}

void WebView::ShowReport(const program::Report& report) {
    JsShowReport(report.Caption.c_str(), report.Text.c_str(), static_cast<int>(report.QuietMs));
}

void WebView::ShowMessage(const program::Message& message) {
    JsShowMessage(message.Caption.c_str(), message.Text.c_str());
}

void WebView::ShowPictureMenu(const program::PictureMenu& menu) {
    // The page wrote the same entries from the same table (make_page).
    int enabled = 0, item = 0;
    for (const program::PictureMenu::Entry& entry : menu.Entries) {
        if (entry.Separator) continue;
        if (entry.Enabled) enabled |= 1 << item;
        ++item;
    }
    JsShowPictureMenu(enabled, menu.At ? 1 : 0, menu.At ? menu.At->X : 0, menu.At ? menu.At->Y : 0);
}

void WebView::AskSavePath(const program::SaveQuestion& question) {
    // The browser's picker has no title of its own, and remembers its own folder (by the id
    // the page gives it), so the start folder is left to it.
    JsAskSavePath(std::string(question.FileName).c_str(), std::string(question.TypeName).c_str(),
                  std::string(question.Extension).c_str(), std::string(question.MimeType).c_str());
}

void WebView::WritePicturePng(const std::string& path) {
    JsWritePicturePng(path.c_str());
}

void WebView::CopyPicture() {
    JsCopyPicture(std::string(program::kPngMimeType).c_str());
}

void WebView::PrintPicture(const program::PrintJob& job) {
    JsPrintPicture(std::string(job.DocumentName).c_str(), job.Landscape ? 1 : 0);
}

void WebView::EndProgram() {
    JsEndProgram();
}

std::uint32_t WebView::GetTickCount() {
    return JsTickCount();
}
