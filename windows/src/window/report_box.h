#pragma once
// The program's error report as the system's message box, which can start quietly.

#include <windows.h>

#include <cstdint>
#include <string>

// Shows a modal message box of `owner` with the error icon, OK and Cancel, and returns the
// button that closed it (IDOK, IDCANCEL). For its first `quietMs` the box takes no key and
// no click, its buttons disabled, so nothing meant for what was there before answers it.
int ShowReportBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                  std::uint32_t quietMs);
