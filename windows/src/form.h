#pragma once
// Form1 on the Win32 API: the stored layout's controls at the monitor's DPI, each event
// passed to the one program::Commands, whose requests this window carries out.

#include "handles.h"
#include "image.h"
#include "picture_menu.h"

#include "program/commands.h"
#include "program/layout.h"
#include "program/view.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TForm1 final : public program::View {
public:
    // Creates Form1, hidden, with every control at its stored place scaled to the DPI of the
    // monitor it lands on, then runs FormCreate. Throws a WindowsError when the window
    // system refuses; then no window is left behind.
    explicit TForm1(HINSTANCE instance);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1();

    // Shows Form1 and runs the event loop until it closes; returns the exit code (0).
    int Run(int show);

    // The view the commands use.
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void ShowReport(const program::Report& report) override;
    void EndProgram() override;
    std::uint32_t GetTickCount() override;
    std::span<picture::Pixel> PictureMemory(std::int32_t width, std::int32_t height) override;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    // Places the window's frame for `dpi` (the stored place, pulled onto the work area).
    void PlaceWindow(UINT dpi);
    // Moves and sizes every control and sets its font for `dpi`.
    void LayOut(UINT dpi);
    void DrawButton(const DRAWITEMSTRUCT& item);
    void Command(int index, int code);
    // Reads whether the user asked the system for high contrast; repaints when it changed.
    void ReadContrast();
    // The caption colour of control `index`: the layout's, or the system's own in high
    // contrast.
    COLORREF CaptionColour(std::size_t index) const;
    // Shows the keyboard cues (focus rectangles) from the first key on.
    void ShowKeyboardCues();
    HWND Control(std::size_t index) const { return controls_[index]; }
    // The layout's name of child window `window`; "" for none.
    std::string_view NameOf(HWND window) const;

    HINSTANCE instance_;
    WindowClass class_;
    UniqueFont buttonFont_, labelFont_, editFont_;
    program::Commands commands_;
    // Destroyed before the commands and fonts it uses; its controls die with it.
    UniqueOwnWindow window_;
    std::array<HWND, program::kControls.size()> controls_{};
    std::unique_ptr<TImage> image_;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    bool highContrast_ = false;
    // Focus rectangles are shown: the user has pressed a key, or always wants them.
    bool keyboardCues_ = false;
    std::uint64_t describedCount_ = 0;
    // Saves and copies the picture; gone before the window and picture it reads.
    std::unique_ptr<PictureKeeping> keeping_;
};
