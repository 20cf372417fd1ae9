#pragma once
// The dialog that asks where to save the picture.

#include "program/view.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

// Opens the save dialog `question` asks for, modal to `parent`'s window, and returns at once.
// It starts in the question's folder, or where there is none (or it has gone) in the user's
// Pictures folder, or the home folder without one; it offers the one file type and adds its
// extension to a name typed without it, asking before it replaces a file. `chosen` is
// called once when it closes, with the path (UTF-8) or none when cancelled.
void OpenSaveDialog(QWidget& parent, const program::SaveQuestion& question,
                    std::function<void(std::optional<std::string>)> chosen);
