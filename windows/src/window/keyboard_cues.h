#pragma once
// Focus rectangles as Windows users expect them: hidden until the first key, unless the user
// always wants them.

#include <windows.h>

class KeyboardCues {
public:
    // Reads the user's setting and hides the cues of `form` and its controls unless they are
    // always wanted.
    explicit KeyboardCues(HWND form);
    // A key was pressed: the cues show from now on.
    void Show();
    bool Shown() const noexcept { return shown_; }

private:
    HWND form_;
    bool shown_ = false;
};
