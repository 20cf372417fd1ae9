#include "window/count_field.h"

#include "platform/text.h"

#include "program/window.h"

#include <commctrl.h>
#include <imm.h>

#include <optional>
#include <string>

namespace {

// The clipboard's text, or nothing when it holds none.
std::optional<std::wstring> ClipboardText(HWND owner) {
    std::optional<std::wstring> text;
    if (!OpenClipboard(owner)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The text an input method has just committed in `edit`.
std::wstring CommittedText(HWND edit) {
    std::wstring text;
    if (const HIMC context = ImmGetContext(edit)) {
        const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
        if (bytes > 0) {
            text.resize(static_cast<std::size_t>(bytes) / sizeof(wchar_t));
            ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(),
                                     static_cast<DWORD>(bytes));
        }
        ImmReleaseContext(edit, context);
    }
    return text;
}

// Whether the field takes `inserted` as it is.
bool Accepts(const std::wstring& inserted, bool digitsOnly) {
    const std::string utf8 = WideToUtf8(inserted);
    return program::FieldInsertion(utf8, digitsOnly) == utf8;
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR digitsOnly) {
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0) {
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_IME_COMPOSITION:
        // The committed text of an input method: the control would insert it whole,
        // without a WM_CHAR for each character.
        if ((lParam & GCS_RESULTSTR) && !Accepts(CommittedText(edit), digitsOnly != 0)) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_IME_CHAR:
    case WM_CHAR:
        if (wParam == 1) return 0; // Ctrl+A, handled above
        // Control characters (backspace, Ctrl+C ...) pass; ES_NUMBER is the first guard.
        if (wParam >= 0x20) {
            const wchar_t typed = static_cast<wchar_t>(wParam);
            if (!program::FieldInsertion(WideToUtf8({&typed, 1}), digitsOnly != 0)) {
                MessageBeep(MB_OK);
                return 0;
            }
        }
        break;
    case WM_PASTE:
        if (const std::optional<std::wstring> pasted = ClipboardText(edit)) {
            const std::optional<std::string> kept =
                program::FieldInsertion(WideToUtf8(*pasted), digitsOnly != 0);
            if (kept) {
                const std::wstring wide = Utf8ToWide(*kept);
                SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
            } else {
                MessageBeep(MB_OK);
            }
        }
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, EditProc, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void SubclassEdit(HWND edit, bool digitsOnly) {
    SetWindowSubclass(edit, EditProc, 0, digitsOnly ? 1 : 0);
}
