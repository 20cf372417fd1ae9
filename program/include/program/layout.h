#pragma once
// The window's stored layout: every control with its place, caption, font, colours, keys and
// what a screen reader says of it. Every front end builds its window from this table.
// Positions are client coordinates in pixels at 96 dpi.

#include "picture/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace program {

enum class ControlKind : std::uint8_t { Image, Button, Label, Edit };

// The two caption fonts, both bold: buttons 13 pixels high, labels 16; edit fields use the
// window's default font.
enum class CaptionFont : std::uint8_t { Default, Button, Label };

inline constexpr picture::TColor clFuchsia{0xFF00FF};
inline constexpr picture::TColor clAqua{0xFFFF00};
inline constexpr picture::TColor clWindowText{0x000000}; // the default: black
// Darker forms of the two caption colours, for users who ask for more contrast: at least
// 4.5 : 1 against any window colour from white down to 0xE0E0E0.
inline constexpr picture::TColor clContrastFuchsia{0x8B008B};
inline constexpr picture::TColor clContrastAqua{0x6B6B00};

struct Control {
    std::string_view Name;
    ControlKind Kind;
    std::int32_t Left, Top, Width, Height;
    std::string_view Caption; // UTF-8
    CaptionFont Font;
    picture::TColor Color;
    // The caption's colour when the user asks for more contrast.
    picture::TColor ContrastColor;
    std::int32_t TabOrder; // -1: not a tab stop
    bool NumbersOnly;
    // The control whose click Enter in this one gives ("" for none).
    std::string_view EnterClicks;
    // Where a screen reader reads it: each row's question, then the row. A label comes right
    // before the field it names, so a toolkit that names a field after the text before it
    // gets it right.
    std::int32_t ReadingOrder;
    // What a screen reader says, in the window's language (Slovak). The picture's
    // description changes with it: see PictureDescription.
    std::string_view AccessibleName;
    std::string_view AccessibleDescription;
};

inline constexpr std::string_view kWindowCaption = "Form1";
inline constexpr std::int32_t kWindowLeft = 398, kWindowTop = 229;
inline constexpr std::int32_t kClientWidth = 852, kClientHeight = 524;

// Character heights in pixels of the two caption fonts.
inline constexpr std::int32_t kButtonFontHeight = 13, kLabelFontHeight = 16;
// The captions' faces, best first: the design's face is not free, so a free sans serif of
// close metrics with every Slovak letter stands in for it.
inline constexpr std::array<std::string_view, 2> kCaptionFontFaces{"Liberation Sans", "Carlito"};

// In the stored order, which is also the order of creation.
inline constexpr std::array<Control, 11> kControls{{
    {"Image1", ControlKind::Image, 15, 17, 518, 407, "", CaptionFont::Default, clWindowText,
     clWindowText, -1, false, "", 0, "Obrázok", ""},
    {"Button1", ControlKind::Button, 704, 17, 128, 33, "Motýľ", CaptionFont::Button, clFuchsia,
     clContrastFuchsia, 0, false, "", 1, "Motýľ", "Nakreslí jedného motýľa"},
    {"Button2", ControlKind::Button, 704, 72, 128, 33, "Zmazať", CaptionFont::Button, clFuchsia,
     clContrastFuchsia, 1, false, "", 2, "Zmazať", "Vybieli celý obrázok"},
    {"Label1", ControlKind::Label, 560, 128, 174, 21, "Koľko chceš motýľov?", CaptionFont::Label,
     clFuchsia, clContrastFuchsia, -1, false, "", 3, "Koľko chceš motýľov?",
     "Otázka k riadku, ktorý nakreslí motýle naraz"},
    {"Label2", ControlKind::Label, 560, 168, 54, 21, "Chcem", CaptionFont::Label, clFuchsia,
     clContrastFuchsia, -1, false, "", 4, "Chcem", "Začiatok vety „Chcem … motýľov“ naraz"},
    {"Edit1", ControlKind::Edit, 635, 168, 56, 23, "", CaptionFont::Default, clWindowText,
     clWindowText, 2, true, "Button3", 5, "Koľko motýľov",
     "Počet motýľov, ktoré sa nakreslia naraz; len číslice"},
    {"Button3", ControlKind::Button, 704, 160, 128, 33, "motýľov", CaptionFont::Button,
     clWindowText, clWindowText, 3, false, "", 6, "motýľov",
     "Nakreslí naraz toľko motýľov, koľko je v poli vľavo"},
    {"Button4", ControlKind::Button, 704, 264, 128, 33, "motýľov postupne", CaptionFont::Button,
     clWindowText, clWindowText, 4, false, "", 8, "motýľov postupne",
     "Kreslí jedného motýľa za sekundu, kým ich nebude toľko, koľko je v poli vľavo"},
    {"Edit2", ControlKind::Edit, 635, 263, 56, 23, "", CaptionFont::Default, clWindowText,
     clWindowText, 5, false, "Button4", 10, "Koľko motýľov postupne",
     "Počet motýľov, pri ktorom sa postupné kreslenie zastaví"},
    {"Label3", ControlKind::Label, 560, 232, 252, 21, "Koľko chceš motýľov postupne?",
     CaptionFont::Label, clAqua, clContrastAqua, -1, false, "", 7, "Koľko chceš motýľov postupne?",
     "Otázka k riadku, ktorý kreslí motýle postupne"},
    {"Label4", ControlKind::Label, 560, 265, 54, 21, "Chcem", CaptionFont::Label, clAqua,
     clContrastAqua, -1, false, "", 9, "Chcem", "Začiatok vety „Chcem … motýľov postupne“"},
}};

// The control named `name`; the name must be in the table.
constexpr const Control& ControlNamed(std::string_view name) {
    for (const Control& c : kControls)
        if (c.Name == name) return c;
    throw "no such control"; // not a constant expression: a wrong name fails to compile
}

// The controls in reading order.
constexpr std::array<const Control*, kControls.size()> ControlsInReadingOrder() {
    std::array<const Control*, kControls.size()> order{};
    for (const Control& c : kControls)
        order[static_cast<std::size_t>(c.ReadingOrder)] = &c;
    return order;
}

// The tab stops come in tab order within the reading order, so a toolkit whose tab order is
// its window or markup order gets both from the one order.
constexpr bool TabStopsFollowReadingOrder() {
    std::int32_t last = -1;
    for (const Control* c : ControlsInReadingOrder()) {
        if (c->TabOrder < 0) continue;
        if (c->TabOrder != last + 1) return false;
        last = c->TabOrder;
    }
    return true;
}
static_assert(TabStopsFollowReadingOrder());

} // namespace program
