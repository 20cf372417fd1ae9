#include "image/picture_menu.h"

#include "platform/text.h"

#include "program/picture_commands.h"

#include <string>

namespace {

class PopupMenu {
public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu() {
        if (menu_) DestroyMenu(menu_);
    }
    HMENU Get() const noexcept { return menu_; }

private:
    HMENU menu_;
};

} // namespace

std::optional<program::PictureCommandId>
TrackPictureMenu(HWND owner, const program::PictureMenu& menu, POINT at) {
    const PopupMenu popup;
    if (!popup.Get()) return std::nullopt;
    int lastGroup = -1;
    for (std::size_t i = 0; i < menu.Items.size(); ++i) {
        const program::PictureCommand& command = program::PictureCommandOf(menu.Items[i].Id);
        if (lastGroup >= 0 && command.Group != lastGroup)
            AppendMenuW(popup.Get(), MF_SEPARATOR, 0, nullptr);
        lastGroup = command.Group;
        // The shortcut after a tab is shown right-aligned, as the system's menus show theirs.
        const std::wstring text = Utf8ToWide(program::CaptionWithAccessKey(command)) + L"\t" +
                                  Utf8ToWide(command.Shortcut);
        const UINT state = menu.Items[i].Enabled ? MF_ENABLED : MF_GRAYED;
        if (!AppendMenuW(popup.Get(), MF_STRING | state, i + 1, text.c_str())) return std::nullopt;
    }
    const auto chosen = static_cast<std::size_t>(TrackPopupMenuEx(
        popup.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y,
        owner, nullptr));
    if (chosen == 0 || chosen > menu.Items.size()) return std::nullopt;
    return menu.Items[chosen - 1].Id;
}
