#pragma once
// The program's commands: every rule of the window's buttons, timer and error report, with
// the state they share, free of any toolkit. A front end owns one Commands, calls a handler
// for each event and does what it is asked through its View.

#include "program/layout.h"
#include "program/view.h"

#include "picture/canvas.h"
#include "picture/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace program {

class EConvertError;

// The picture's size: Image1's width and height, which never change.
inline constexpr std::int32_t kPictureWidth = ControlNamed("Image1").Width;
inline constexpr std::int32_t kPictureHeight = ControlNamed("Image1").Height;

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
    // Edit2 holds P. A target that is not an integer is reported once per text in a run:
    // while Edit2 keeps the text last reported, ticks draw, count and fail silently, so the
    // user has time to mend it.
    void Timer1Timer();

    // The OnClick handler the layout wires to the control `name` (Button1 ... Button4,
    // Image1, Label2); false, doing nothing, for a control without one.
    bool Click(std::string_view name);
    // Enter pressed in the control `name`: the click of its row's button (Edit1: Button3,
    // Edit2: Button4); false, doing nothing, for a control without one.
    bool EnterPressed(std::string_view name);

    // The user's answer to the open report. OK carries on; anything else ends the program
    // (View::EndProgram) after turning the timer off. Ignored when no report is open.
    void ReportAnswered(ReportAnswer answer);

    const picture::TCanvas& Picture() const;
    std::int32_t P() const noexcept { return p_; }
    const picture::TRandom& RandomSource() const noexcept { return randomSource_; }
    bool TimerEnabled() const noexcept { return timerEnabled_; }
    // Butterflies painted since the picture was last white (64 bits: two batches of
    // 2^31 - 1 exceed 32); PictureDescription(ButterflyCount()) is what a reader says.
    std::uint64_t ButterflyCount() const noexcept { return butterflyCount_; }
    bool ReportOpen() const noexcept { return reportOpen_; }
    // After an answer other than OK: every later event is ignored.
    bool Ended() const noexcept { return ended_; }

private:
    template <class Steps> void Handle(Steps&& steps);
    // Shows a report unless one is open already; true when shown.
    bool Report(const std::string& message);
    bool ReportInvalid(const EConvertError& e);
    void DrawOne();
    void SetTimer(bool enabled);
    picture::TCanvas& Canvas();

    View& view_;
    std::string applicationTitle_;
    std::optional<picture::TCanvas> picture_;
    // The program-wide state the commands share.
    std::int32_t p_ = 0;
    picture::TRandom randomSource_;
    bool timerEnabled_ = false;
    std::uint64_t butterflyCount_ = 0;
    // Edit2's text at this run's last report of a tick, so the same text is not reported
    // again every second.
    std::optional<std::string> reportedTarget_;
    bool reportOpen_ = false;
    bool ended_ = false;
};

} // namespace program
