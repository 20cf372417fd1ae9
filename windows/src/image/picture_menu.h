#pragma once
// The picture's menu as a pop-up menu of the system's.

#include "program/view.h"

#include <windows.h>

#include <optional>

// Shows `menu` with its top-left corner at `at` (screen coordinates) over `owner` until the
// user chooses an item or leaves; returns the item chosen. Each item reads as the program's
// table gives it: its caption with its access key underlined, its shortcut right-aligned,
// greyed when it cannot run, a separator between groups.
std::optional<program::PictureCommandId>
TrackPictureMenu(HWND owner, const program::PictureMenu& menu, POINT at);
