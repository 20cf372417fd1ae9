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
    std::string_view Caption = {}; // UTF-8
    CaptionFont Font;
    picture::TColor Color;
    // The caption's colour when the user asks for more contrast.
    picture::TColor ContrastColor;
    std::int32_t TabOrder; // -1: not a tab stop
    bool NumbersOnly = false;
    // The control whose click Enter in this one gives ("" for none).
    std::string_view EnterClicks = {};
    // Where a screen reader reads it: each row's question, then the row. A label comes right
    // before the field it names, so a toolkit that names a field after the text before it
    // gets it right.
    std::int32_t ReadingOrder;
    // What a screen reader says, in the window's language (Slovak). The picture's
    // description changes with it: see PictureDescription.
    std::string_view AccessibleName;
    std::string_view AccessibleDescription = {};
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
// One row a control: name, place, caption with its colours, keys and order, what a screen
// reader says. clang-format would put every field on a line of its own.
// clang-format off
inline constexpr std::array<Control, 11> kControls{{
    {.Name = "Image1", .Kind = ControlKind::Image,
     .Left = 15, .Top = 17, .Width = 518, .Height = 407,
     .Font = CaptionFont::Default, .Color = clWindowText, .ContrastColor = clWindowText,
     .TabOrder = -1, .ReadingOrder = 0,
     .AccessibleName = "Obrázok"},
    {.Name = "Button1", .Kind = ControlKind::Button,
     .Left = 704, .Top = 17, .Width = 128, .Height = 33,
     .Caption = "Motýľ", .Font = CaptionFont::Button, .Color = clFuchsia, .ContrastColor = clContrastFuchsia,
     .TabOrder = 0, .ReadingOrder = 1,
     .AccessibleName = "Motýľ",
     .AccessibleDescription = "Nakreslí jedného motýľa"},
    {.Name = "Button2", .Kind = ControlKind::Button,
     .Left = 704, .Top = 72, .Width = 128, .Height = 33,
     .Caption = "Zmazať", .Font = CaptionFont::Button, .Color = clFuchsia, .ContrastColor = clContrastFuchsia,
     .TabOrder = 1, .ReadingOrder = 2,
     .AccessibleName = "Zmazať",
     .AccessibleDescription = "Vybieli celý obrázok"},
    {.Name = "Label1", .Kind = ControlKind::Label,
     .Left = 560, .Top = 128, .Width = 174, .Height = 21,
     .Caption = "Koľko chceš motýľov?", .Font = CaptionFont::Label, .Color = clFuchsia, .ContrastColor = clContrastFuchsia,
     .TabOrder = -1, .ReadingOrder = 3,
     .AccessibleName = "Koľko chceš motýľov?",
     .AccessibleDescription = "Otázka k riadku, ktorý nakreslí motýle naraz"},
    {.Name = "Label2", .Kind = ControlKind::Label,
     .Left = 560, .Top = 168, .Width = 54, .Height = 21,
     .Caption = "Chcem", .Font = CaptionFont::Label, .Color = clFuchsia, .ContrastColor = clContrastFuchsia,
     .TabOrder = -1, .ReadingOrder = 4,
     .AccessibleName = "Chcem",
     .AccessibleDescription = "Začiatok vety „Chcem … motýľov“ naraz"},
    {.Name = "Edit1", .Kind = ControlKind::Edit,
     .Left = 635, .Top = 168, .Width = 56, .Height = 23,
     .Font = CaptionFont::Default, .Color = clWindowText, .ContrastColor = clWindowText,
     .TabOrder = 2, .NumbersOnly = true, .EnterClicks = "Button3", .ReadingOrder = 5,
     .AccessibleName = "Koľko motýľov",
     .AccessibleDescription = "Počet motýľov, ktoré sa nakreslia naraz; len číslice"},
    {.Name = "Button3", .Kind = ControlKind::Button,
     .Left = 704, .Top = 160, .Width = 128, .Height = 33,
     .Caption = "motýľov", .Font = CaptionFont::Button, .Color = clWindowText, .ContrastColor = clWindowText,
     .TabOrder = 3, .ReadingOrder = 6,
     .AccessibleName = "motýľov",
     .AccessibleDescription = "Nakreslí naraz toľko motýľov, koľko je v poli vľavo"},
    {.Name = "Button4", .Kind = ControlKind::Button,
     .Left = 704, .Top = 264, .Width = 128, .Height = 33,
     .Caption = "motýľov postupne", .Font = CaptionFont::Button, .Color = clWindowText, .ContrastColor = clWindowText,
     .TabOrder = 4, .ReadingOrder = 8,
     .AccessibleName = "motýľov postupne",
     .AccessibleDescription = "Kreslí jedného motýľa za sekundu, kým ich nebude toľko, koľko je v poli vľavo"},
    {.Name = "Edit2", .Kind = ControlKind::Edit,
     .Left = 635, .Top = 263, .Width = 56, .Height = 23,
     .Font = CaptionFont::Default, .Color = clWindowText, .ContrastColor = clWindowText,
     .TabOrder = 5, .EnterClicks = "Button4", .ReadingOrder = 10,
     .AccessibleName = "Koľko motýľov postupne",
     .AccessibleDescription = "Počet motýľov, pri ktorom sa postupné kreslenie zastaví"},
    {.Name = "Label3", .Kind = ControlKind::Label,
     .Left = 560, .Top = 232, .Width = 252, .Height = 21,
     .Caption = "Koľko chceš motýľov postupne?", .Font = CaptionFont::Label, .Color = clAqua, .ContrastColor = clContrastAqua,
     .TabOrder = -1, .ReadingOrder = 7,
     .AccessibleName = "Koľko chceš motýľov postupne?",
     .AccessibleDescription = "Otázka k riadku, ktorý kreslí motýle postupne"},
    {.Name = "Label4", .Kind = ControlKind::Label,
     .Left = 560, .Top = 265, .Width = 54, .Height = 21,
     .Caption = "Chcem", .Font = CaptionFont::Label, .Color = clAqua, .ContrastColor = clContrastAqua,
     .TabOrder = -1, .ReadingOrder = 9,
     .AccessibleName = "Chcem",
     .AccessibleDescription = "Začiatok vety „Chcem … motýľov postupne“"},
}};
// clang-format on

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
