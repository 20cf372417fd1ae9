#pragma once
// What screen readers are told of each control: the layout's Slovak name and description
// and a role for its kind, answered over MSAA (WM_GETOBJECT) on top of the system's own
// object for the window, which keeps telling states, places and values.

#include "program/layout.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

// The answer to WM_GETOBJECT(wParam, lParam) for `window`, which shows `control`, described as
// `description` (UTF-8). 0 for objects other than the window's client area, which the caller
// leaves to DefWindowProc.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const program::Control& control,
                        const std::string& description);

// Makes the system control `window` (button, label or field) answer as `control` says.
void NameForScreenReaders(HWND window, const program::Control& control);
