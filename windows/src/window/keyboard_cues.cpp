/*
 * Keeps one window's focus and accelerator cues hidden until Show is first called, unless the
 * system setting already wants them; shown_ only ever goes from false to true.
 */
#include "window/keyboard_cues.h"

KeyboardCues::KeyboardCues(HWND form) : form_(form) {
    BOOL always = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0);
    shown_ = always != FALSE;
    if (!shown_)
        SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                     0);
}

void KeyboardCues::Show() {
    // Later calls stop here, so the cues are cleared at most once.
    if (shown_) return;
    shown_ = true;
    SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
    // A button that does not repaint on the change itself.
    if (const HWND focus = GetFocus(); focus && GetParent(focus) == form_)
        InvalidateRect(focus, nullptr, FALSE);
}
