// The window's keys and the picture's menu: which command a key or a menu item means, in
// which state, and running it.

#include "program/commands.h"

#include "program/keep.h"
#include "program/picture_menu.h"
#include "program/print.h"

namespace program {

namespace {

// Ctrl together with Alt is refused, which also keeps out AltGr, seen as Ctrl+Alt on Windows.
const PictureCommand* CommandOfChord(const KeyEvent& key) {
    if (key.Key != KeyName::Letter || !key.Ctrl || key.Alt) return nullptr;
    for (const PictureCommand& c : kPictureCommands)
        for (const Chord& chord : c.Chords)
            if (chord.Letter != 0 && chord.Letter == key.Letter && chord.Shift == key.Shift)
                return &c;
    return nullptr;
}

} // namespace

// Wraps TakeKey to record when the user last typed, the time that Interaction::Typing measures its
// pause from. A key taken as a command, or an Enter that ran a field's row, does not count as
// typing.
KeyAnswer Commands::KeyPressed(const KeyEvent& key) {
    const KeyAnswer answer = TakeKey(key);
    // A key left to a count field edits it: the user is typing.
    if (answer == KeyAnswer::NotTaken && key.Focus == FocusKind::TextField &&
        !key.FocusName.empty() && !Ended())
        interaction_.Typed(view_.GetTickCount());
    return answer;
}

KeyAnswer Commands::TakeKey(const KeyEvent& key) {
    const bool inField = key.Focus == FocusKind::TextField;
    // 1. A command's chord.
    if (const PictureCommand* command = CommandOfChord(key)) {
        // In a text field the chord stays with the platform's editing unless the command claims it
        // there.
        if (inField && !command->KeysInTextField) return KeyAnswer::NotTaken;
        if (command->Id == PictureCommandId::Copy && key.TextSelected) return KeyAnswer::NotTaken;
        // A repeat is Taken even when it runs nothing, so holding the key does not pass the chord
        // to the platform.
        if (!(key.Repeat && !command->Repeats)) Run(command->Id);
        return KeyAnswer::Taken;
    }
    // 2. The keyboard's way to the picture's menu.
    const bool menuKey = (key.Key == KeyName::Menu && !key.Ctrl && !key.Alt) ||
                         (key.Key == KeyName::F10 && key.Shift && !key.Ctrl && !key.Alt);
    if (menuKey) {
        if (inField) return KeyAnswer::NotTaken;
        // The repeat test must come first, since On changes the state as well as answering. The
        // key is swallowed even when the menu may not open.
        if (!key.Repeat && interaction_.On(Event::MenuAsked) == Step::ShowMenu)
            view_.ShowPictureMenu(Menu(kKeyboardMenuAt));
        return KeyAnswer::Taken;
    }
    // 3. Enter: a field's row, or the focused button.
    if (key.Key == KeyName::Enter && !key.Ctrl && !key.Alt && Opened() == Open::Nothing &&
        !key.FocusName.empty()) {
        for (const Control& c : kControls) {
            if (c.Name != key.FocusName) continue;
            if (c.Kind == ControlKind::Edit && EnterPressed(c.Name)) return KeyAnswer::Taken;
            if (c.Kind == ControlKind::Button && Click(c.Name)) return KeyAnswer::Taken;
        }
    }
    // 4. The platform's.
    return KeyAnswer::NotTaken;
}

// The flags follow the order of kPictureCommands and hold for the moment the menu opens; Run asks
// CanRun again.
PictureMenu Commands::Menu(std::optional<PicturePoint> at) const {
    std::array<bool, kPictureCommands.size()> enabled{};
    for (std::size_t i = 0; i < kPictureCommands.size(); ++i)
        enabled[i] = CanRun(kPictureCommands[i].Id);
    return MakePictureMenu(enabled, at);
}

bool Commands::PictureMenuRequested() {
    // On both checks and records the opening, so false means that no menu was shown.
    if (interaction_.On(Event::MenuAsked) != Step::ShowMenu) return false;
    // No position is given here, unlike the menu key's fixed one.
    view_.ShowPictureMenu(Menu(std::nullopt));
    return true;
}

void Commands::PictureMenuClosed(std::optional<PictureCommandId> chosen) {
    // Must come before Run, which refuses to start while anything is open. If no menu was open,
    // the choice is dropped too.
    if (interaction_.On(Event::MenuClosed) == Step::Ignore) return;
    if (chosen) Run(*chosen);
    ShowWaitingReport();
}

bool Commands::CanRun(PictureCommandId id) const noexcept {
    // Before a history exists, or once the program has ended, no command can run.
    if (Ended() || !history_) return false;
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
    // Covers chords, which can arrive while a dialog or an operation is still open.
    if (Opened() != Open::Nothing || !CanRun(id)) return;
    switch (id) {
    case PictureCommandId::Undo:
    case PictureCommandId::Redo:
        // The picture alone: the random source, P, the timer and the fields stay as they are.
        butterflyCount_ =
            id == PictureCommandId::Undo ? history_->Undo(Canvas()) : history_->Redo(Canvas());
        view_.ShowPicture();
        // Runs after butterflyCount_ has been replaced by the number the history returned.
        Describe();
        return;
    case PictureCommandId::Save:
        // On moves the state before the view is called, so an answer given inside the call already
        // meets the state its handler checks. With any other step the view is not asked. Copy and
        // print work the same way.
        if (interaction_.On(Event::SaveAsked) == Step::AskSavePath)
            view_.AskSavePath({std::string(DialogTitle(PictureCommandOf(id))), lastFolder_,
                               kSuggestedFileName, kPngTypeName, kPngExtension, kPngMimeType});
        return;
    case PictureCommandId::Copy:
        if (interaction_.On(Event::CopyAsked) == Step::CopyPicture) view_.CopyPicture();
        return;
    case PictureCommandId::Print:
        if (interaction_.On(Event::PrintAsked) == Step::PrintPicture) view_.PrintPicture(kPrintJob);
        return;
    }
}

} // namespace program
