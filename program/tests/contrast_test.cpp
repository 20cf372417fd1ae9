#include "program/contrast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using picture::TColor;
using program::ContrastPreference;

TEST(ContrastRatio, FollowsWcagsFormula) {
    EXPECT_DOUBLE_EQ(program::ContrastRatio(TColor{0x000000}, TColor{0xFFFFFF}), 21.0);
    EXPECT_DOUBLE_EQ(program::ContrastRatio(TColor{0x123456}, TColor{0x123456}), 1.0);
    // Order does not matter, and the top byte never reaches a pixel.
    EXPECT_DOUBLE_EQ(program::ContrastRatio(TColor{0xFFFFFF}, TColor{0x1000000}), 21.0);
    // Values WCAG's own tools give: fuchsia and aqua on the usual window grey.
    EXPECT_NEAR(program::ContrastRatio(TColor{0xFF00FF}, TColor{0xF0F0F0}), 2.75, 0.01);
    EXPECT_NEAR(program::ContrastRatio(TColor{0xFFFF00}, TColor{0xF0F0F0}), 1.10, 0.01);
    EXPECT_NEAR(program::ContrastRatio(TColor{0x767676}, TColor{0xFFFFFF}), 4.54, 0.01);
}

// Each caption's colour in each contrast setting, on a light and a dark background.
TEST(CaptionColour, TakesTheTablesColourItsContrastFormOrTheSystemsText) {
    const TColor light{0xF0F0F0}, dark{0x202020}, black{0x000000}, white{0xFFFFFF};
    const struct {
        const char* control;
        ContrastPreference preference;
        TColor background, systemText;
        std::uint32_t colour;
    } rows[] = {
        {"Label1", ContrastPreference::Normal, light, black, 0xFF00FF},
        {"Label3", ContrastPreference::Normal, light, black, 0xFFFF00},
        {"Button3", ContrastPreference::Normal, light, black, 0x000000},
        {"Button3", ContrastPreference::Normal, dark, white, 0xFFFFFF},
        {"Label1", ContrastPreference::More, light, black, 0x8B008B},
        {"Label3", ContrastPreference::More, light, black, 0x6B6B00},
        {"Button1", ContrastPreference::More, white, black, 0x8B008B},
        // On a dark window the design's own fuchsia reads well, the darker form does not.
        {"Label1", ContrastPreference::More, TColor{0x000000}, white, 0xFF00FF},
        // Neither aqua form reaches 4.5 : 1 on a middle grey: the system's text colour.
        {"Label3", ContrastPreference::More, TColor{0x808080}, white, 0xFFFFFF},
        {"Label1", ContrastPreference::Forced, light, TColor{0x00FFFF}, 0x00FFFF},
        {"Button4", ContrastPreference::Forced, dark, white, 0xFFFFFF},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.control) + " preference " +
                     std::to_string(static_cast<int>(r.preference)));
        EXPECT_EQ(static_cast<std::uint32_t>(program::CaptionColour(
                      program::ControlNamed(r.control), r.preference, r.background, r.systemText)),
                  r.colour);
    }
}

TEST(PictureFrame, ShowsInForcedColoursAndOnAWhiteWindow) {
    EXPECT_FALSE(program::PictureNeedsFrame(ContrastPreference::Normal, TColor{0xF0F0F0}));
    EXPECT_FALSE(program::PictureNeedsFrame(ContrastPreference::More, TColor{0x000000}));
    EXPECT_TRUE(program::PictureNeedsFrame(ContrastPreference::Normal, TColor{0xFFFFFF}));
    EXPECT_TRUE(program::PictureNeedsFrame(ContrastPreference::More, TColor{0x1FFFFFF}));
    EXPECT_TRUE(program::PictureNeedsFrame(ContrastPreference::Forced, TColor{0x000000}));
}

} // namespace
