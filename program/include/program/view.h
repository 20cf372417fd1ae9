#pragma once
// What a front end does for the program's commands: the one seam between the rules and a
// toolkit. The commands call it; it never calls back into them except through the answers
// it passes to Commands.
//
// Every question (a report, a message, the save dialog, the print dialog, the picture's
// menu) is asked here and answered through Commands, either before the call returns (a
// blocking box) or later from an event (a page's dialog). A front end provides primitives
// only: which command a key or menu item means, when a dialog may open, what its texts are
// and what follows an answer are the program's.

#include "program/keep.h"
#include "program/picture_commands.h"
#include "program/print.h"

#include "picture/colour.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace program {

// What the user's report showed: caption and text, UTF-8. Lines of the text are separated
// by "\r\n".
struct Report {
    std::string Caption;
    std::string Text;
    // For how long after it opens the box ignores keys and clicks, its buttons visibly
    // disabled: 0 for a report that answers the user's own click.
    std::uint32_t QuietMs = 0;
    friend bool operator==(const Report&, const Report&) = default;
};

// How a report was answered: OK, or anything else (Cancel, Escape, closing the box).
enum class ReportAnswer : std::uint8_t { Ok, Other };

// A message with an OK button alone: caption and text, UTF-8, lines separated by "\n".
struct Message {
    std::string Caption;
    std::string Text;
    friend bool operator==(const Message&, const Message&) = default;
};

// The picture's menu as it is to be shown, finished: a front end shows its entries in order
// and answers with the command of the one chosen.
struct PictureMenu {
    struct Entry {
        // A separator line; then the other fields are empty.
        bool Separator = false;
        PictureCommandId Id = PictureCommandId::Undo;
        // The caption with "&" before its access key (see CaptionWithAccessKey), UTF-8.
        std::string Text = {};
        // The command's first chord, shown beside the caption.
        std::string_view Shortcut = {};
        bool Enabled = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> Entries;
    // Where the menu's top-left corner goes, in picture pixels from the picture's top-left
    // corner; none: at the mouse pointer, for a menu opened by the mouse.
    std::optional<PicturePoint> At;
    friend bool operator==(const PictureMenu&, const PictureMenu&) = default;
};

// What the save dialog asks: the file name it suggests, where it starts and the one file
// type it offers. An empty StartFolder means the user's Pictures folder (the home folder
// where there is none); a front end whose dialog keeps its own last folder may ignore it.
struct SaveQuestion {
    std::string Title;
    std::string StartFolder;
    std::string_view FileName;
    std::string_view TypeName;
    std::string_view Extension;
    std::string_view MimeType;
    friend bool operator==(const SaveQuestion&, const SaveQuestion&) = default;
};

// How a save, copy or print went: done, cancelled by the user, or failed for a reason.
struct Outcome {
    enum class Kind : std::uint8_t { Done, Cancelled, Failed };
    Kind What = Kind::Done;
    // For a failure: the common reasons are the program's to word (see keep.h); for any
    // other, SystemText is shown as the system gave it.
    FailureReason Reason = FailureReason::Other;
    std::string SystemText;

    static Outcome Done() { return {}; }
    static Outcome Cancelled() { return {Kind::Cancelled, FailureReason::Other, {}}; }
    static Outcome Failed(FailureReason reason, std::string systemText = {}) {
        return {Kind::Failed, reason, std::move(systemText)};
    }
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

class View {
public:
    // The whole text of a count field, UTF-8.
    virtual std::string Edit1Text() = 0;
    virtual std::string Edit2Text() = 0;
    // Whether Edit2 has the keyboard focus within the window now (the control that gets it
    // back when the window is active again, while another window is).
    virtual bool Edit2HasFocus() = 0;
    // Whether the window is the one the user works in now: the active window of the desktop,
    // or the page's focused, visible tab.
    virtual bool WindowActive() = 0;

    // Turns the 1000 ms gradual-drawing timer on or off. Only called when it changes: on
    // means the first tick is a full interval away.
    virtual void SetTimerEnabled(bool enabled) = 0;

    // The picture has changed: show it again once the running event is handled.
    virtual void ShowPicture() = 0;

    // What a screen reader says of the picture is now `text` (UTF-8): set it and let a
    // listening reader know. Called once at start and then only when the text changes.
    virtual void DescribePicture(const std::string& text) = 0;

    // Shows the report, modal to the window, without blocking the event loop's ticks where
    // the platform allows; for its first report.QuietMs it ignores keys and clicks, its
    // buttons disabled. The answer comes through Commands::ReportAnswered.
    virtual void ShowReport(const Report& report) = 0;

    // Shows a message with OK, modal to the window. Commands::MessageClosed follows.
    virtual void ShowMessage(const Message& message) = 0;

    // Shows the picture's menu. Commands::PictureMenuClosed follows, with the item chosen.
    virtual void ShowPictureMenu(const PictureMenu& menu) = 0;

    // Asks where to save the picture. Commands::SavePathChosen follows, with the path
    // (UTF-8) or none when cancelled. A front end whose dialog hands out a file rather than
    // a path (a browser's) keeps the file and answers with its name. A dialog that cannot
    // open is answered with Commands::SaveDialogFailed instead.
    virtual void AskSavePath(const SaveQuestion& question) = 0;
    // Writes the picture as a PNG file at `path` (as AskSavePath answered it): all of it, or
    // nothing and whatever was there left whole. Commands::PictureWritten follows.
    virtual void WritePicturePng(const std::string& path) = 0;
    // Puts the picture on the clipboard. Commands::PictureCopied follows.
    virtual void CopyPicture() = 0;
    // Asks which printer through the platform's print dialog, then prints the picture on one
    // page (see print.h). Commands::PictureGivenToPrinter follows; Cancelled when the user
    // closed the dialog without printing, Failed with PrintServiceSilent when the print
    // service has not answered within kPrintServiceWait (the window answering meanwhile).
    virtual void PrintPicture(const PrintJob& job) = 0;

    // Ends the program at once with exit code 0.
    virtual void EndProgram() = 0;

    // Milliseconds since the system started, wrapping at 2^32: what Randomize seeds from.
    virtual std::uint32_t GetTickCount();

    // Memory for the picture's width x height pixels (row-major, no padding), when the front
    // end wants the picture painted straight into its own bitmap; empty to let the picture
    // own its pixels. Asked once, when the picture is created; must outlive Commands.
    virtual std::span<picture::Pixel> PictureMemory(std::int32_t width, std::int32_t height);

protected:
    ~View() = default;
};

} // namespace program
