/*
 * Leads two ways of asking, a key press and the context menu, to the same Save and Copy. TakeKey
 * and ContextMenu answer true for what they have dealt with and false for what should go on to its
 * usual handling. Save and Copy fetch the picture through current_ at the moment they need it, and
 * a KeepError from either ends in a message box instead of reaching the caller.
 */
#include "picture_menu.h"

#include "keep.h"
#include "save_dialog.h"
#include "text.h"

#include "program/keep.h"

#include <windowsx.h>

#include <cassert>
#include <optional>
#include <utility>

namespace {

// Starts at 1, since TrackPopupMenuEx returns 0 when the menu is dismissed without a choice.
enum MenuItem : UINT { kSaveItem = 1, kCopyItem = 2 };

class PopupMenu {
public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu() {
        if (menu_) DestroyMenu(menu_);
    }
    HMENU Get() const noexcept { return menu_; }
    // False as well when the menu itself could not be created, so callers need only check Add.
    bool Add(UINT id, const program::PictureCommand& command) {
        // The shortcut after a tab is shown right-aligned, as the system's menus show theirs.
        const std::wstring text =
            Utf8ToWide(command.Caption) + L"\t" + Utf8ToWide(command.Shortcut);
        return menu_ && AppendMenuW(menu_, MF_STRING, id, text.c_str());
    }

private:
    HMENU menu_;
};

// Asks the control itself: edit controls report DLGC_HASSETSEL in their dialog code, whatever
// their window class is called.
bool IsTextField(HWND window) {
    return (SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative. It tells the state as of the message being handled, not of this instant.
bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

// Without the closing separator: "C:\Pics\a.png" gives "C:\Pics", and a bare name gives an empty
// string.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

} // namespace

PictureKeeping::PictureKeeping(HWND owner, HWND picture,
                               std::function<const picture::TCanvas&()> current)
    : owner_(owner), picture_(picture), current_(std::move(current)) {
    assert(owner_ && picture_ && current_);
}

bool PictureKeeping::TakeKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.hwnd != owner_ && !IsChild(owner_, message.hwnd)) return false;
    // Alt must be up as well: AltGr arrives as Ctrl+Alt on many keyboard layouts and would
    // otherwise set off the shortcuts while typing.
    if (!Pressed(VK_CONTROL) || Pressed(VK_SHIFT) || Pressed(VK_MENU)) return false;
    // A key held down repeats: one save or copy per press.
    const bool repeat = (message.lParam & (1 << 30)) != 0;
    if (message.wParam == static_cast<WPARAM>(program::kSavePicture.Key)) {
        // A repeat is still taken, so the held key does not go on to the focused control.
        if (!repeat) Save();
        return true;
    }
    if (message.wParam == static_cast<WPARAM>(program::kCopyPicture.Key) &&
        !IsTextField(message.hwnd)) {
        if (!repeat) Copy();
        return true;
    }
    return false;
}

bool PictureKeeping::ContextMenu(HWND from, LPARAM where) {
    // From the keyboard the point is (-1, -1); the menu then opens at the picture's corner.
    const bool fromKeyboard = where == static_cast<LPARAM>(-1);
    if (!fromKeyboard && from != picture_) return false;
    // The GET_ macros keep the sign, which matters on monitors left of or above the primary one,
    // where screen coordinates are negative.
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (fromKeyboard) {
        RECT r;
        GetWindowRect(picture_, &r);
        at = {r.left, r.top};
    }
    PopupMenu menu;
    if (!menu.Add(kSaveItem, program::kSavePicture) || !menu.Add(kCopyItem, program::kCopyPicture))
        return false;
    // TPM_RETURNCMD hands the choice back as the result instead of posting WM_COMMAND to the
    // owner.
    const auto chosen = static_cast<UINT>(
        TrackPopupMenuEx(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                         at.x, at.y, owner_, nullptr));
    if (chosen == kSaveItem) Save();
    if (chosen == kCopyItem) Copy();
    return true;
}

void PictureKeeping::Save() {
    try {
        const std::optional<std::wstring> path = AskSavePath(owner_, lastFolder_);
        if (!path) return;
        // Remembered before writing, so the folder is offered again even when the save fails.
        lastFolder_ = FolderOf(*path);
        SavePng(*path, current_());
    } catch (const KeepError& e) {
        ShowFailure(program::SaveFailedMessage(e.Reason()));
    }
}

void PictureKeeping::Copy() {
    try {
        CopyPicture(owner_, current_());
    } catch (const KeepError& e) {
        ShowFailure(program::CopyFailedMessage(e.Reason()));
    }
}

void PictureKeeping::ShowFailure(const std::string& message) const {
    const std::wstring text = Utf8ToWide(message);
    const std::wstring title = Utf8ToWide(program::kKeepFailedTitle);
    MessageBoxW(owner_, text.c_str(), title.c_str(), MB_ICONERROR | MB_OK);
}
