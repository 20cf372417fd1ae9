#pragma once
// The words of a dialog's standard buttons in the window's language, for a toolkit whose own
// translation leaves them out. Each front end maps its toolkit's buttons to these roles.

#include <cstdint>
#include <string_view>

namespace program {

enum class DialogButton : std::uint8_t { Ok, Cancel, Save, Open, Close, Yes, No, Apply, Help };

// The button's word, UTF-8, without an access key mark.
constexpr std::string_view DialogButtonText(DialogButton button) {
    switch (button) {
    case DialogButton::Ok:
        return "OK";
    case DialogButton::Cancel:
        return "Zrušiť";
    case DialogButton::Save:
        return "Uložiť";
    case DialogButton::Open:
        return "Otvoriť";
    case DialogButton::Close:
        return "Zavrieť";
    case DialogButton::Yes:
        return "Áno";
    case DialogButton::No:
        return "Nie";
    case DialogButton::Apply:
        return "Použiť";
    case DialogButton::Help:
        return "Pomocník";
    }
    return {};
}

} // namespace program
