/*
 * Carries out the buttons' and the timer's events on one picture and reports what fails.
 * FormCreate must run first, since it creates the picture and its history. The handlers pass their
 * steps to Handle, which catches exceptions, records the change and returns a failure's message;
 * Report then lets interaction_ decide whether the box opens now or waits. A held report gets
 * another try from ShowWaitingReport after an answer, when the window becomes active, or after a
 * tick with nothing new to report.
 */
#include "program/commands.h"

#include "program/describe.h"
#include "program/report.h"
#include "program/strtoint.h"

#include "picture/at_once.h"
#include "picture/butterfly.h"

#include <cassert>
#include <exception>
#include <optional>
#include <utility>

namespace program {

Commands::Commands(View& view, std::string applicationTitle)
    : view_(view), applicationTitle_(std::move(applicationTitle)) {}

// Runs a handler's steps. A failure stops them where it happens and goes to the report:
// nothing may leave a handler into a front end's event loop. What a painting handler
// changed is one step of the history, whether it ran to its end or not, and is recorded and
// described before the report shows: a front end whose box blocks may run other events
// meanwhile. Returns the failure's message, if one stopped the steps.
template <class Steps> std::optional<std::string> Commands::Handle(bool paints, Steps&& steps) {
    if (Ended()) return std::nullopt;
    // Read before the steps change it: an undo gives this count back along with the old pixels.
    const std::uint64_t countBefore = butterflyCount_;
    std::optional<std::string> failure;
    try {
        steps();
    } catch (const EConvertError& e) {
        // EConvertError is a std::exception too, so its handler has to stand first. The message is
        // built again from the quoted text, which keeps control characters and long input from
        // spoiling the box.
        failure = InvalidIntegerMessage(QuoteForReport(e.Text()));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (paints) {
        history_->Record(Canvas(), countBefore, butterflyCount_);
        Describe();
    }
    return failure;
}

void Commands::Report(WaitingReport report) {
    switch (interaction_.On(Event::Reported)) {
    case Step::ShowReport:
        // Marked before the view is called: a box that blocks may let ticks run before ShowReport
        // returns, and they must find this target already marked.
        if (report.Target) interaction_.MarkReported(*report.Target);
        view_.ShowReport(report.Shown);
        return;
    case Step::HoldReport:
        interaction_.Hold(std::move(report));
        return;
    default:
        return;
    }
}

void Commands::ShowWaitingReport() {
    if (!interaction_.Holding() || Opened() != Open::Nothing || UserBusyElsewhere()) return;
    WaitingReport report = *interaction_.TakeHeld();
    // Nothing the user did just now asked for it.
    report.Shown.QuietMs = kUnaskedReportQuietMs;
    Report(std::move(report));
}

bool Commands::UserBusyElsewhere() {
    if (interaction_.Typing(view_.GetTickCount())) return true;
    // A focused target that differs from the run's starting text counts as still being edited:
    // started with "10" and now reading "1", it holds the box back.
    if (view_.Edit2HasFocus() && view_.Edit2Text() != startedTarget_) return true;
    return !view_.WindowActive();
}

void Commands::ReportAnswered(ReportAnswer answer) {
    switch (
        interaction_.On(answer == ReportAnswer::Ok ? Event::AnsweredOk : Event::AnsweredOther)) {
    case Step::EndProgram:
        SetTimer(false);
        view_.EndProgram();
        return;
    case Step::Ignore:
        return;
    default:
        ShowWaitingReport();
        return;
    }
}

void Commands::WindowActivated() {
    ShowWaitingReport();
}

picture::TCanvas& Commands::Canvas() {
    assert(picture_ && "FormCreate comes first");
    return *picture_;
}

const picture::TCanvas& Commands::Picture() const {
    assert(picture_ && "FormCreate comes first");
    return *picture_;
}

const PictureHistory& Commands::History() const {
    assert(history_ && "FormCreate comes first");
    return *history_;
}

void Commands::SetTimer(bool enabled) {
    // The view is told of changes alone, so starting again during a run keeps the timer's current
    // interval going while p_ returns to 0.
    if (timerEnabled_ == enabled) return;
    timerEnabled_ = enabled;
    view_.SetTimerEnabled(enabled);
}

void Commands::Describe() {
    std::string text = PictureDescription(butterflyCount_);
    if (text == description_) return;
    description_ = std::move(text);
    view_.DescribePicture(description_);
}

void Commands::FormCreate() {
    assert(!picture_ && "FormCreate runs once");
    const std::span<picture::Pixel> memory = view_.PictureMemory(kPictureWidth, kPictureHeight);
    if (memory.empty())
        picture_.emplace(kPictureWidth, kPictureHeight);
    else
        picture_.emplace(kPictureWidth, kPictureHeight, memory);
    picture::TCanvas& canvas = Canvas();
    canvas.FillRect({0, 0, kPictureWidth, kPictureHeight});
    butterflyCount_ = 0;
    // Copies the canvas as its starting state, so it comes after the fill; otherwise the first
    // step could include the background.
    history_.emplace(canvas);
    view_.ShowPicture();
    description_ = PictureDescription(butterflyCount_);
    view_.DescribePicture(description_);
}

void Commands::DrawOne() {
    const picture::TPoint a =
        picture::NextAnchor(randomSource_, kPictureWidth, kPictureHeight, picture::kOffsetOne);
    picture::DrawButterfly(Canvas(), randomSource_, a.X, a.Y);
    ++butterflyCount_;
    view_.ShowPicture();
}

void Commands::Button1Click() {
    if (auto failure = Handle(true, [this] { DrawOne(); }))
        Report({{applicationTitle_, ReportText(*failure)}, std::nullopt});
}

void Commands::Button2Click() {
    const auto failure = Handle(true, [this] {
        picture::TCanvas& canvas = Canvas();
        canvas.Brush.Color = picture::clWhite;
        canvas.Brush.Style = picture::bsSolid;
        // The whole picture, not the window's client area: a window made smaller must not
        // keep butterflies in the part it cannot show.
        canvas.FillRect(canvas.Bounds());
        butterflyCount_ = 0;
        view_.ShowPicture();
    });
    if (failure) Report({{applicationTitle_, ReportText(*failure)}, std::nullopt});
}

void Commands::Button3Click() {
    const auto failure = Handle(true, [this] {
        randomSource_.Randomize(view_.GetTickCount());
        // Converted before anything is drawn: a text such as "12a" throws here, the picture stays
        // as it was and Record adds no step.
        const std::int32_t N = StrToInt(view_.Edit1Text());
        picture::DrawAtOnce(Canvas(), randomSource_, N, kPictureWidth, kPictureHeight,
                            picture::kOffsetAtOnce);
        // Zero or a negative N adds nothing; without the test, -1 would become 2^64 - 1 and the
        // sum would drop by one.
        if (N > 0) butterflyCount_ += static_cast<std::uint64_t>(N);
        view_.ShowPicture();
    });
    if (failure) Report({{applicationTitle_, ReportText(*failure)}, std::nullopt});
}

void Commands::Button4Click() {
    const auto failure = Handle(false, [this] {
        SetTimer(true);
        p_ = 0;
        interaction_.RunStarted();
        // Kept as text and not converted here, so a target that is no integer comes to light at a
        // tick, not at this click.
        startedTarget_ = view_.Edit2Text();
    });
    if (failure) Report({{applicationTitle_, ReportText(*failure)}, std::nullopt});
}

void Commands::Timer1Timer() {
    std::optional<std::string> target;
    const auto failure = Handle(true, [&] {
        randomSource_.Randomize(view_.GetTickCount());
        DrawOne();
        // Wraps rather than overflows after 2^31 ticks (68 years).
        p_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(p_) + 1u);
        target = view_.Edit2Text();
        // Equality alone ends the run: with "3", p_ goes 1, 2, 3 and the third tick, having drawn
        // its butterfly, stops the timer.
        if (StrToInt(*target) == p_) SetTimer(false);
        target.reset(); // it converted
    });
    // This reading of the target is newer than any a waiting report was about.
    interaction_.DropHeldTarget();
    // A text that failed to convert is still in `target` here; once it has been reported, later
    // ticks with the same text open no further box.
    if (!failure || (target && interaction_.Reported(*target))) {
        ShowWaitingReport();
        return;
    }
    WaitingReport report{{applicationTitle_, ReportText(*failure), kUnaskedReportQuietMs},
                         std::move(target)};
    if (Opened() == Open::Nothing && UserBusyElsewhere())
        interaction_.Hold(std::move(report));
    else
        Report(std::move(report));
}

bool Commands::Click(std::string_view name) {
    if (name == "Button1") return Button1Click(), true;
    if (name == "Button2") return Button2Click(), true;
    if (name == "Button3") return Button3Click(), true;
    if (name == "Button4") return Button4Click(), true;
    if (name == "Image1") return Image1Click(), true;
    if (name == "Label2") return Label2Click(), true;
    return false;
}

bool Commands::EnterPressed(std::string_view name) {
    // A control without EnterClicks answers false, as does an unknown name: no click was made.
    for (const Control& c : kControls)
        if (c.Name == name) return !c.EnterClicks.empty() && Click(c.EnterClicks);
    return false;
}

} // namespace program
