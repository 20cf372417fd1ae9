// The picture's own commands: keys, the menu, undo and redo, and the requests that save,
// copy and print the picture.

#include "program/commands.h"

#include "program/keep.h"
#include "program/print.h"

#include <cassert>
#include <utility>

namespace program {

namespace {

// Shift must match the chord exactly, so one letter can serve two commands, with and without
// Shift. A chord whose Letter is 0 never matches.
const PictureCommand* CommandOfChord(const KeyEvent& key) {
    if (key.Key != KeyName::Letter || !key.Ctrl || key.Alt) return nullptr;
    for (const PictureCommand& c : kPictureCommands)
        for (const Chord& chord : c.Chords)
            if (chord.Letter != 0 && chord.Letter == key.Letter && chord.Shift == key.Shift)
                return &c;
    return nullptr;
}

} // namespace

// Marks the first character that equals AccessKey, ignoring case, and doubles an & already in the
// caption so that it is not read as a mark. The caption "Save" with the key 'v' gives "Sa&ve"; a
// key that does not occur leaves the caption unmarked.
std::string CaptionWithAccessKey(const PictureCommand& command) {
    // Folds ASCII letters only, so the bytes of accented UTF-8 letters pass through unchanged.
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
    // The ellipsis takes more than one byte in UTF-8, so its length comes from the literal.
    if (title.ends_with("…")) title.remove_suffix(std::string_view("…").size());
    return title;
}

// The first rule that recognises the key decides. Taken means that the platform must not act on
// the key, not that something ran: Run may still refuse the command.
KeyAnswer Commands::KeyPressed(const KeyEvent& key) {
    const bool inField = key.Focus == FocusKind::TextField;
    // 1. A command's chord.
    if (const PictureCommand* command = CommandOfChord(key)) {
        if (inField && !command->KeysInTextField) return KeyAnswer::NotTaken;
        // Selected text goes before the picture, so the chord is left for the platform to copy
        // that text.
        if (command->Id == PictureCommandId::Copy && key.TextSelected) return KeyAnswer::NotTaken;
        // A held key repeats only the commands that allow it; for the others the repeat is
        // swallowed without running anything.
        if (!(key.Repeat && !command->Repeats)) Run(command->Id);
        return KeyAnswer::Taken;
    }
    // 2. The keyboard's way to the picture's menu.
    const bool menuKey = (key.Key == KeyName::Menu && !key.Ctrl && !key.Alt) ||
                         (key.Key == KeyName::F10 && key.Shift && !key.Ctrl && !key.Alt);
    if (menuKey) {
        if (inField) return KeyAnswer::NotTaken;
        if (!key.Repeat && !Busy() && !ended_) {
            // Set before the view is called: if the menu closes inside that call,
            // PictureMenuClosed would otherwise ignore it and lose the choice.
            menuOpen_ = true;
            PictureMenu menu{};
            for (std::size_t i = 0; i < kPictureCommands.size(); ++i)
                menu.Items[i] = {kPictureCommands[i].Id, CanRun(kPictureCommands[i].Id)};
            menu.At = kKeyboardMenuAt;
            view_.ShowPictureMenu(menu);
        }
        return KeyAnswer::Taken;
    }
    // 3. Enter: a field's row, or the focused button.
    if (key.Key == KeyName::Enter && !key.Ctrl && !key.Alt && !Busy() && !ended_ &&
        !key.FocusName.empty()) {
        for (const Control& c : kControls) {
            if (c.Name != key.FocusName) continue;
            // An Enter that the handler does not accept goes on to the platform, as it does for
            // controls of other kinds.
            if (c.Kind == ControlKind::Edit && EnterPressed(c.Name)) return KeyAnswer::Taken;
            if (c.Kind == ControlKind::Button && Click(c.Name)) return KeyAnswer::Taken;
        }
    }
    // 4. The platform's.
    return KeyAnswer::NotTaken;
}

bool Commands::PictureMenuRequested() {
    if (Busy() || ended_) return false;
    menuOpen_ = true;
    PictureMenu menu{};
    for (std::size_t i = 0; i < kPictureCommands.size(); ++i)
        menu.Items[i] = {kPictureCommands[i].Id, CanRun(kPictureCommands[i].Id)};
    // At keeps its default here; only the keyboard route above sets a position.
    view_.ShowPictureMenu(menu);
    return true;
}

void Commands::PictureMenuClosed(std::optional<PictureCommandId> chosen) {
    if (!menuOpen_) return;
    menuOpen_ = false;
    // The choice may be empty, when the menu was left without picking anything.
    if (chosen) Run(*chosen);
    ShowHeldReport();
}

// Serves both to enable the menu's items and to guard Run. Undo and Redo depend on the history's
// state; the other commands need only that a history exists.
bool Commands::CanRun(PictureCommandId id) const noexcept {
    if (ended_ || !history_) return false;
    switch (id) {
    case PictureCommandId::Undo:
        return history_->CanUndo();
    case PictureCommandId::Redo:
        return history_->CanRedo();
    case PictureCommandId::Save:
    case PictureCommandId::Copy:
    case PictureCommandId::Print:
        return true;
    }
    return false;
}

void Commands::Run(PictureCommandId id) {
    // Asked again even for a menu choice, since the state may have changed while the menu was
    // open.
    if (Busy() || !CanRun(id)) return;
    switch (id) {
    case PictureCommandId::Undo:
    case PictureCommandId::Redo:
        // The picture alone: the random source, P, the timer and the fields stay as they are.
        butterflyCount_ =
            id == PictureCommandId::Undo ? history_->Undo(Canvas()) : history_->Redo(Canvas());
        // Comes after the history has changed the canvas and the count, so that the view and
        // Describe see the restored picture.
        view_.ShowPicture();
        Describe();
        return;
    case PictureCommandId::Save:
        // Set before the view is asked, here and for the other requests: an answer arriving inside
        // the call is dropped unless pending_ already names it.
        pending_ = Pending::SavePath;
        view_.AskSavePath({std::string(DialogTitle(PictureCommandOf(id))), lastFolder_,
                           kSuggestedFileName, kPngTypeName, kPngExtension, kPngMimeType});
        return;
    case PictureCommandId::Copy:
        pending_ = Pending::Copying;
        view_.CopyPicture();
        return;
    case PictureCommandId::Print:
        pending_ = Pending::Printing;
        view_.PrintPicture(kPrintJob);
        return;
    }
}

void Commands::SavePathChosen(std::optional<std::string> path) {
    // An answer that comes late or twice finds another state and is dropped.
    if (pending_ != Pending::SavePath) return;
    // An empty path counts as a cancelled dialog.
    if (!path || path->empty()) {
        pending_ = Pending::None;
        ShowHeldReport();
        return;
    }
    // Kept whether or not the file can be written: the user went there on purpose.
    if (std::string folder = FolderOf(*path); !folder.empty()) lastFolder_ = std::move(folder);
    pending_ = Pending::Writing;
    view_.WritePicturePng(*path);
}

void Commands::SaveDialogFailed(const Outcome& outcome) {
    if (pending_ != Pending::SavePath) return;
    // Told as a save that failed: nothing was written.
    pending_ = Pending::Writing;
    // Finished acts only on the operation in pending_, hence the move to Writing just before.
    Finished(Pending::Writing, outcome);
}

void Commands::PictureWritten(const Outcome& outcome) {
    Finished(Pending::Writing, outcome);
}

void Commands::PictureCopied(const Outcome& outcome) {
    Finished(Pending::Copying, outcome);
}

void Commands::PictureGivenToPrinter(const Outcome& outcome) {
    Finished(Pending::Printing, outcome);
}

// The common end of writing, copying and printing. An outcome for anything but the pending
// operation is ignored, such as a copy's result while printing is pending. After a failure the
// held report waits for MessageClosed; otherwise its turn comes at once.
void Commands::Finished(Pending what, const Outcome& outcome) {
    if (pending_ != what) return;
    pending_ = Pending::None;
    // Once the program has ended, a failure is no longer told.
    if (outcome.What == Outcome::Kind::Failed && !ended_) {
        const std::string text =
            what == Pending::Writing   ? SaveFailedMessage(outcome.Reason, outcome.SystemText)
            : what == Pending::Copying ? CopyFailedMessage(outcome.Reason, outcome.SystemText)
                                       : PrintFailedMessage(outcome.Reason, outcome.SystemText);
        ShowFailure(text);
        return;
    }
    ShowHeldReport();
}

void Commands::ShowFailure(std::string text) {
    // Set first, because a blocking box may report its closing before ShowMessage returns, and
    // MessageClosed would ignore that.
    messageOpen_ = true;
    view_.ShowMessage({std::string(kKeepFailedTitle), std::move(text)});
}

void Commands::MessageClosed() {
    if (!messageOpen_) return;
    messageOpen_ = false;
    ShowHeldReport();
}

} // namespace program
