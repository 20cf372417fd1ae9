#pragma once
// The program's commands: every rule of the window's buttons, timer and error report, and of
// the picture's own commands (undo, redo, save, copy, print) with their keys and menu, with
// the state they share, free of any toolkit. A front end owns one Commands, calls a handler
// for each event and does what it is asked through its View. The handlers live in
// commands.cpp, the keys and the picture's menu in picture_keys.cpp, the save, copy and print
// requests in keep_requests.cpp; what is open over the window is one Interaction.

#include "program/history.h"
#include "program/interaction.h"
#include "program/layout.h"
#include "program/picture_commands.h"
#include "program/view.h"

#include "picture/canvas.h"
#include "picture/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace program {

// The picture's size: Image1's width and height, which never change.
inline constexpr std::int32_t kPictureWidth = ControlNamed("Image1").Width;
inline constexpr std::int32_t kPictureHeight = ControlNamed("Image1").Height;
// The largest count "motýľov" draws: the signed 32-bit range's top.
inline constexpr std::int32_t kLargestCount = 2147483647;

class Commands {
public:
    // `applicationTitle` is the report's caption (see ApplicationTitle). The view must outlive
    // the commands.
    Commands(View& view, std::string applicationTitle);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    // Creates the picture, kPictureWidth x kPictureHeight, and fills it white. Call once,
    // before any other handler.
    void FormCreate();
    // One butterfly at offset 200; does not reseed.
    void Button1Click();
    // Whitens the whole picture, leaving the brush white and solid.
    void Button2Click();
    // Reseeds, reads Edit1 once, then draws that many butterflies at offset 100.
    void Button3Click();
    // Turns the timer on unless it is on already (it is not restarted), then P <- 0.
    void Button4Click();
    // Clicks on the picture and on Label2: nothing happens.
    void Image1Click() {}
    void Label2Click() {}
    // Reseeds, draws one butterfly at offset 200, P <- P + 1, then turns the timer off when
    // Edit2 holds P. A target that is not an integer is reported at most once per text in a
    // run, with a quiet start (kUnaskedReportQuietMs). The report waits, and the next tick
    // reads the target again, while the user is typing in a count field (a key within
    // kTypingPauseMs, or Edit2 focused with a text other than the one the run was last
    // started with: Button4, or Enter in Edit2) and while the window is not active.
    void Timer1Timer();
    // The window has become the active one again: a report that waited for it shows.
    void WindowActivated();

    // The OnClick handler the layout wires to the control `name` (Button1 ... Button4,
    // Image1, Label2); false, doing nothing, for a control without one.
    bool Click(std::string_view name);
    // Enter pressed in the control `name`: the click of its row's button (Edit1: Button3,
    // Edit2: Button4); false, doing nothing, for a control without one.
    bool EnterPressed(std::string_view name);

    // The user's answer to the open report. OK carries on; anything else ends the program
    // (View::EndProgram) after turning the timer off. Ignored when no report is open.
    void ReportAnswered(ReportAnswer answer);

    // A key pressed anywhere in the window: does what it means now and says whether it was
    // taken. The rules, in this order:
    // 1. Ctrl with a command's chord (never with Alt):
    //    - with the focus in a text field, a command whose keys do not act there is left to
    //      the field (its own undo and redo);
    //    - Ctrl+C with text selected is left to the platform, which copies the text;
    //    - otherwise taken, in every state, so the platform's own action never happens; it
    //      runs the command unless a menu, a report, a message or one of the commands' own
    //      dialogs is open, the program has ended, the command is disabled, or the key is
    //      repeating and the command does not repeat.
    // 2. The Menu key, or Shift+F10: left to a text field, which has its own menu; otherwise
    //    taken, opening the picture's menu at kKeyboardMenuAt when nothing else is open.
    // 3. Enter without Ctrl or Alt, when nothing is open: in a count field, its row's button
    //    (EnterPressed); on one of the layout's buttons, that button's click. Taken then.
    // 4. Anything else is left to the platform.
    KeyAnswer KeyPressed(const KeyEvent& key);
    // The picture was right-clicked: its menu at the mouse pointer when nothing else is open.
    // Returns whether the menu was shown.
    bool PictureMenuRequested();
    // The picture's menu has closed, with the item chosen (runs it) or none.
    void PictureMenuClosed(std::optional<PictureCommandId> chosen);
    // Whether the command can run now, as the menu shows it: undo and redo while there is a
    // step to take, the others always, until the program has ended.
    bool CanRun(PictureCommandId id) const noexcept;
    // Runs the command as its menu item does; nothing when it cannot run now or something is
    // open already.
    void Run(PictureCommandId id);

    // The answers to the picture commands' requests (see View).
    void SavePathChosen(std::optional<std::string> path);
    // The save dialog could not open: the save fails with `outcome`'s reason.
    void SaveDialogFailed(const Outcome& outcome);
    void PictureWritten(const Outcome& outcome);
    void PictureCopied(const Outcome& outcome);
    void PictureGivenToPrinter(const Outcome& outcome);
    void MessageClosed();

    const picture::TCanvas& Picture() const;
    std::int32_t P() const noexcept { return p_; }
    const picture::TRandom& RandomSource() const noexcept { return randomSource_; }
    bool TimerEnabled() const noexcept { return timerEnabled_; }
    // Butterflies painted since the picture was last white (64 bits: two batches of
    // 2^31 - 1 exceed 32); PictureDescription(ButterflyCount()) is what a reader says.
    std::uint64_t ButterflyCount() const noexcept { return butterflyCount_; }
    // What is open over the window.
    Open Opened() const noexcept { return interaction_.Now(); }
    bool ReportOpen() const noexcept { return Opened() == Open::Report; }
    // A menu, a report, a message or a dialog of the picture's commands is open (or a save,
    // copy or print is under way).
    bool Busy() const noexcept { return Opened() != Open::Nothing && Opened() != Open::Ended; }
    // After an answer other than OK: every later event is ignored.
    bool Ended() const noexcept { return Opened() == Open::Ended; }
    // Where the save dialog starts next: the folder of the last save of this run.
    const std::string& LastFolder() const noexcept { return lastFolder_; }
    const PictureHistory& History() const;

private:
    // Runs a handler's steps; `paints`: it may change the picture, which then becomes a step
    // of the history and is described again. Returns the failure's message, if one stopped
    // them; the caller reports it.
    template <class Steps> std::optional<std::string> Handle(bool paints, Steps&& steps);
    // Tells the user of a failure: shown now, or kept until nothing is open.
    void Report(WaitingReport report);
    // Shows the waiting report, when nothing is open and the user is not busy elsewhere.
    void ShowWaitingReport();
    // Whether a report the user did not ask for must wait: they are typing in a count field,
    // mending the target (Edit2 focused with a text other than the run's start's), or away
    // from the window.
    bool UserBusyElsewhere();
    // A save, copy or print under way (`what`) has ended with `outcome`; `failed` words a
    // failure's message.
    void Kept(Open what, const Outcome& outcome,
              std::string (*failed)(FailureReason, std::string_view));
    PictureMenu Menu(std::optional<PicturePoint> at) const;
    // KeyPressed's rules 1 to 4.
    KeyAnswer TakeKey(const KeyEvent& key);
    void DrawOne();
    void SetTimer(bool enabled);
    void Describe();
    picture::TCanvas& Canvas();

    View& view_;
    std::string applicationTitle_;
    std::optional<picture::TCanvas> picture_;
    // The program-wide state the commands share.
    std::int32_t p_ = 0;
    picture::TRandom randomSource_;
    bool timerEnabled_ = false;
    std::uint64_t butterflyCount_ = 0;
    // Edit2's text when the run was last started, to tell an edit under way.
    std::string startedTarget_;
    Interaction interaction_;
    std::optional<PictureHistory> history_;
    std::string description_;
    std::string lastFolder_;
};

} // namespace program
