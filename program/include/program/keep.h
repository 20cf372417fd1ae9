#pragma once
// Keeping the picture: the texts and keys of its save and copy commands, which every front
// end offers on the picture's context menu and as shortcuts.

#include <string>
#include <string_view>

namespace program {

struct PictureCommand {
    std::string_view Caption;  // the menu item, UTF-8
    std::string_view Shortcut; // in the portable form "Ctrl+S"
    char Key;                  // the letter pressed with Ctrl
};

// Saves the picture as a PNG file the user chooses.
inline constexpr PictureCommand kSavePicture{"Uložiť obrázok…", "Ctrl+S", 'S'};
// Puts the picture on the clipboard. Ctrl+C gives it only while no text field has the
// focus: in a field it copies the field's text, as always.
inline constexpr PictureCommand kCopyPicture{"Kopírovať obrázok", "Ctrl+C", 'C'};

// The file name the save dialog suggests, and its type.
inline constexpr std::string_view kSuggestedFileName = "motýle.png";
inline constexpr std::string_view kPngFilterName = "Obrázok PNG";
inline constexpr std::string_view kPngExtension = "png";
inline constexpr std::string_view kPngMimeType = "image/png";

// The message shown when a save fails, with the system's reason (UTF-8, may be empty).
std::string SaveFailedMessage(std::string_view reason);
// The message shown when a copy fails.
std::string CopyFailedMessage(std::string_view reason);
// The title of those messages' boxes.
inline constexpr std::string_view kKeepFailedTitle = "Obrázok";

} // namespace program
