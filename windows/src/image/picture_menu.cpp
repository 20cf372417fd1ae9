/*
 * Shows a program-supplied menu as a native pop-up and turns the user's pick back into a command
 * id. Entries are appended in order under ids derived from their index, the call blocks while the
 * menu is open, and the returned id is mapped back to the entry. An RAII wrapper destroys the menu
 * on each way out.
 */
#include "image/picture_menu.h"

#include "platform/text.h"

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
    // Item ids are 1 + the entry's place: 0 is no choice.
    for (std::size_t i = 0; i < menu.Entries.size(); ++i) {
        const program::PictureMenu::Entry& entry = menu.Entries[i];
        if (entry.Separator) {
            AppendMenuW(popup.Get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The shortcut after a tab is shown right-aligned, as the system's menus show theirs.
        const std::wstring text = Utf8ToWide(entry.Text) + L"\t" + Utf8ToWide(entry.Shortcut);
        const UINT state = entry.Enabled ? MF_ENABLED : MF_GRAYED;
        if (!AppendMenuW(popup.Get(), MF_STRING | state, i + 1, text.c_str())) return std::nullopt;
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND to the
    // owner. Separators use up an index too: with item, separator, item, the last has id 3 and
    // maps to Entries[2].
    const auto chosen = static_cast<std::size_t>(TrackPopupMenuEx(
        popup.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y,
        owner, nullptr));
    if (chosen == 0 || chosen > menu.Entries.size() || menu.Entries[chosen - 1].Separator)
        return std::nullopt;
    return menu.Entries[chosen - 1].Id;
}
