#pragma once
// Keeping the picture: what the save dialog suggests, and what the user is told when a save,
// a copy or a print fails.

#include <cstdint>
#include <string>
#include <string_view>

namespace program {

// The file name the save dialog suggests, and its one file type.
inline constexpr std::string_view kSuggestedFileName = "motýle.png";
inline constexpr std::string_view kPngTypeName = "Obrázok PNG";
inline constexpr std::string_view kPngExtension = "png";
inline constexpr std::string_view kPngMimeType = "image/png";

// Why a save, copy or print failed, for the reasons users meet most; the program words
// these itself, in Slovak. Any other reason is shown in the system's own words, inside a
// Slovak sentence.
enum class FailureReason : std::uint8_t {
    Other,
    NoPermission,       // the folder or file may not be written
    DiskFull,           // no room left on the disk
    FolderMissing,      // the folder does not exist (any more)
    FileInUse,          // another program holds the file
    NameNotAllowed,     // the name is not one the file system takes
    NoPrinter,          // no printer is installed
    PrintServiceSilent, // the print service did not answer in time (print.h)
    QueueRefusesJobs,   // the printer's queue does not take jobs now
};

// The words for `reason`; for Other, a Slovak sentence quoting `systemText` as the system
// gave it, or nothing when it gave no text.
std::string ReasonText(FailureReason reason, std::string_view systemText);

// The messages of a failed save, copy and print, each with its reason on a line of its own
// after an empty one when there is a reason to give.
std::string SaveFailedMessage(FailureReason reason, std::string_view systemText = {});
std::string CopyFailedMessage(FailureReason reason, std::string_view systemText = {});
std::string PrintFailedMessage(FailureReason reason, std::string_view systemText = {});
// The caption of those messages' boxes.
inline constexpr std::string_view kKeepFailedTitle = "Obrázok";

// The folder part of `path` (before its last '/' or '\\'); empty when it names no folder.
std::string FolderOf(std::string_view path);

} // namespace program
