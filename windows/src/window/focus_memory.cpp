/*
 * Keeps the last focused child control of a form, so that focus can return to it later.
 */
#include "window/focus_memory.h"

void FocusMemory::Remember(HWND form) {
    const HWND focus = GetFocus();
    // Focus elsewhere, or on the form itself, leaves the earlier memory in place.
    if (focus && focus != form && IsChild(form, focus)) remembered_ = focus;
}

bool FocusMemory::Restore(HWND form) {
    // A window destroyed since is no longer a child, so it fails here too.
    if (!remembered_ || !IsChild(form, remembered_) || !IsWindowVisible(remembered_) ||
        !IsWindowEnabled(remembered_))
        return false;
    SetFocus(remembered_);
    return true;
}

HWND FocusMemory::Focused(HWND form) const {
    if (const HWND focus = GetFocus(); focus && IsChild(form, focus)) return focus;
    return remembered_;
}
