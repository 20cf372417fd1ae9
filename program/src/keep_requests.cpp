// The answers to the save, copy and print requests, and the message a failure shows.

#include "program/commands.h"

#include "program/keep.h"

#include <utility>

namespace program {

void Commands::SavePathChosen(std::optional<std::string> path) {
    if (Opened() != Open::SaveDialog) return;
    if (!path || path->empty()) {
        interaction_.On(Event::PathCancelled);
        ShowWaitingReport();
        return;
    }
    // Kept whether or not the file can be written: the user went there on purpose.
    if (std::string folder = FolderOf(*path); !folder.empty()) lastFolder_ = std::move(folder);
    if (interaction_.On(Event::PathChosen) == Step::WritePicture) view_.WritePicturePng(*path);
}

void Commands::SaveDialogFailed(const Outcome& outcome) {
    Kept(Open::SaveDialog, outcome, &SaveFailedMessage);
}

void Commands::PictureWritten(const Outcome& outcome) {
    Kept(Open::Writing, outcome, &SaveFailedMessage);
}

void Commands::PictureCopied(const Outcome& outcome) {
    Kept(Open::Copying, outcome, &CopyFailedMessage);
}

void Commands::PictureGivenToPrinter(const Outcome& outcome) {
    Kept(Open::Printing, outcome, &PrintFailedMessage);
}

void Commands::Kept(Open what, const Outcome& outcome,
                    std::string (*failed)(FailureReason, std::string_view)) {
    if (Opened() != what) return;
    if (outcome.What == Outcome::Kind::Failed) {
        if (interaction_.On(Event::Failed) == Step::ShowMessage)
            view_.ShowMessage(
                {std::string(kKeepFailedTitle), failed(outcome.Reason, outcome.SystemText)});
        return;
    }
    // A save dialog is left by choosing a path or cancelling, never by a done outcome.
    if (what == Open::SaveDialog) return;
    interaction_.On(Event::Finished);
    ShowWaitingReport();
}

void Commands::MessageClosed() {
    if (interaction_.On(Event::MessageClosed) != Step::Ignore) ShowWaitingReport();
}

} // namespace program
