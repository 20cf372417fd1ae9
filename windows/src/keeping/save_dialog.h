#pragma once
// The system's save dialog, asking where the picture goes.

#include "program/view.h"

#include <windows.h>

#include <optional>
#include <string>

// Shows the common item save dialog over `owner` as `question` asks: its title, its one file
// type, the suggested name in the start folder (the user's Pictures folder when none). The
// dialog adds the extension and asks before replacing a file. Returns the chosen file's path,
// or nothing when the user cancels. Throws SystemError when the dialog cannot be shown. Needs
// COM on the calling thread.
std::optional<std::wstring> AskSavePath(HWND owner, const program::SaveQuestion& question);
