#include "caption_colour.h"

#include <gtest/gtest.h>

namespace {

// High contrast hands every caption to the system's colour; otherwise the design's colours
// stay and the default follows the system.
TEST(CaptionColour, DesignColoursUnlessHighContrast) {
    constexpr COLORREF kSystemText = 0x123456;
    struct {
        const char* name;
        bool highContrast;
        COLORREF shown;
    } const cases[] = {
        {"Button1", false, 0xFF00FF},    {"Button1", true, kSystemText},
        {"Label1", false, 0xFF00FF},     {"Label1", true, kSystemText},
        {"Label3", false, 0xFFFF00},     {"Label4", true, kSystemText},
        {"Button3", false, kSystemText}, {"Button4", true, kSystemText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.highContrast ? " in high contrast" : ""));
        EXPECT_EQ(CaptionColour(program::ControlNamed(c.name), c.highContrast, kSystemText),
                  c.shown);
    }
}

} // namespace
