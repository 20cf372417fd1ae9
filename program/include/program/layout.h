#pragma once
// The window's stored layout, for front ends that build their window in code. Positions are
// client coordinates in pixels at 96 dpi.

#include "picture/colour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace program {

enum class ControlKind : std::uint8_t { Image, Button, Label, Edit };

// The two caption fonts, both bold: buttons 13 pixels high, labels 16; edit fields use the
// window's default font.
enum class CaptionFont : std::uint8_t { Default, Button, Label };

inline constexpr picture::TColor clFuchsia = 0xFF00FF;
inline constexpr picture::TColor clAqua = 0xFFFF00;
inline constexpr picture::TColor clWindowText = 0x000000; // the default: black

struct Control {
    std::string_view Name;
    ControlKind Kind;
    std::int32_t Left, Top, Width, Height;
    std::string_view Caption; // UTF-8
    CaptionFont Font;
    picture::TColor Color;
    std::int32_t TabOrder; // -1: not a tab stop
    bool NumbersOnly;
};

inline constexpr std::string_view kWindowCaption = "Form1";
inline constexpr std::int32_t kWindowLeft = 398, kWindowTop = 229;
inline constexpr std::int32_t kClientWidth = 852, kClientHeight = 524;
// Character heights in pixels of the two caption fonts.
inline constexpr std::int32_t kButtonFontHeight = 13, kLabelFontHeight = 16;

// In the stored order, which is also the order of creation.
inline constexpr std::array<Control, 11> kControls{{
    {"Image1", ControlKind::Image, 15, 17, 518, 407, "", CaptionFont::Default, clWindowText, -1,
     false},
    {"Button1", ControlKind::Button, 704, 17, 128, 33, "Motýľ", CaptionFont::Button, clFuchsia, 0,
     false},
    {"Button2", ControlKind::Button, 704, 72, 128, 33, "Zmazať", CaptionFont::Button, clFuchsia, 1,
     false},
    {"Label1", ControlKind::Label, 560, 128, 174, 21, "Koľko chceš motýľov?", CaptionFont::Label,
     clFuchsia, -1, false},
    {"Label2", ControlKind::Label, 560, 168, 54, 21, "Chcem", CaptionFont::Label, clFuchsia, -1,
     false},
    {"Edit1", ControlKind::Edit, 635, 168, 56, 23, "", CaptionFont::Default, clWindowText, 2, true},
    {"Button3", ControlKind::Button, 704, 160, 128, 33, "motýľov", CaptionFont::Button,
     clWindowText, 3, false},
    {"Button4", ControlKind::Button, 704, 264, 128, 33, "motýľov postupne", CaptionFont::Button,
     clWindowText, 4, false},
    {"Edit2", ControlKind::Edit, 635, 263, 56, 23, "", CaptionFont::Default, clWindowText, 5,
     false},
    {"Label3", ControlKind::Label, 560, 232, 252, 21, "Koľko chceš motýľov postupne?",
     CaptionFont::Label, clAqua, -1, false},
    {"Label4", ControlKind::Label, 560, 265, 54, 21, "Chcem", CaptionFont::Label, clAqua, -1,
     false},
}};

} // namespace program
