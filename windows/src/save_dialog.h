#pragma once
// The system's save dialog, asking where the picture goes.

#include <windows.h>

#include <optional>
#include <string>

// Shows the common item save dialog over `owner`, for a PNG file, suggesting the program's file
// name in `folder`, or in the user's Pictures folder when `folder` is empty. Returns the chosen
// file's path, or nothing when the user cancels. Throws KeepError when the dialog cannot be
// shown. Needs COM on the calling thread.
std::optional<std::wstring> AskSavePath(HWND owner, const std::wstring& folder);
