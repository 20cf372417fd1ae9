/*
 * Pins the window's fixed layout: the stored table of controls, the button Enter clicks from a
 * field, the order a reader meets the controls in, their accessible names and the contrast of
 * their alternative colours. The tests read the constant kControls table or what is derived from
 * it and share no changing state, so they can run in any order. A deliberate change to a control
 * has to be made in the expected rows here too.
 */
#include "program/contrast.h"
#include "program/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using program::ControlKind;
using program::kControls;

// One expected control. A tabOrder of -1 marks one that Tab does not stop at, here the image and
// the labels.
struct Row {
    const char* name;
    ControlKind kind;
    std::int32_t left, top, width, height;
    const char* caption;
    // Blue is the high byte, so 0xFFFF00 is blue FF, green FF, red 00, which is aqua and not
    // yellow. 0xFF00FF reads as fuchsia either way round.
    std::uint32_t colour; // $00BBGGRR
    std::int32_t tabOrder;
};

// The stored layout, written out apart from the code under test.
TEST(Layout, HoldsTheStoredControlsInTheirOrder) {
    const Row rows[] = {
        {"Image1", ControlKind::Image, 15, 17, 518, 407, "", 0x000000, -1},
        {"Button1", ControlKind::Button, 704, 17, 128, 33, "Motýľ", 0xFF00FF, 0},
        {"Button2", ControlKind::Button, 704, 72, 128, 33, "Zmazať", 0xFF00FF, 1},
        {"Label1", ControlKind::Label, 560, 128, 174, 21, "Koľko chceš motýľov?", 0xFF00FF, -1},
        {"Label2", ControlKind::Label, 560, 168, 54, 21, "Chcem", 0xFF00FF, -1},
        {"Edit1", ControlKind::Edit, 635, 168, 56, 23, "", 0x000000, 2},
        {"Button3", ControlKind::Button, 704, 160, 128, 33, "motýľov", 0x000000, 3},
        {"Button4", ControlKind::Button, 704, 264, 128, 33, "motýľov postupne", 0x000000, 4},
        {"Edit2", ControlKind::Edit, 635, 263, 56, 23, "", 0x000000, 5},
        {"Label3", ControlKind::Label, 560, 232, 252, 21, "Koľko chceš motýľov postupne?", 0xFFFF00,
         -1},
        {"Label4", ControlKind::Label, 560, 265, 54, 21, "Chcem", 0xFFFF00, -1},
    };
    // Has to stop the test on a mismatch, because the loop indexes kControls by the rows' count.
    ASSERT_EQ(kControls.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const program::Control& c = kControls[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(c.Name, r.name);
        EXPECT_EQ(c.Kind, r.kind);
        EXPECT_EQ(c.Left, r.left);
        EXPECT_EQ(c.Top, r.top);
        EXPECT_EQ(c.Width, r.width);
        EXPECT_EQ(c.Height, r.height);
        EXPECT_EQ(c.Caption, r.caption);
        EXPECT_EQ(static_cast<std::uint32_t>(c.Color), r.colour);
        EXPECT_EQ(c.TabOrder, r.tabOrder);
        // Index 5 is Edit1's row, so a control inserted before it in the table moves this number
        // as well.
        EXPECT_EQ(c.NumbersOnly, i == 5) << "only Edit1 takes digits alone";
    }
    EXPECT_EQ(program::kWindowCaption, "Form1");
    EXPECT_EQ(program::kWindowLeft, 398);
    EXPECT_EQ(program::kWindowTop, 229);
    EXPECT_EQ(program::kClientWidth, 852);
    EXPECT_EQ(program::kClientHeight, 524);
    EXPECT_EQ(program::kButtonFontHeight, 13);
    EXPECT_EQ(program::kLabelFontHeight, 16);
}

TEST(Layout, EnterInACountFieldClicksItsRowsButton) {
    for (const program::Control& c : kControls) {
        SCOPED_TRACE(std::string(c.Name));
        const char* expected = c.Name == "Edit1" ? "Button3" : c.Name == "Edit2" ? "Button4" : "";
        EXPECT_EQ(c.EnterClicks, expected);
    }
}

// Turns a list of control pointers into names, so that a failed comparison prints which controls
// are out of place instead of addresses.
std::vector<std::string> Names(const auto& controls) {
    std::vector<std::string> names;
    for (const program::Control* c : controls)
        names.emplace_back(c->Name);
    return names;
}

// Each row's question first, each field right after the label that names it, and the
// focusable controls still in tab order.
TEST(Layout, ReadsRowByRowWithEachLabelBeforeItsField) {
    // This order differs from the stored one: Label3 is stored after Edit2, but here it comes
    // before Button4, and Label4 comes before Edit2.
    const auto order = program::ControlsInReadingOrder();
    EXPECT_EQ(Names(order),
              (std::vector<std::string>{"Image1", "Button1", "Button2", "Label1", "Label2", "Edit1",
                                        "Button3", "Label3", "Button4", "Label4", "Edit2"}));
    // Starting at -1 makes the first focusable control have tab order 0. The six that follow the
    // rule run 0 to 5 without a gap or a repeat, from Button1 to Edit2.
    std::int32_t lastTab = -1;
    for (const program::Control* c : order) {
        if (c->TabOrder < 0) continue;
        EXPECT_EQ(c->TabOrder, lastTab + 1) << c->Name;
        lastTab = c->TabOrder;
    }
}

TEST(Layout, NamesEveryControlInSlovakAndTellsTheTwoChcemApart) {
    for (const program::Control& c : kControls) {
        SCOPED_TRACE(std::string(c.Name));
        EXPECT_FALSE(c.AccessibleName.empty());
        // The picture's description is what it shows (PictureDescription).
        EXPECT_EQ(c.AccessibleDescription.empty(), c.Kind == ControlKind::Image);
        // A visible caption has to be the accessible name as well, so Label2 and Label4 are both
        // called "Chcem" and only their descriptions can tell them apart.
        if (!c.Caption.empty()) {
            EXPECT_EQ(c.AccessibleName, c.Caption);
        }
    }
    EXPECT_EQ(program::ControlNamed("Image1").AccessibleName, "Obrázok");
    EXPECT_EQ(program::ControlNamed("Edit1").AccessibleName, "Koľko motýľov");
    EXPECT_EQ(program::ControlNamed("Edit2").AccessibleName, "Koľko motýľov postupne");
    const auto& label2 = program::ControlNamed("Label2");
    const auto& label4 = program::ControlNamed("Label4");
    EXPECT_EQ(label2.AccessibleName, label4.AccessibleName);
    EXPECT_NE(label2.AccessibleDescription, label4.AccessibleDescription);
    EXPECT_FALSE(label2.AccessibleDescription.empty());
}

TEST(Layout, ContrastColoursMeetWcagAaOnAnyLightWindow) {
    for (const program::Control& c : kControls) {
        SCOPED_TRACE(std::string(c.Name));
        // The windows are greys, whose three bytes are equal, so byte order plays no part. For a
        // dark text colour the darkest window, 0xE0E0E0, is the hardest to pass; 4.5 is the WCAG
        // AA ratio for normal text.
        for (const std::uint32_t window : {0xFFFFFFu, 0xF0F0F0u, 0xEFEFEFu, 0xE0E0E0u})
            EXPECT_GE(program::ContrastRatio(c.ContrastColor, picture::TColor{window}), 4.5)
                << std::hex << window;
    }
    // The design's own colours stay the default: fuchsia and aqua measure below it.
    EXPECT_LT(program::ContrastRatio(program::clFuchsia, picture::TColor{0xF0F0F0}), 4.5);
    // By the WCAG formula aqua reaches only about 1.1 to 1 on this grey, and fuchsia about 2.75 to
    // 1.
    EXPECT_LT(program::ContrastRatio(program::clAqua, picture::TColor{0xF0F0F0}), 4.5);
}

} // namespace
