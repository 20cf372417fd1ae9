#include "program/commands.h"

#include "program/describe.h"
#include "program/report.h"
#include "program/strtoint.h"

#include "picture/at_once.h"
#include "picture/butterfly.h"

#include <cassert>
#include <exception>
#include <utility>

namespace program {

Commands::Commands(View& view, std::string applicationTitle)
    : view_(view), applicationTitle_(std::move(applicationTitle)) {}

// Runs a handler's steps. A failure stops them where it happens and goes to the report:
// nothing may leave a handler into a front end's event loop. What a painting handler
// changed is one step of the history, whether it ran to its end or not, and is recorded and
// described before the report shows: a front end whose box blocks may run other events
// meanwhile. Returns whether a failure was reported (shown, or held until it can be).
template <class Steps> bool Commands::Handle(bool paints, Steps&& steps) {
    if (ended_) return false;
    const std::uint64_t countBefore = butterflyCount_;
    std::optional<std::string> failure;
    try {
        steps();
    } catch (const EConvertError& e) {
        failure = InvalidIntegerMessage(QuoteForReport(e.Text()));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (paints) {
        history_->Record(Canvas(), countBefore, butterflyCount_);
        Describe();
    }
    return failure && Report(*failure);
}

bool Commands::Busy() const noexcept {
    return reportOpen_ || menuOpen_ || messageOpen_ || pending_ != Pending::None;
}

bool Commands::Report(const std::string& message) {
    // One report at a time: a tick failing again behind an open report adds nothing.
    if (reportOpen_) return false;
    program::Report report{applicationTitle_, ReportText(message)};
    // A box over a dialog or menu of the picture's commands would let the window act behind
    // it on some platforms: the report waits for it to close.
    if (Busy()) {
        if (!heldReport_) heldReport_ = std::move(report);
        return true;
    }
    reportOpen_ = true;
    view_.ShowReport(report);
    return true;
}

void Commands::ShowHeldReport() {
    if (!heldReport_ || Busy() || ended_) return;
    reportOpen_ = true;
    const program::Report report = *std::exchange(heldReport_, std::nullopt);
    view_.ShowReport(report);
}

void Commands::ReportAnswered(ReportAnswer answer) {
    if (!reportOpen_ || ended_) return;
    reportOpen_ = false;
    if (answer == ReportAnswer::Ok) return;
    ended_ = true;
    SetTimer(false);
    view_.EndProgram();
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
    Handle(true, [this] { DrawOne(); });
}

void Commands::Button2Click() {
    Handle(true, [this] {
        picture::TCanvas& canvas = Canvas();
        canvas.Brush.Color = picture::clWhite;
        canvas.Brush.Style = picture::bsSolid;
        // The whole picture, not the window's client area: a window made smaller must not
        // keep butterflies in the part it cannot show.
        canvas.FillRect(canvas.Bounds());
        butterflyCount_ = 0;
        view_.ShowPicture();
    });
}

void Commands::Button3Click() {
    Handle(true, [this] {
        randomSource_.Randomize(view_.GetTickCount());
        const std::int32_t N = StrToInt(view_.Edit1Text());
        picture::DrawAtOnce(Canvas(), randomSource_, N, kPictureWidth, kPictureHeight,
                            picture::kOffsetAtOnce);
        if (N > 0) butterflyCount_ += static_cast<std::uint64_t>(N);
        view_.ShowPicture();
    });
}

void Commands::Button4Click() {
    Handle(false, [this] {
        SetTimer(true);
        p_ = 0;
        reportedTarget_.reset();
        startedTarget_ = view_.Edit2Text();
    });
}

void Commands::Timer1Timer() {
    std::optional<std::string> failedTarget;
    const bool reported = Handle(true, [&] {
        randomSource_.Randomize(view_.GetTickCount());
        DrawOne();
        // Wraps rather than overflows after 2^31 ticks (68 years).
        p_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(p_) + 1u);
        const std::string target = view_.Edit2Text();
        try {
            if (StrToInt(target) == p_) SetTimer(false);
        } catch (const EConvertError&) {
            // The user is mending the target: a half-typed text is not worth a box.
            if (target != startedTarget_ && view_.Edit2HasFocus()) return;
            if (reportedTarget_ == target) return;
            failedTarget = target;
            throw;
        }
    });
    if (reported) reportedTarget_ = std::move(failedTarget);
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
    for (const Control& c : kControls)
        if (c.Name == name) return !c.EnterClicks.empty() && Click(c.EnterClicks);
    return false;
}

} // namespace program
