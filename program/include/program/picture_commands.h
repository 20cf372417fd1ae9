#pragma once
// The picture's own commands (undo, redo, save, copy, print) as one table, and the keys of
// the whole window as a front end hands them over. Which command a key means, in which
// state, is decided by Commands::KeyPressed from this table; a front end only describes the
// key and carries out what it is asked.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace program {

enum class PictureCommandId : std::uint8_t { Undo, Redo, Save, Copy, Print };

// A letter pressed with Ctrl (and Shift, when Shift is set) that runs a command.
struct Chord {
    char Letter; // 'A' ... 'Z'; 0 for no chord
    bool Shift;
};

struct PictureCommand {
    PictureCommandId Id;
    // The menu item, UTF-8; it ends in "…" when a dialog follows.
    std::string_view Caption;
    // The letter of the caption a menu underlines and takes as the item's access key
    // (compared without case).
    char AccessKey;
    // The first chord, as a menu shows it beside the caption.
    std::string_view Shortcut;
    std::array<Chord, 2> Chords;
    // Whether its keys act while a text field has the focus; if not, the field keeps them
    // for its own editing.
    bool KeysInTextField;
    // Whether a held key runs it again: never for a command that opens a dialog.
    bool Repeats;
    // Menu items are grouped; a separator stands between two groups.
    std::uint8_t Group;
};

// In menu order.
inline constexpr std::array<PictureCommand, 5> kPictureCommands{{
    {PictureCommandId::Undo, "Späť", 'S', "Ctrl+Z", {{{'Z', false}, {0, false}}}, false, true, 0},
    {PictureCommandId::Redo, "Znova", 'Z', "Ctrl+Y", {{{'Y', false}, {'Z', true}}}, false, true, 0},
    {PictureCommandId::Save,
     "Uložiť obrázok…",
     'U',
     "Ctrl+S",
     {{{'S', false}, {0, false}}},
     true,
     false,
     1},
    // Ctrl+C copies selected text wherever text is selected (see Commands::KeyPressed).
    {PictureCommandId::Copy,
     "Kopírovať obrázok",
     'K',
     "Ctrl+C",
     {{{'C', false}, {0, false}}},
     true,
     false,
     1},
    {PictureCommandId::Print,
     "Vytlačiť obrázok…",
     'V',
     "Ctrl+P",
     {{{'P', false}, {0, false}}},
     true,
     false,
     1},
}};

constexpr const PictureCommand& PictureCommandOf(PictureCommandId id) {
    for (const PictureCommand& c : kPictureCommands)
        if (c.Id == id) return c;
    throw "no such command"; // not a constant expression: a wrong id fails to compile
}

// The caption with "&" before its access key, the mark menus of Qt and Windows take ("&&"
// for a caption's own "&").
std::string CaptionWithAccessKey(const PictureCommand& command);

// The caption without the "…" that says a dialog follows: the dialog's title.
std::string_view DialogTitle(const PictureCommand& command);

// A point in picture pixels from the picture's top-left corner.
struct PicturePoint {
    std::int32_t X, Y;
    friend bool operator==(PicturePoint, PicturePoint) = default;
};

// Where the picture's menu opens when the keyboard opens it (the Menu key, Shift+F10): at
// the picture's top-left corner, on every front end.
inline constexpr PicturePoint kKeyboardMenuAt{0, 0};

// A finger held on the picture this long opens the picture's menu where it rests, as the
// right button does: a touch screen has no right button and often no keyboard.
inline constexpr std::int32_t kLongPressMilliseconds = 500;
// How far, in CSS pixels, a held finger may stray and still count as held still; one that
// strays farther scrolls or drags, and opens nothing.
inline constexpr std::int32_t kLongPressSlop = 10;

// Keys the program has a meaning for; every other key is Other.
enum class KeyName : std::uint8_t { Other, Letter, Enter, Menu, F10 };

// Where the keyboard focus is.
enum class FocusKind : std::uint8_t { None, Button, TextField };

// One key press as the front end saw it.
struct KeyEvent {
    KeyName Key = KeyName::Other;
    // For KeyName::Letter: the letter the key gives in the user's layout, 'A' ... 'Z'.
    char Letter = 0;
    // Ctrl stands for the platform's command key (Cmd on a Mac's browser).
    bool Ctrl = false, Shift = false, Alt = false;
    // The key is held down and repeating.
    bool Repeat = false;
    FocusKind Focus = FocusKind::None;
    // The layout's name of the focused control; empty when it is none of them.
    std::string_view FocusName = {};
    // Text is selected: in the focused field, or (on a page) anywhere on the page.
    bool TextSelected = false;
};

// Whether the program took the key (the front end then gives it to nothing else, so the
// platform's own action does not happen) or leaves it to the platform.
enum class KeyAnswer : std::uint8_t { NotTaken, Taken };

} // namespace program
