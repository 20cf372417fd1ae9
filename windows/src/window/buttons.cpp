/*
 * Paints owner-drawn push buttons and makes quick clicks count singly. Painting goes from back to
 * front: frame, caption, then focus rectangle. The click handling is a window subclass that
 * rewrites one message and passes the rest on.
 */
#include "window/buttons.h"

#include "platform/handles.h"

#include <commctrl.h>

#include <string>

namespace {

LRESULT CALLBACK EveryClickProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    // The button then sees a plain press, and the release that follows completes an ordinary
    // click.
    if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
    // The subclass comes off at the window's last message, which is still passed on below.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(button, EveryClickProc, 0);
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

void DrawCaptionButton(const DRAWITEMSTRUCT& item, std::wstring_view caption, HFONT font,
                       COLORREF colour, bool keyboardCues, int inset) {
    RECT r = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : colour);
    SetBkMode(item.hDC, TRANSPARENT);
    // A pushed button's caption moves one pixel right and down with its face.
    if (pushed) OffsetRect(&r, 1, 1);
    {
        const SelectedObject selected(item.hDC, font);
        // DrawTextW with -1 reads up to a null, which a string_view need not have.
        const std::wstring text(caption);
        DrawTextW(item.hDC, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Only once the user works by keyboard, as the system's own buttons do. Our own record
    // counts too: not every system passes ODS_NOFOCUSRECT.
    const bool cuesHidden = (item.itemState & ODS_NOFOCUSRECT) || !keyboardCues;
    if ((item.itemState & ODS_FOCUS) && !cuesHidden) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(item.hDC, &focus);
    }
}

void MakeEveryClickCount(HWND button) {
    SetWindowSubclass(button, EveryClickProc, 0, 0);
}
