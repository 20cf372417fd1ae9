#pragma once
// The program's view in a web page: every request goes to the page's script (Module.view,
// see main.js), which owns the fields, the timer, the dialogs, the menu and the canvas. The
// page's answers come back through the entry points in c_api.cpp.

#include "program/view.h"

#include <cstdint>
#include <string>

class WebView final : public program::View {
public:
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
    // The page's millisecond clock, so a test's fake clock decides what Randomize gets.
    std::uint32_t GetTickCount() override;
};
