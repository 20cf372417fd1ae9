#pragma once
// A key as the program's rules take it: which key, the modifiers, whether it repeats, and
// where the focus is.

#include "program/picture_commands.h"

#include <windows.h>

#include <string_view>

// Whether `message` presses a key (WM_KEYDOWN or WM_SYSKEYDOWN).
bool IsKeyPress(const MSG& message);
// Whether `message` releases one (WM_KEYUP or WM_SYSKEYUP).
bool IsKeyRelease(const MSG& message);

// The key press `message` as the program's rules take it; the focus is on message.hwnd, whose
// name in the layout is `focusName` ("" for none of its controls).
program::KeyEvent KeyEventOf(const MSG& message, std::string_view focusName);
