#include "window/report_box.h"

#include <string_view>

namespace {

// The box being shown quietly; one at a time, on the window's thread.
struct Quiet {
    HHOOK created = nullptr; // finds the box as it activates
    HHOOK input = nullptr;   // keeps input from it meanwhile
    HWND box = nullptr;
    DWORD until = 0;
    UINT quietMs = 0;
};
thread_local Quiet quiet;

constexpr UINT_PTR kQuietTimer = 0x5155;

bool StillQuiet() {
    return quiet.box && static_cast<LONG>(GetTickCount() - quiet.until) < 0;
}

void SetButtonsEnabled(HWND box, bool enabled) {
    for (const int id : {IDOK, IDCANCEL})
        if (const HWND button = GetDlgItem(box, id)) EnableWindow(button, enabled);
}

void CALLBACK QuietOver(HWND box, UINT, UINT_PTR id, DWORD) {
    KillTimer(box, id);
    SetButtonsEnabled(box, true);
    SendMessageW(box, DM_SETDEFID, IDOK, 0);
    if (const HWND ok = GetDlgItem(box, IDOK)) SetFocus(ok);
}

// Whether `window` is a dialog box of the system's, as the message box is.
bool IsDialogBox(HWND window) {
    wchar_t name[8] = {};
    return GetClassNameW(window, name, 8) > 0 && std::wstring_view(name) == L"#32770";
}

LRESULT CALLBACK OnCreated(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !quiet.box && IsDialogBox(reinterpret_cast<HWND>(wParam))) {
        quiet.box = reinterpret_cast<HWND>(wParam);
        quiet.until = GetTickCount() + quiet.quietMs;
        SetButtonsEnabled(quiet.box, false);
        SetTimer(quiet.box, kQuietTimer, quiet.quietMs, &QuietOver);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The box's own loop hands each message here first: input during the quiet start is dropped.
LRESULT CALLBACK OnInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (StillQuiet() && IsInput(message->message) &&
            (message->hwnd == quiet.box || IsChild(quiet.box, message->hwnd)))
            return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hooks live as long as the box.
class QuietHooks {
public:
    explicit QuietHooks(std::uint32_t quietMs) {
        if (quietMs == 0 || quiet.created) return;
        quiet.quietMs = quietMs;
        quiet.created = SetWindowsHookExW(WH_CBT, &OnCreated, nullptr, GetCurrentThreadId());
        quiet.input = SetWindowsHookExW(WH_MSGFILTER, &OnInput, nullptr, GetCurrentThreadId());
        owns_ = true;
    }
    QuietHooks(const QuietHooks&) = delete;
    QuietHooks& operator=(const QuietHooks&) = delete;
    ~QuietHooks() {
        if (!owns_) return;
        if (quiet.created) UnhookWindowsHookEx(quiet.created);
        if (quiet.input) UnhookWindowsHookEx(quiet.input);
        quiet = {};
    }

private:
    bool owns_ = false;
};

} // namespace

int ShowReportBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                  std::uint32_t quietMs) {
    const QuietHooks hooks(quietMs);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OKCANCEL);
}
