// Reads what a screen reader is told of the shown Form1 over MSAA, from outside its process
// as a reader does, for the tests to compare.
//
// Usage: accessible_probe tree    one line per child window in window order:
//                                 ROLE <tab> NAME <tab> DESCRIPTION
//        accessible_probe focus   the name of the control that has the keyboard focus and
//                                 takes input, in Form1 or in a box Form1 owns (the
//                                 report's buttons, once its quiet start is over)
//        accessible_probe focus-text
//                                 the text of the control that has the keyboard focus
//        accessible_probe input   "enabled" when Form1 takes input, else "disabled"
//        accessible_probe description-change SECONDS
//                                 "ready" once listening, then the name of the first control
//                                 that tells of a new description within SECONDS
// Prints UTF-8; exits with 1 when Form1 or an answer is missing.

#include "platform/com.h"
#include "platform/text.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

class Accessible {
public:
    explicit Accessible(HWND window) {
        result_ =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object_));
    }
    // Why there is no object.
    HRESULT Result() const { return result_; }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;
    ~Accessible() {
        if (object_) object_->Release();
    }
    explicit operator bool() const { return object_ != nullptr; }

    std::string Name() const { return Text(&IAccessible::get_accName); }
    std::string Description() const { return Text(&IAccessible::get_accDescription); }
    std::string Role() const {
        VARIANT role;
        VariantInit(&role);
        if (FAILED(object_->get_accRole(Self(), &role)) || role.vt != VT_I4) return "?";
        switch (role.lVal) {
        case ROLE_SYSTEM_GRAPHIC:
            return "graphic";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "push button";
        case ROLE_SYSTEM_STATICTEXT:
            return "static text";
        case ROLE_SYSTEM_TEXT:
            return "editable text";
        default:
            return "role " + std::to_string(role.lVal);
        }
    }

private:
    static VARIANT Self() {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        BSTR text = nullptr;
        if (FAILED((object_->*get)(Self(), &text)) || !text) return {};
        std::string utf8 = WideToUtf8({text, SysStringLen(text)});
        SysFreeString(text);
        return utf8;
    }

    IAccessible* object_ = nullptr;
    HRESULT result_ = S_OK;
};

void Print(const std::string& utf8) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
}

int Tree(HWND form) {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Accessible object(child);
        if (!object) {
            std::fprintf(stderr, "a control answers no accessible object (0x%08lx)\n",
                         static_cast<unsigned long>(object.Result()));
            return 1;
        }
        Print(object.Role() + "\t" + object.Name() + "\t" + object.Description() + "\n");
    }
    return 0;
}

// The control of Form1, or of a box Form1 owns, that has the keyboard focus; nullptr, said on
// stderr, for none.
HWND FocusedControl(HWND form) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const HWND parent = GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info)
                            ? GetParent(info.hwndFocus)
                            : nullptr;
    if (!info.hwndFocus || !parent || (parent != form && GetWindow(parent, GW_OWNER) != form)) {
        std::fputs("no control of Form1 has the focus\n", stderr);
        return nullptr;
    }
    return info.hwndFocus;
}

int Focus(HWND form) {
    const HWND focus = FocusedControl(form);
    if (!focus) return 1;
    if (!IsWindowEnabled(focus)) {
        std::fputs("the focused control takes no input\n", stderr);
        return 1;
    }
    const Accessible object(focus);
    if (!object) return 1;
    Print(object.Name() + "\n");
    return 0;
}

int FocusText(HWND form) {
    const HWND focus = FocusedControl(form);
    if (!focus) return 1;
    // Another process's control answers only a sent WM_GETTEXT with what it holds now.
    std::wstring text(4096, L'\0');
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(focus, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 10000, &length))
        return 1;
    text.resize(length);
    Print(WideToUtf8(text) + "\n");
    return 0;
}

// Set by the hook when Form1's picture says its description has changed.
HWND changedWindow = nullptr;

void CALLBACK OnDescriptionChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) changedWindow = window;
}

// Prints "ready" once listening, then the name of the first control of Form1 whose
// description changes, within `seconds`.
int DescriptionChange(HWND form, int seconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        OnDescriptionChange, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        std::fputs("cannot listen to Form1's events\n", stderr);
        return 1;
    }
    Print("ready\n");
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    MSG message;
    while (!changedWindow && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    if (!changedWindow || GetParent(changedWindow) != form) {
        std::fputs("no control of Form1 told of a new description\n", stderr);
        return 1;
    }
    const Accessible object(changedWindow);
    Print((object ? object.Name() : std::string("?")) + "\n");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    const bool alone = argc == 2 && (command == L"tree" || command == L"focus" ||
                                     command == L"focus-text" || command == L"input");
    if (!alone && !(argc == 3 && command == L"description-change")) {
        std::fputs("usage: accessible_probe tree|focus|focus-text|input|description-change "
                   "SECONDS\n",
                   stderr);
        return 2;
    }
    const HWND form = FindWindowW(nullptr, L"Form1");
    if (!form || !IsWindowVisible(form)) {
        std::fputs("no Form1 is shown\n", stderr);
        return 1;
    }
    const ComApartment com;
    if (command == L"description-change") return DescriptionChange(form, _wtoi(argv[2]));
    if (command == L"focus-text") return FocusText(form);
    if (command == L"input") {
        Print(IsWindowEnabled(form) ? "enabled\n" : "disabled\n");
        return 0;
    }
    return command == L"tree" ? Tree(form) : Focus(form);
}
