#pragma once
// What a front end does for the program's commands: the one seam between the rules and a
// toolkit. The commands call it; it never calls back into them except through the answers
// it passes to Commands.

#include "picture/colour.h"

#include <cstdint>
#include <span>
#include <string>

namespace program {

// What the user's report showed: caption and text, UTF-8. Lines of the text are separated
// by "\r\n".
struct Report {
    std::string Caption;
    std::string Text;
    friend bool operator==(const Report&, const Report&) = default;
};

// How a report was answered: OK, or anything else (Cancel, Escape, closing the box).
enum class ReportAnswer : std::uint8_t { Ok, Other };

class View {
public:
    // The whole text of a count field, UTF-8.
    virtual std::string Edit1Text() = 0;
    virtual std::string Edit2Text() = 0;

    // Turns the 1000 ms gradual-drawing timer on or off. Only called when it changes: on
    // means the first tick is a full interval away.
    virtual void SetTimerEnabled(bool enabled) = 0;

    // The picture has changed: show it again once the running event is handled.
    virtual void ShowPicture() = 0;

    // Shows the report, modal. The answer comes through Commands::ReportAnswered, either
    // before this returns (a blocking box) or later from an event (a page's dialog).
    virtual void ShowReport(const Report& report) = 0;

    // Ends the program at once with exit code 0.
    virtual void EndProgram() = 0;

    // Milliseconds since the system started, wrapping at 2^32: what Randomize seeds from.
    virtual std::uint32_t GetTickCount();

    // Memory for the picture's width x height pixels (row-major, no padding), when the front
    // end wants the picture painted straight into its own bitmap; empty to let the picture
    // own its pixels. Asked once, when the picture is created; must outlive Commands.
    virtual std::span<picture::Pixel> PictureMemory(std::int32_t width, std::int32_t height);

protected:
    ~View() = default;
};

} // namespace program
