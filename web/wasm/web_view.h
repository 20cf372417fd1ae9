#pragma once
// The program's view in a web page: every request goes to the page's script, which owns the
// fields, the timer, the report dialog and the canvas.

#include "program/view.h"

#include <cstdint>
#include <string>

class WebView final : public program::View {
public:
    std::string Edit1Text() override;
    std::string Edit2Text() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowPicture() override;
    void ShowReport(const program::Report& report) override;
    void EndProgram() override;
    // The page's millisecond clock, so a test's fake clock decides what Randomize gets.
    std::uint32_t GetTickCount() override;
};
