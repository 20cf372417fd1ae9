// Prints the message of the shown box titled by the argument, as the box's text control holds
// it (UTF-8, line breaks as they are), for the end-to-end test to compare. Exits with 1 when
// no such box, or not exactly one message, is there.
//
// Usage: report_text TITLE

#include "platform/text.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    const wchar_t* title;
    HWND found = nullptr;
};

std::wstring Text(HWND window) {
    // Another process's control answers only a sent WM_GETTEXT with what it shows now.
    std::wstring text(4096, L'\0');
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 10000, &length))
        return {};
    text.resize(length);
    return text;
}

BOOL CALLBACK FindBox(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<Search*>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && lstrcmpW(title, s.title) == 0) {
        s.found = window;
        return FALSE;
    }
    return TRUE;
}

// The box's static controls that show text, not its icon.
BOOL CALLBACK CollectMessages(HWND child, LPARAM messages) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    const auto type = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)) & SS_TYPEMASK;
    const bool showsText = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT ||
                           type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
    if (lstrcmpiW(kind, L"Static") == 0 && showsText && IsWindowVisible(child))
        reinterpret_cast<std::vector<std::wstring>*>(messages)->push_back(Text(child));
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: report_text TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::fputs("no box with that title is shown\n", stderr);
        return 1;
    }
    std::vector<std::wstring> messages;
    EnumChildWindows(search.found, CollectMessages, reinterpret_cast<LPARAM>(&messages));
    if (messages.size() != 1) {
        std::fprintf(stderr, "the box shows %zu messages, not one\n", messages.size());
        return 1;
    }
    // Written as bytes: no text-mode CR LF translation.
    const std::string utf8 = WideToUtf8(messages.front());
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
                     &written, nullptr) &&
                   written == utf8.size()
               ? 0
               : 1;
}
