#pragma once
// Saving and copying the picture: the picture's context menu, Ctrl+S and Ctrl+C, and the
// messages when either fails. Reads the picture only: no command runs, the timer goes on.

#include "com_ptr.h"

#include "picture/canvas.h"

#include <windows.h>

#include <functional>
#include <string>

class PictureKeeping {
public:
    // `owner` is Form1 and `picture` its image control; `current` gives the picture to keep.
    // Joins the thread to a COM apartment for the object's life.
    PictureKeeping(HWND owner, HWND picture, std::function<const picture::TCanvas&()> current);
    PictureKeeping(const PictureKeeping&) = delete;
    PictureKeeping& operator=(const PictureKeeping&) = delete;

    // Takes Ctrl+S pressed anywhere in Form1, and Ctrl+C pressed outside its text fields (there
    // it copies their text, as always); true when the key was taken and acted on.
    bool TakeKey(const MSG& message);
    // WM_CONTEXTMENU reaching Form1: from the picture, or from the keyboard on any control
    // that has no menu of its own, shows the picture's menu and carries out the chosen item;
    // true when shown.
    bool ContextMenu(HWND from, LPARAM where);

    // Asks where, then writes the PNG there; a failure is shown in a box, a cancel does nothing.
    void Save();
    // Puts the picture on the clipboard; a failure is shown in a box.
    void Copy();

private:
    void ShowFailure(const std::string& message) const;

    ComApartment apartment_;
    HWND owner_;
    HWND picture_;
    std::function<const picture::TCanvas&()> current_;
    // Where the last save of this run went, offered next time.
    std::wstring lastFolder_;
};
