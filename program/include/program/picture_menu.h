#pragma once
// The picture's menu, finished for a front end to show.

#include "program/picture_commands.h"
#include "program/view.h"

#include <array>
#include <optional>

namespace program {

// Every command of kPictureCommands in menu order, item i enabled as enabled[i] says, a
// separator between two groups, opening at `at` (none: at the mouse pointer).
PictureMenu MakePictureMenu(const std::array<bool, kPictureCommands.size()>& enabled,
                            std::optional<PicturePoint> at);

} // namespace program
