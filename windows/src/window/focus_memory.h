#pragma once
// The control that had the keyboard focus gets it back: after a report, a message, a dialog
// or the menu closes, and when the user comes back to the window from another.

#include <windows.h>

class FocusMemory {
public:
    // Remembers the focused control, when it is one of `form`'s.
    void Remember(HWND form);
    // Gives the focus back to the control of `form` last remembered; false when there is none
    // to take it (nothing remembered, or it cannot take the focus now).
    bool Restore(HWND form);
    // The control of `form` with the focus: the focused one while the form is active, the
    // one remembered while another window is.
    HWND Focused(HWND form) const;

private:
    HWND remembered_ = nullptr;
};
