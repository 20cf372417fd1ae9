#pragma once
// Form1 on the Win32 API: the stored layout's controls at the monitor's DPI, each event
// passed to the one program::Commands, whose requests this window carries out (form_view.cpp).

#include "image/image.h"
#include "platform/base_window.h"
#include "platform/handles.h"
#include "window/focus_memory.h"
#include "window/keyboard_cues.h"
#include "window/layout.h"

#include "program/commands.h"
#include "program/contrast.h"
#include "program/layout.h"
#include "program/view.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TForm1 final : public BaseWindow<TForm1>, public program::View {
public:
    // Creates Form1, hidden, with every control at its stored place scaled to the DPI of the
    // monitor it lands on, then runs FormCreate. Throws a SystemError when the window system
    // refuses; then no window is left behind.
    explicit TForm1(HINSTANCE instance);
    ~TForm1();

    // Shows Form1 and runs the event loop until it closes; returns the exit code (0).
    int Run(int show);

    // The view the commands use.
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    bool Edit2HasFocus() override;
    bool WindowActive() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void DescribePicture(const std::string& text) override;
    void ShowReport(const program::Report& report) override;
    void ShowMessage(const program::Message& message) override;
    void ShowPictureMenu(const program::PictureMenu& menu) override;
    void AskSavePath(const program::SaveQuestion& question) override;
    void WritePicturePng(const std::string& path) override;
    void CopyPicture() override;
    void PrintPicture(const program::PrintJob& job) override;
    void EndProgram() override;
    std::uint32_t GetTickCount() override;
    std::span<picture::Pixel> PictureMemory(std::int32_t width, std::int32_t height) override;

private:
    friend class BaseWindow<TForm1>;
    static constexpr UINT_PTR kTimerId = 1;
    // Posted by ShowReport: the report shows once the event that raised it has returned.
    static constexpr UINT kShowReport = WM_APP + 1;
    // Posted when Form1 becomes active again.
    static constexpr UINT kActivated = WM_APP + 2;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void LayOut();
    void Command(std::size_t index, int code);
    void Paint();
    // Reads the user's contrast setting again and repaints.
    void ReadContrast();
    // A key of Form1 or its controls: what the program's rules make of it. True when they
    // took it, and for the release of a key they took.
    bool TakeKey(const MSG& message);
    // Shows the report ShowReport left for after the event that raised it.
    void ShowPostedReport();
    HWND Control(std::size_t index) const { return controls_[index]; }
    // The layout's name of child window `window`; "" for none.
    std::string_view NameOf(HWND window) const;

    HINSTANCE instance_;
    WindowClass class_;
    program::Commands commands_;
    std::array<HWND, program::kControls.size()> controls_{};
    std::unique_ptr<TImage> image_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    ControlLayout layout_;
    program::ContrastPreference contrast_;
    std::optional<KeyboardCues> cues_;
    FocusMemory focus_;
    // The key whose press the program took, until it is released.
    WPARAM takenKey_ = 0;
    // The report waiting to be shown, once the event that raised it has returned.
    std::optional<program::Report> report_;
};
