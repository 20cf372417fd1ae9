/*
 * Turns a raw keyboard message into the program's own key event. KeyEventOf reads the key and
 * repeat flag from the message, the modifiers from the thread's key state, and the focus kind from
 * the window class of message.hwnd. Keys it does not recognise keep the event's default Key.
 */
#include "window/keys.h"

namespace {

bool Down(int key) {
    // The high bit of the SHORT marks a held key, which makes the value negative.
    return GetKeyState(key) < 0;
}

program::FocusKind FocusKindOf(HWND window) {
    wchar_t kind[16] = {};
    if (!window || !GetClassNameW(window, kind, 16)) return program::FocusKind::None;
    if (lstrcmpiW(kind, L"Edit") == 0) return program::FocusKind::TextField;
    if (lstrcmpiW(kind, L"Button") == 0) return program::FocusKind::Button;
    return program::FocusKind::None;
}

bool HasSelection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

} // namespace

bool IsKeyPress(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

bool IsKeyRelease(const MSG& message) {
    return message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
}

program::KeyEvent KeyEventOf(const MSG& message, std::string_view focusName) {
    program::KeyEvent key;
    const auto vk = static_cast<UINT>(message.wParam);
    // Virtual-key codes of letters equal their uppercase ASCII codes, so the cast gives 'A' to 'Z'
    // whatever Shift is.
    if (vk >= 'A' && vk <= 'Z') {
        key.Key = program::KeyName::Letter;
        key.Letter = static_cast<char>(vk);
    } else if (vk == VK_RETURN) {
        key.Key = program::KeyName::Enter;
    } else if (vk == VK_APPS) {
        key.Key = program::KeyName::Menu;
    } else if (vk == VK_F10) {
        key.Key = program::KeyName::F10;
    }
    key.Ctrl = Down(VK_CONTROL);
    key.Shift = Down(VK_SHIFT);
    key.Alt = Down(VK_MENU);
    // Bit 30 of lParam is set when the key was already down before this message.
    key.Repeat = (message.lParam & (LPARAM{1} << 30)) != 0;
    key.Focus = FocusKindOf(message.hwnd);
    key.FocusName = focusName;
    key.TextSelected = key.Focus == program::FocusKind::TextField && HasSelection(message.hwnd);
    return key;
}
