// What Form1 does for the program's commands: the View's primitives, each carried out with
// the system's own means and answered through the commands.

#include "window/form.h"

#include "image/picture_menu.h"
#include "keeping/clipboard.h"
#include "keeping/failure.h"
#include "keeping/save_dialog.h"
#include "keeping/save_file.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "printing/print_dialog.h"
#include "window/report_box.h"

#include "program/layout.h"
#include "program/window.h"

#include <cassert>
#include <exception>
#include <utility>

namespace {

constexpr std::size_t IndexOf(std::string_view name) {
    return static_cast<std::size_t>(&program::ControlNamed(name) - program::kControls.data());
}
constexpr std::size_t kEdit1 = IndexOf("Edit1");
constexpr std::size_t kEdit2 = IndexOf("Edit2");

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int n = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n));
    return WideToUtf8(text);
}

// Runs a keep or a print and says how it went: a refusal of the system, or anything else
// thrown (memory), is a failure told to the user, never an exception out of an event.
template <class Keep> program::Outcome Outcome(Keep&& keep) {
    try {
        return keep();
    } catch (const SystemError& e) {
        return FailedOutcome(e.Code());
    } catch (const std::exception& e) {
        return program::Outcome::Failed(program::FailureReason::Other, e.what());
    }
}

} // namespace

std::string TForm1::Edit1Text() {
    return WindowText(Control(kEdit1));
}

std::string TForm1::Edit2Text() {
    return WindowText(Control(kEdit2));
}

// Asked while another program is active too: then the focus the window gets back counts.
bool TForm1::Edit2HasFocus() {
    return focus_.Focused(Window()) == Control(kEdit2);
}

bool TForm1::WindowActive() {
    return GetForegroundWindow() == Window();
}

void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        SetTimer(Window(), kTimerId, program::kTimerInterval, nullptr);
    else
        KillTimer(Window(), kTimerId);
}

void TForm1::ShowPicture() {
    image_->Invalidate();
}

void TForm1::DescribePicture(const std::string& text) {
    image_->Describe(text);
}

void TForm1::ShowReport(const program::Report& report) {
    // Shown once the event that raised it has returned, so a tick is never held up by its own
    // report, and the timer's next ticks come through the box's loop at their rhythm.
    report_ = report;
    if (!PostMessageW(Window(), kShowReport, 0, 0)) ShowPostedReport();
}

void TForm1::ShowPostedReport() {
    if (!report_) return;
    const program::Report report = *std::exchange(report_, std::nullopt);
    const std::wstring text = Utf8ToWide(report.Text);
    const std::wstring caption = Utf8ToWide(report.Caption);
    const int answer = ShowReportBox(Window(), text, caption, report.QuietMs);
    commands_.ReportAnswered(answer == IDOK ? program::ReportAnswer::Ok
                                            : program::ReportAnswer::Other);
}

void TForm1::ShowMessage(const program::Message& message) {
    const std::wstring text = Utf8ToWide(message.Text);
    const std::wstring caption = Utf8ToWide(message.Caption);
    MessageBoxW(Window(), text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
    commands_.MessageClosed();
}

void TForm1::ShowPictureMenu(const program::PictureMenu& menu) {
    POINT at{};
    if (menu.At)
        at = image_->ScreenPointOf(*menu.At);
    else
        GetCursorPos(&at);
    commands_.PictureMenuClosed(TrackPictureMenu(Window(), menu, at));
}

void TForm1::AskSavePath(const program::SaveQuestion& question) {
    std::optional<std::string> path;
    try {
        if (const std::optional<std::wstring> chosen = ::AskSavePath(Window(), question))
            path = WideToUtf8(*chosen);
    } catch (const SystemError& e) {
        // A dialog that cannot open says why; nothing is written, nothing lost.
        return commands_.SaveDialogFailed(FailedOutcome(e.Code()));
    } catch (const std::exception& e) {
        return commands_.SaveDialogFailed(
            program::Outcome::Failed(program::FailureReason::Other, e.what()));
    }
    commands_.SavePathChosen(std::move(path));
}

void TForm1::WritePicturePng(const std::string& path) {
    commands_.PictureWritten(Outcome([&] {
        SavePng(Utf8ToWide(path), commands_.Picture());
        return program::Outcome::Done();
    }));
}

void TForm1::CopyPicture() {
    commands_.PictureCopied(Outcome([&] {
        ::CopyPicture(Window(), commands_.Picture());
        return program::Outcome::Done();
    }));
}

void TForm1::PrintPicture(const program::PrintJob& job) {
    commands_.PictureGivenToPrinter(
        Outcome([&] { return ::PrintPicture(Window(), job, commands_.Picture()); }));
}

void TForm1::EndProgram() {
    ExitProcess(0);
}

std::uint32_t TForm1::GetTickCount() {
    return ::GetTickCount();
}

std::span<picture::Pixel> TForm1::PictureMemory(std::int32_t width, std::int32_t height) {
    assert(width == program::ControlNamed("Image1").Width &&
           height == program::ControlNamed("Image1").Height);
    (void)width, (void)height;
    return image_->Pixels();
}
