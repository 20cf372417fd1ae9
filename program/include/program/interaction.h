#pragma once
// What stands between the user and the window: what is open over it (a menu, a report, a
// message, a dialog, a keep under way), the report that waits to be shown, the texts a run
// has already reported, and when the user last typed. What is open moves only by the one
// table kTransitions; Commands carries out the step each move asks for.

#include "program/view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace program {

// What is open over the window; one thing at a time.
enum class Open : std::uint8_t {
    Nothing,
    Menu,       // the picture's menu
    Report,     // the error report
    Message,    // a message with OK alone
    SaveDialog, // asking where to save
    Writing,    // the picture being written to a file
    Copying,    // the picture being put on the clipboard
    Printing,   // the print dialog, then the job
    Ended,      // the program has ended: nothing opens any more
};

enum class Event : std::uint8_t {
    MenuAsked,
    MenuClosed,
    SaveAsked,
    PathChosen,
    PathCancelled,
    CopyAsked,
    PrintAsked,
    Finished, // a write, copy or print done, or cancelled by the user
    Failed,   // the save dialog, a write, a copy or a print failed
    MessageClosed,
    Reported, // a failure to tell the user about
    AnsweredOk,
    AnsweredOther, // Cancel, Escape or closing the report
};

// What the view is asked to do as the state moves.
enum class Step : std::uint8_t {
    Ignore, // the event means nothing in this state
    None,
    ShowMenu,
    AskSavePath,
    WritePicture,
    CopyPicture,
    PrintPicture,
    ShowMessage,
    ShowReport,
    HoldReport, // kept until nothing is open
    EndProgram,
};

struct Transition {
    Open From;
    Event On;
    Open To;
    Step Do;
};

// Every move there is; an event a state has no row for is ignored.
inline constexpr std::array kTransitions{
    Transition{Open::Nothing, Event::MenuAsked, Open::Menu, Step::ShowMenu},
    Transition{Open::Menu, Event::MenuClosed, Open::Nothing, Step::None},
    Transition{Open::Nothing, Event::SaveAsked, Open::SaveDialog, Step::AskSavePath},
    Transition{Open::SaveDialog, Event::PathChosen, Open::Writing, Step::WritePicture},
    Transition{Open::SaveDialog, Event::PathCancelled, Open::Nothing, Step::None},
    Transition{Open::SaveDialog, Event::Failed, Open::Message, Step::ShowMessage},
    Transition{Open::Writing, Event::Finished, Open::Nothing, Step::None},
    Transition{Open::Writing, Event::Failed, Open::Message, Step::ShowMessage},
    Transition{Open::Nothing, Event::CopyAsked, Open::Copying, Step::CopyPicture},
    Transition{Open::Copying, Event::Finished, Open::Nothing, Step::None},
    Transition{Open::Copying, Event::Failed, Open::Message, Step::ShowMessage},
    Transition{Open::Nothing, Event::PrintAsked, Open::Printing, Step::PrintPicture},
    Transition{Open::Printing, Event::Finished, Open::Nothing, Step::None},
    Transition{Open::Printing, Event::Failed, Open::Message, Step::ShowMessage},
    Transition{Open::Message, Event::MessageClosed, Open::Nothing, Step::None},
    Transition{Open::Nothing, Event::Reported, Open::Report, Step::ShowReport},
    // A box over a menu or dialog would let the window act behind it on some platforms, and
    // a second report adds nothing to the one open: the report waits.
    Transition{Open::Menu, Event::Reported, Open::Menu, Step::HoldReport},
    Transition{Open::SaveDialog, Event::Reported, Open::SaveDialog, Step::HoldReport},
    Transition{Open::Writing, Event::Reported, Open::Writing, Step::HoldReport},
    Transition{Open::Copying, Event::Reported, Open::Copying, Step::HoldReport},
    Transition{Open::Printing, Event::Reported, Open::Printing, Step::HoldReport},
    Transition{Open::Message, Event::Reported, Open::Message, Step::HoldReport},
    Transition{Open::Report, Event::Reported, Open::Report, Step::HoldReport},
    Transition{Open::Report, Event::AnsweredOk, Open::Nothing, Step::None},
    Transition{Open::Report, Event::AnsweredOther, Open::Ended, Step::EndProgram},
};

// How long a report the user did not ask for at that moment ignores keys and clicks, so a
// key meant for what just closed, or for a field, never answers it.
inline constexpr std::uint32_t kUnaskedReportQuietMs = 600;
// How long after the user's last key in a count field they count as still typing: a tick's
// report waits until then.
inline constexpr std::uint32_t kTypingPauseMs = 2000;

// A report kept until it can be shown.
struct WaitingReport {
    Report Shown;
    // The gradual run's target it is about; none for a command's report.
    std::optional<std::string> Target;
};

class Interaction {
public:
    Open Now() const noexcept { return open_; }

    // Moves by the row of kTransitions for (Now(), event) and returns its step; Step::Ignore,
    // moving nowhere, when there is none.
    Step On(Event event);

    // A key was typed in a count field at `now` (a millisecond clock that wraps at 2^32).
    void Typed(std::uint32_t now) noexcept { typedAt_ = now; }
    // Whether the user typed in a count field within kTypingPauseMs before `now`.
    bool Typing(std::uint32_t now) const noexcept;

    // A gradual run starts: no text counts as reported any more, and a report of the last
    // run's target that was waiting is dropped.
    void RunStarted();
    // Whether `target` was reported in this run already.
    bool Reported(const std::string& target) const { return reportedTargets_.contains(target); }
    // `target` is being reported: never again in this run.
    void MarkReported(const std::string& target) { reportedTargets_.insert(target); }

    // A report that waits: the first one held stays (a later one adds nothing), except that
    // a tick's report gives way to a newer tick's, which reads the target as it is now.
    void Hold(WaitingReport report);
    bool Holding() const noexcept { return held_.has_value(); }
    // Drops a waiting tick's report: a newer tick has read the target anew.
    void DropHeldTarget();
    // Takes the waiting report out.
    std::optional<WaitingReport> TakeHeld() { return std::exchange(held_, std::nullopt); }

private:
    Open open_ = Open::Nothing;
    std::optional<WaitingReport> held_;
    std::set<std::string> reportedTargets_;
    std::optional<std::uint32_t> typedAt_;
};

} // namespace program
