#pragma once
// The program's message loop.

#include <windows.h>

#include <functional>

// Runs the thread's messages until WM_QUIT and returns its exit code. Each message goes first
// to `take`, which keeps it by returning true (the program's keys); then to the dialog
// manager of `form` (Tab, Space on a button); then to its window. `handled` runs after each.
int RunMessageLoop(HWND form, const std::function<bool(const MSG&)>& take,
                   const std::function<void()>& handled);
