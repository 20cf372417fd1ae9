// The picture's commands' table as menus and dialogs show it.

#include "program/picture_commands.h"
#include "program/picture_menu.h"

namespace program {

std::string CaptionWithAccessKey(const PictureCommand& command) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    std::string out;
    bool marked = false;
    for (const char c : command.Caption) {
        if (c == '&') out += '&';
        if (!marked && upper(c) == upper(command.AccessKey)) {
            out += '&';
            marked = true;
        }
        out += c;
    }
    return out;
}

std::string_view DialogTitle(const PictureCommand& command) {
    std::string_view title = command.Caption;
    if (title.ends_with("…")) title.remove_suffix(std::string_view("…").size());
    return title;
}

PictureMenu MakePictureMenu(const std::array<bool, kPictureCommands.size()>& enabled,
                            std::optional<PicturePoint> at) {
    PictureMenu menu;
    menu.At = at;
    for (std::size_t i = 0; i < kPictureCommands.size(); ++i) {
        const PictureCommand& c = kPictureCommands[i];
        if (i > 0 && c.Group != kPictureCommands[i - 1].Group)
            menu.Entries.push_back({.Separator = true});
        menu.Entries.push_back({.Id = c.Id,
                                .Text = CaptionWithAccessKey(c),
                                .Shortcut = c.Shortcut,
                                .Enabled = enabled[i]});
    }
    return menu;
}

} // namespace program
