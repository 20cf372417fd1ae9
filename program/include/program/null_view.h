#pragma once
// A view with no window: every primitive does nothing, every question reads empty, false or
// 0, and no answer ever comes back. For driving the commands where nothing is shown (a
// benchmark, a tool that draws the program's pictures); derive from it to answer only what
// matters there. Every method of View is here, so a new one is added here too.

#include "program/view.h"

#include <cstdint>
#include <span>
#include <string>

namespace program {

class NullView : public View {
public:
    std::string Edit1Text() override { return {}; }
    std::string Edit2Text() override { return {}; }
    bool Edit2HasFocus() override { return false; }
    // Nobody is away: a report never waits for the user's return.
    bool WindowActive() override { return true; }
    void SetTimerEnabled(bool) override {}
    void ShowPicture() override {}
    void DescribePicture(const std::string&) override {}
    void ShowReport(const Report&) override {}
    void ShowMessage(const Message&) override {}
    void ShowPictureMenu(const PictureMenu&) override {}
    void AskSavePath(const SaveQuestion&) override {}
    void WritePicturePng(const std::string&) override {}
    void CopyPicture() override {}
    void PrintPicture(const PrintJob&) override {}
    void EndProgram() override {}
    // A clock standing at 0, so that what the commands draw is the same at every run.
    std::uint32_t GetTickCount() override { return 0; }
    // The picture owns its pixels.
    std::span<picture::Pixel> PictureMemory(std::int32_t, std::int32_t) override { return {}; }
};

} // namespace program
