// The picture's own commands through a recording view: what every key means in every state,
// the menu's items and their states, and what follows each answer of a save, copy or print.

#include "recording_view.h"

#include "program/commands.h"
#include "program/picture_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using program::Commands;
using program::FailureReason;
using program::FocusKind;
using program::KeyAnswer;
using program::KeyEvent;
using program::KeyName;
using program::Outcome;
using program::PictureCommandId;
using program::ReportAnswer;

// The table as the menus and the page show it, written out apart from the code under test.
TEST(PictureCommandTable, HoldsEveryCommandInMenuOrderWithItsKeys) {
    // The two caption columns differ only by the "&" before the access key, so a row shows both
    // the plain text and the text a menu gets.
    const struct {
        PictureCommandId id;
        const char* caption;
        const char* withAccessKey;
        const char* shortcut;
    } rows[] = {
        {PictureCommandId::Undo, "Späť", "&Späť", "Ctrl+Z"},
        {PictureCommandId::Redo, "Znova", "&Znova", "Ctrl+Y"},
        {PictureCommandId::Save, "Uložiť obrázok…", "&Uložiť obrázok…", "Ctrl+S"},
        {PictureCommandId::Copy, "Kopírovať obrázok", "&Kopírovať obrázok", "Ctrl+C"},
        {PictureCommandId::Print, "Vytlačiť obrázok…", "&Vytlačiť obrázok…", "Ctrl+P"},
    };
    // Stops the test before the loop could index kPictureCommands past its end.
    ASSERT_EQ(program::kPictureCommands.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const program::PictureCommand& c = program::kPictureCommands[i];
        SCOPED_TRACE(rows[i].caption);
        EXPECT_EQ(c.Id, rows[i].id);
        EXPECT_EQ(c.Caption, rows[i].caption);
        EXPECT_EQ(program::CaptionWithAccessKey(c), rows[i].withAccessKey);
        EXPECT_EQ(c.Shortcut, rows[i].shortcut);
    }
    // The title drops the ellipsis of the caption: "Uložiť obrázok…" becomes "Uložiť obrázok".
    EXPECT_EQ(program::DialogTitle(program::PictureCommandOf(PictureCommandId::Save)),
              "Uložiť obrázok");
    EXPECT_EQ(program::kKeyboardMenuAt, (program::PicturePoint{0, 0}));
}

TEST(PictureCommandTable, MarksTheAccessKeyOnceAndDoublesAnAmpersand) {
    // The access key is a small 'r' while the caption starts with a capital one, so the match must
    // ignore case and stop at the first hit, leaving "roll" unmarked. The caption's own "&" is
    // doubled because a single one would mark the next character as an access key.
    const program::PictureCommand c{
        PictureCommandId::Save, "Rock & roll", 'r', "", {}, true, false, 0};
    EXPECT_EQ(program::CaptionWithAccessKey(c), "&Rock && roll");
}

// The states a key can find the program in.
enum class State {
    Idle,
    WithUndoAndRedo,
    MenuOpen,
    ReportOpen,
    MessageOpen,
    SaveDialogOpen,
    Ended
};

const char* Name(State s) {
    switch (s) {
    case State::Idle:
        return "idle";
    case State::WithUndoAndRedo:
        return "with undo and redo";
    case State::MenuOpen:
        return "menu open";
    case State::ReportOpen:
        return "report open";
    case State::MessageOpen:
        return "message open";
    case State::SaveDialogOpen:
        return "save dialog open";
    case State::Ended:
        return "ended";
    }
    // The switch has no default, so a compiler can warn when a new state is left out. This line
    // serves only a value outside the enumeration.
    return "?";
}

// One row of the key table: the state to reach first, the key to send, the answer expected and the
// visible effect. Answer and effect are separate because a key can be taken and still do nothing.
struct KeyCase {
    const char* name;
    State state;
    KeyEvent key;
    KeyAnswer answer;
    // What it did: "" (nothing), "undo", "redo", "save", "copy", "print", "menu",
    // "Button1", "Button3", "Button4".
    std::string did;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of KeyCase. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name << " (" << Name(c.state) << ")";
}

// Builds a Ctrl+letter event with no focus unless one is given. The helpers below take an event by
// value, change one thing and return it, so they nest, as in WithShift(Ctrl('Z', kField,
// "Edit1")), and leave the shared constants as they are.
constexpr KeyEvent Ctrl(char letter, FocusKind focus = FocusKind::None, const char* name = "") {
    return {
        .Key = KeyName::Letter, .Letter = letter, .Ctrl = true, .Focus = focus, .FocusName = name};
}

constexpr KeyEvent WithShift(KeyEvent k) {
    k.Shift = true;
    return k;
}
// AltGr can arrive as Ctrl and Alt together, so Ctrl+Alt+C has to count as typing and not as the
// copy command.
constexpr KeyEvent WithAlt(KeyEvent k) {
    k.Alt = true;
    return k;
}
constexpr KeyEvent Repeating(KeyEvent k) {
    k.Repeat = true;
    return k;
}
constexpr KeyEvent Selected(KeyEvent k) {
    k.TextSelected = true;
    return k;
}

// The focus is on a button here, so the plain cases show that a focused button does not keep the
// picture's menu from opening. InField replaces that focus with a text field's.
constexpr KeyEvent kMenuKey{
    .Key = KeyName::Menu, .Focus = FocusKind::Button, .FocusName = "Button1"};
constexpr KeyEvent kShiftF10{.Key = KeyName::F10, .Shift = true};
constexpr KeyEvent InField(KeyEvent k, const char* name = "Edit2") {
    k.Focus = FocusKind::TextField;
    k.FocusName = name;
    return k;
}
constexpr KeyEvent Enter(FocusKind focus, const char* name) {
    return {.Key = KeyName::Enter, .Focus = focus, .FocusName = name};
}

const FocusKind kField = FocusKind::TextField, kButton = FocusKind::Button;

// Reads as rules by state. In Idle and with undo and redo, a text field keeps Ctrl+Z, Ctrl+Y and
// the menu keys for itself, and selected text keeps Ctrl+C. A held key is taken but runs nothing,
// except that undo repeats. While something is open or the program has ended, command keys are
// still taken, without effect, but Enter and Ctrl+C over selected text are not. Taken with an
// empty effect therefore differs from NotTaken: the first claims the key, the second leaves it to
// whatever has the focus.
const KeyCase kKeyCases[] = {
    {"Ctrl+S", State::Idle, Ctrl('S'), KeyAnswer::Taken, "save"},
    {"Ctrl+S in a field", State::Idle, Ctrl('S', kField, "Edit2"), KeyAnswer::Taken, "save"},
    {"Ctrl+C on a button", State::Idle, Ctrl('C', kButton, "Button1"), KeyAnswer::Taken, "copy"},
    {"Ctrl+C in a field with nothing selected", State::Idle, Ctrl('C', kField, "Edit1"),
     KeyAnswer::Taken, "copy"},
    {"Ctrl+C in a field with text selected", State::Idle, Selected(Ctrl('C', kField, "Edit1")),
     KeyAnswer::NotTaken, ""},
    {"Ctrl+C with page text selected", State::Idle, Selected(Ctrl('C')), KeyAnswer::NotTaken, ""},
    {"Ctrl+P", State::Idle, Ctrl('P'), KeyAnswer::Taken, "print"},
    {"Ctrl+P in a field", State::Idle, Ctrl('P', kField, "Edit1"), KeyAnswer::Taken, "print"},
    {"AltGr+C types a letter", State::Idle, WithAlt(Ctrl('C')), KeyAnswer::NotTaken, ""},
    {"Ctrl+Shift+S is no command", State::Idle, WithShift(Ctrl('S')), KeyAnswer::NotTaken, ""},
    {"Ctrl+S held down", State::Idle, Repeating(Ctrl('S')), KeyAnswer::Taken, ""},
    {"Ctrl+C held down", State::Idle, Repeating(Ctrl('C')), KeyAnswer::Taken, ""},
    {"Ctrl+Z with nothing to undo", State::Idle, Ctrl('Z'), KeyAnswer::Taken, ""},
    {"Menu key", State::Idle, kMenuKey, KeyAnswer::Taken, "menu"},
    {"Shift+F10", State::Idle, kShiftF10, KeyAnswer::Taken, "menu"},
    {"Menu key in a field", State::Idle, InField(kMenuKey), KeyAnswer::NotTaken, ""},
    {"Shift+F10 in a field", State::Idle, InField(kShiftF10), KeyAnswer::NotTaken, ""},
    {"F10 alone", State::Idle, {.Key = KeyName::F10}, KeyAnswer::NotTaken, ""},
    {"Menu key held down", State::Idle, Repeating(kMenuKey), KeyAnswer::Taken, ""},
    {"Enter in Edit1", State::Idle, Enter(kField, "Edit1"), KeyAnswer::Taken, "Button3"},
    {"Enter in Edit2", State::Idle, Enter(kField, "Edit2"), KeyAnswer::Taken, "Button4"},
    {"Enter on Motýľ", State::Idle, Enter(kButton, "Button1"), KeyAnswer::Taken, "Button1"},
    {"Enter on a button of no command", State::Idle, Enter(kButton, ""), KeyAnswer::NotTaken, ""},
    {"Ctrl+Enter on Motýľ",
     State::Idle,
     {.Key = KeyName::Enter, .Ctrl = true, .Focus = kButton, .FocusName = "Button1"},
     KeyAnswer::NotTaken,
     ""},
    {"a letter alone",
     State::Idle,
     {.Key = KeyName::Letter, .Letter = 'S'},
     KeyAnswer::NotTaken,
     ""},
    {"another key", State::Idle, {.Key = KeyName::Other, .Ctrl = true}, KeyAnswer::NotTaken, ""},

    {"Ctrl+Z", State::WithUndoAndRedo, Ctrl('Z'), KeyAnswer::Taken, "undo"},
    {"Ctrl+Z held down", State::WithUndoAndRedo, Repeating(Ctrl('Z')), KeyAnswer::Taken, "undo"},
    {"Ctrl+Z in a field", State::WithUndoAndRedo, Ctrl('Z', kField, "Edit2"), KeyAnswer::NotTaken,
     ""},
    {"Ctrl+Y", State::WithUndoAndRedo, Ctrl('Y'), KeyAnswer::Taken, "redo"},
    {"Ctrl+Shift+Z", State::WithUndoAndRedo, WithShift(Ctrl('Z')), KeyAnswer::Taken, "redo"},
    {"Ctrl+Y in a field", State::WithUndoAndRedo, Ctrl('Y', kField, "Edit1"), KeyAnswer::NotTaken,
     ""},
    {"Ctrl+Shift+Z in a field", State::WithUndoAndRedo, WithShift(Ctrl('Z', kField, "Edit1")),
     KeyAnswer::NotTaken, ""},

    {"Ctrl+S", State::MenuOpen, Ctrl('S'), KeyAnswer::Taken, ""},
    {"Menu key", State::MenuOpen, kMenuKey, KeyAnswer::Taken, ""},
    {"Enter", State::MenuOpen, Enter(kButton, "Button1"), KeyAnswer::NotTaken, ""},
    {"Ctrl+S", State::ReportOpen, Ctrl('S'), KeyAnswer::Taken, ""},
    {"Ctrl+C with text selected", State::ReportOpen, Selected(Ctrl('C')), KeyAnswer::NotTaken, ""},
    {"Enter", State::ReportOpen, Enter(kButton, "Button1"), KeyAnswer::NotTaken, ""},
    {"Ctrl+P", State::MessageOpen, Ctrl('P'), KeyAnswer::Taken, ""},
    {"Ctrl+S again", State::SaveDialogOpen, Ctrl('S'), KeyAnswer::Taken, ""},
    {"Ctrl+S", State::Ended, Ctrl('S'), KeyAnswer::Taken, ""},
    {"Ctrl+C", State::Ended, Ctrl('C'), KeyAnswer::Taken, ""},
    {"Menu key", State::Ended, kMenuKey, KeyAnswer::Taken, ""},
    {"Enter on Motýľ", State::Ended, Enter(kButton, "Button1"), KeyAnswer::NotTaken, ""},
};

// Holds one program wired to a recording view, with helpers that bring it to a state and tell what
// changed since. GoogleTest builds a new fixture for each test, so counts and lists in the view
// start afresh.
class PictureCommandsTest : public testing::Test {
protected:
    PictureCommandsTest() {
        // The view and the commands refer to each other. The commands got the view when they were
        // constructed, and the way back is set here, before FormCreate runs.
        view.commands = &commands;
        commands.FormCreate();
    }

    // Two butterflies, one of them undone: both undo and redo can run.
    void MakeUndoAndRedo() {
        commands.Button1Click();
        commands.Button1Click();
        // Undoing one of two steps leaves one on each side: one click can be undone and the other
        // redone. Another Button1Click afterwards would be a new step, so the undo has to come
        // last.
        commands.Run(PictureCommandId::Undo);
        ASSERT_TRUE(commands.CanRun(PictureCommandId::Undo));
        ASSERT_TRUE(commands.CanRun(PictureCommandId::Redo));
    }

    // Brings a fresh program to the state through its public calls and leaves it there, so
    // whatever it opened is still unanswered on return. Within the fixture this name hides the
    // free Enter that builds key events; the key table stands outside the class and uses that one.
    // The function returns nothing because the ASSERT macros need a void function.
    void Enter(State state) {
        switch (state) {
        case State::Idle:
            break;
        case State::WithUndoAndRedo:
            MakeUndoAndRedo();
            break;
        case State::MenuOpen:
            ASSERT_TRUE(commands.PictureMenuRequested());
            break;
        case State::ReportOpen:
            commands.Button3Click(); // an empty Edit1
            ASSERT_TRUE(commands.ReportOpen());
            break;
        case State::MessageOpen:
            commands.Run(PictureCommandId::Copy);
            // A failed copy is the shortest way to a message: it needs no path, and the message
            // stays open until MessageClosed.
            commands.PictureCopied(Outcome::Failed(FailureReason::Other));
            ASSERT_EQ(view.messages.size(), 1u);
            break;
        case State::SaveDialogOpen:
            commands.Run(PictureCommandId::Save);
            ASSERT_EQ(view.saveQuestions.size(), 1u);
            break;
        case State::Ended:
            // Has to be set before the click: the view then answers the report while it is being
            // opened, and the answer Other ends the program within Button3Click.
            view.answerAtOnce = ReportAnswer::Other;
            commands.Button3Click();
            ASSERT_TRUE(commands.Ended());
            break;
        }
    }

    // What the program did between two looks at it.
    struct Look {
        std::size_t saves, copies, prints, menus;
        std::uint64_t count;
        // Tells a new butterfly from a redone one, since both raise the count but only a new one
        // draws random numbers.
        std::uint32_t seed;
        // Stands for Button3. With Edit1 empty the click adds no butterflies, so reading the field
        // is the trace it leaves.
        int edit1Reads;
        bool timer;
    };
    // Takes plain numbers and not references, so a look keeps its values while the program goes
    // on.
    Look Now() const {
        return {
            view.saveQuestions.size(), static_cast<std::size_t>(view.copies),
            view.prints.size(),        view.menus.size(),
            commands.ButterflyCount(), static_cast<std::uint32_t>(commands.RandomSource().RandSeed),
            view.edit1Reads,           commands.TimerEnabled()};
    }
    // Names what happened between two looks in the words of KeyCase::did. Effects are tested one
    // by one and not as alternatives, so a key that did two things gives, say, "save, menu" and
    // fails a row that expects one.
    static std::string Did(const Look& a, const Look& b) {
        std::vector<std::string> did;
        if (b.saves > a.saves) did.push_back("save");
        if (b.copies > a.copies) did.push_back("copy");
        if (b.prints > a.prints) did.push_back("print");
        if (b.menus > a.menus) did.push_back("menu");
        if (b.edit1Reads > a.edit1Reads) did.push_back("Button3");
        // Button4 shows only as the timer going from off to on; with the timer already running,
        // another click would leave no trace here.
        if (b.timer && !a.timer) did.push_back("Button4");
        // Undo and redo take the count back or forth and leave the random source alone.
        if (b.count != a.count && b.seed == a.seed && b.edit1Reads == a.edit1Reads)
            did.push_back(b.count < a.count ? "undo" : "redo");
        // From count 0, Button1 gives count 1 and a changed seed. A redo from 1 to 2 leaves the
        // seed as it was, so it is caught by the test above. Requiring Edit1 unread keeps a
        // Button3 click that added one butterfly from passing as Button1.
        if (b.count == a.count + 1 && b.seed != a.seed && b.edit1Reads == a.edit1Reads)
            did.push_back("Button1");
        std::string out;
        for (const std::string& d : did)
            out += (out.empty() ? "" : ", ") + d;
        return out;
    }

    // Declared before the commands because they are constructed with it; members are built in this
    // order and destroyed in reverse.
    RecordingView view;
    Commands commands{view, "butterflies"};
};

class KeyTest : public PictureCommandsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, TakesTheKeyAndDoesWhatItMeansInThatState) {
    const KeyCase& c = GetParam();
    Enter(c.state);
    // Taken after Enter, so that the state's own steps do not count. In SaveDialogOpen one save
    // question is already recorded, and only a second one would read as "save".
    const Look before = Now();
    EXPECT_EQ(commands.KeyPressed(c.key), c.answer);
    EXPECT_EQ(Did(before, Now()), c.did);
}

// The tests get numbers for names here; the words in KeyCase::name appear through PrintTo when one
// fails.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTest, testing::ValuesIn(kKeyCases));

// The menu arrives finished: texts with their access keys, shortcuts, separators, states.
TEST_F(PictureCommandsTest, MenuShowsEveryCommandInOrderWithWhetherItCanRun) {
    using Entry = program::PictureMenu::Entry;
    // Builds an expected entry with the fields a command has and leaves Separator at its default,
    // so the separator row below is the one entry written out by itself.
    const auto item = [](PictureCommandId id, const char* text, const char* shortcut,
                         bool enabled) {
        return Entry{.Id = id, .Text = text, .Shortcut = shortcut, .Enabled = enabled};
    };
    ASSERT_TRUE(commands.PictureMenuRequested());
    ASSERT_EQ(view.menus.size(), 1u);
    // Compares whole entries, so order, separator, texts and states are checked at once. On a
    // fresh picture there is nothing to undo or redo, and those two entries are shown disabled
    // rather than left out.
    EXPECT_EQ(view.menus[0].Entries,
              (std::vector<Entry>{
                  item(PictureCommandId::Undo, "&Späť", "Ctrl+Z", false),
                  item(PictureCommandId::Redo, "&Znova", "Ctrl+Y", false), Entry{.Separator = true},
                  item(PictureCommandId::Save, "&Uložiť obrázok…", "Ctrl+S", true),
                  item(PictureCommandId::Copy, "&Kopírovať obrázok", "Ctrl+C", true),
                  item(PictureCommandId::Print, "&Vytlačiť obrázok…", "Ctrl+P", true)}));
    EXPECT_FALSE(view.menus[0].At) << "a menu the mouse opened opens at the pointer";
    commands.PictureMenuClosed(std::nullopt);

    // The first menu is closed by now, and it has to be, as a second one is refused while one is
    // open.
    MakeUndoAndRedo();
    EXPECT_EQ(commands.KeyPressed(kShiftF10), KeyAnswer::Taken);
    ASSERT_EQ(view.menus.size(), 2u);
    EXPECT_TRUE(view.menus[1].Entries[0].Enabled);
    EXPECT_TRUE(view.menus[1].Entries[1].Enabled);
    // A menu opened by key has no pointer to go by and gets the fixed point kKeyboardMenuAt. That
    // {0, 0} is a value that is set, unlike the empty one above.
    EXPECT_EQ(view.menus[1].At, (program::PicturePoint{0, 0}));
    EXPECT_FALSE(commands.PictureMenuRequested()) << "one menu at a time";
}

TEST_F(PictureCommandsTest, MenuChoiceRunsTheCommandAndADisabledOneNothing) {
    commands.PictureMenuRequested();
    // The disabled choice still closes the menu, which is why the next request can open a new one.
    commands.PictureMenuClosed(PictureCommandId::Undo); // nothing to undo
    commands.PictureMenuRequested();
    commands.PictureMenuClosed(PictureCommandId::Print);
    EXPECT_EQ(view.prints, std::vector<program::PrintJob>{program::kPrintJob});
    // Neither the refused undo nor the print adds a step to the history.
    EXPECT_EQ(commands.History().Steps(), 0u);
    // The print has not been answered yet and the menu is closed, so this choice belongs to
    // nothing and must not start a copy.
    commands.PictureMenuClosed(PictureCommandId::Copy); // no menu is open
    EXPECT_EQ(view.copies, 0);
}

TEST_F(PictureCommandsTest, SaveAsksWhereThenWritesThereAndStartsNextTimeInThatFolder) {
    commands.Run(PictureCommandId::Save);
    ASSERT_EQ(view.saveQuestions.size(), 1u);
    // A reference into the view's list, good only until another save question is added and may
    // move the elements. After the next save the test reads back() instead.
    const program::SaveQuestion& q = view.saveQuestions[0];
    EXPECT_EQ(q.Title, "Uložiť obrázok");
    EXPECT_EQ(q.StartFolder, "") << "the user's Pictures folder";
    EXPECT_EQ(q.FileName, "motýle.png");
    EXPECT_EQ(q.TypeName, "Obrázok PNG");
    EXPECT_EQ(q.Extension, "png");
    EXPECT_EQ(q.MimeType, "image/png");
    // Busy lasts from the question through the writing; the answer from PictureWritten ends it.
    EXPECT_TRUE(commands.Busy());

    commands.SavePathChosen("/home/žiak/Kresby/motýle.png");
    EXPECT_EQ(view.writes, std::vector<std::string>{"/home/žiak/Kresby/motýle.png"});
    commands.PictureWritten(Outcome::Done());
    EXPECT_FALSE(commands.Busy());
    EXPECT_TRUE(view.messages.empty());

    commands.Run(PictureCommandId::Save);
    // The folder is cut from the path just written: "/home/žiak/Kresby/motýle.png" gives
    // "/home/žiak/Kresby".
    EXPECT_EQ(view.saveQuestions.back().StartFolder, "/home/žiak/Kresby");
    commands.SavePathChosen(std::nullopt); // cancelled
    // Still the one write from before: cancelling asks the view for nothing and returns straight
    // to idle.
    EXPECT_EQ(view.writes.size(), 1u);
    EXPECT_FALSE(commands.Busy());

    // A path without a folder (a browser's file) keeps the folder last used.
    commands.Run(PictureCommandId::Save);
    // FolderOf gives an empty text for a bare name. Storing that would send the next dialog back
    // to the default folder.
    commands.SavePathChosen("motýle.png");
    commands.PictureWritten(Outcome::Done());
    commands.Run(PictureCommandId::Save);
    EXPECT_EQ(view.saveQuestions.back().StartFolder, "/home/žiak/Kresby");
}

TEST_F(PictureCommandsTest, SaveDialogThatCannotOpenSaysWhyAndWritesNothing) {
    // An answer counts only while its question is open, so one that comes unasked shows no
    // message.
    commands.SaveDialogFailed(Outcome::Failed(FailureReason::Other, "no dialog"));
    EXPECT_TRUE(view.messages.empty()) << "no save was asked for";

    commands.Run(PictureCommandId::Save);
    commands.SaveDialogFailed(Outcome::Failed(FailureReason::Other, "Class not registered"));
    EXPECT_TRUE(view.writes.empty());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].Text,
              "Obrázok sa nepodarilo uložiť.\n\nSystém hlási: Class not registered");
    // The failure has already replaced the dialog with a message, so a path arriving now finds no
    // save to continue.
    commands.SavePathChosen("/tmp/motýle.png");
    EXPECT_TRUE(view.writes.empty()) << "the dialog's late answer is ignored";
    commands.MessageClosed();
    EXPECT_FALSE(commands.Busy());
}

// One way for a command to end and the message it should lead to. Done and Cancelled both expect
// none.
struct FailureCase {
    PictureCommandId command;
    Outcome outcome;
    const char* message; // "" for none
};

// Names the command by its shortcut and the reason by its number, for example "Ctrl+S ending done
// for reason" and then the number, so a failing row can be found.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << program::PictureCommandOf(c.command).Shortcut << " ending "
        << (c.outcome.What == Outcome::Kind::Done        ? "done"
            : c.outcome.What == Outcome::Kind::Cancelled ? "cancelled"
                                                         : "failed")
        << " for reason " << static_cast<int>(c.outcome.Reason);
}

class FailureTest : public PictureCommandsTest, public testing::WithParamInterface<FailureCase> {
protected:
    // Runs the command and answers it as a front end would. A save needs two answers, first the
    // path and then the result of writing, while copy and print need one.
    void Finish(const FailureCase& c) {
        commands.Run(c.command);
        switch (c.command) {
        case PictureCommandId::Save:
            commands.SavePathChosen("/tmp/motýle.png");
            commands.PictureWritten(c.outcome);
            break;
        case PictureCommandId::Copy:
            commands.PictureCopied(c.outcome);
            break;
        // Stands for Print, as the cases below hold only Save, Copy and Print.
        default:
            commands.PictureGivenToPrinter(c.outcome);
        }
    }
};

// A failure is told in Slovak, the common reasons in the program's words, any other in the
// system's; nothing else changes.
TEST_P(FailureTest, TellsTheUserWhyInAMessageOfItsOwn) {
    const FailureCase& c = GetParam();
    commands.Button1Click();
    // A copy and not a reference, since it is compared with the picture after the command. The
    // click before it makes sure there is something drawn that could be lost.
    const picture::TCanvas before = commands.Picture();
    Finish(c);
    if (*c.message == '\0') {
        EXPECT_TRUE(view.messages.empty());
    } else {
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].Caption, "Obrázok");
        EXPECT_EQ(view.messages[0].Text, c.message);
        EXPECT_TRUE(commands.Busy()) << "until the message is closed";
        commands.MessageClosed();
    }
    EXPECT_FALSE(commands.Busy());
    EXPECT_TRUE(commands.Picture() == before);
    // The one step is the butterfly drawn at the start; saving, copying and printing are not steps
    // that can be undone, whether they succeed or fail.
    EXPECT_EQ(commands.History().Steps(), 1u);
}

// The rows with a known reason expect the program's own words even when a system text is given:
// "EACCES" does not appear in the message. The system's text is quoted only for Other, and Other
// without one leaves the first sentence alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailureTest,
    testing::Values(
        FailureCase{PictureCommandId::Save, Outcome::Done(), ""},
        FailureCase{PictureCommandId::Save, Outcome::Failed(FailureReason::NoPermission, "EACCES"),
                    "Obrázok sa nepodarilo uložiť.\n\nNa toto miesto nemáte povolenie zapisovať."},
        FailureCase{PictureCommandId::Save, Outcome::Failed(FailureReason::DiskFull),
                    "Obrázok sa nepodarilo uložiť.\n\nNa disku už nie je miesto."},
        FailureCase{PictureCommandId::Save, Outcome::Failed(FailureReason::FolderMissing),
                    "Obrázok sa nepodarilo uložiť.\n\nPriečinok neexistuje."},
        FailureCase{PictureCommandId::Save, Outcome::Failed(FailureReason::FileInUse),
                    "Obrázok sa nepodarilo uložiť.\n\nSúbor práve používa iný program."},
        FailureCase{PictureCommandId::Save, Outcome::Failed(FailureReason::NameNotAllowed),
                    "Obrázok sa nepodarilo uložiť.\n\nTakýto názov súboru nie je povolený."},
        FailureCase{PictureCommandId::Save,
                    Outcome::Failed(FailureReason::Other, "Input/output error"),
                    "Obrázok sa nepodarilo uložiť.\n\nSystém hlási: Input/output error"},
        FailureCase{PictureCommandId::Copy, Outcome::Failed(FailureReason::Other),
                    "Obrázok sa nepodarilo skopírovať do schránky."},
        FailureCase{PictureCommandId::Copy, Outcome::Done(), ""},
        FailureCase{PictureCommandId::Print, Outcome::Cancelled(), ""},
        FailureCase{PictureCommandId::Print, Outcome::Failed(FailureReason::NoPrinter),
                    "Obrázok sa nepodarilo vytlačiť.\n\nNie je nainštalovaná žiadna tlačiareň."},
        FailureCase{PictureCommandId::Print, Outcome::Failed(FailureReason::PrintServiceSilent),
                    "Obrázok sa nepodarilo vytlačiť.\n\nTlačová služba neodpovedá."},
        FailureCase{
            PictureCommandId::Print,
            Outcome::Failed(FailureReason::Other, "The printer is out of paper."),
            "Obrázok sa nepodarilo vytlačiť.\n\nSystém hlási: The printer is out of paper."}));

// A tick's report over a dialog or menu would let the window act behind it on some
// platforms: it waits for whatever is open to close, and the ticks go on meanwhile.
TEST_F(PictureCommandsTest, TickReportWaitsForTheOpenDialogOrMenuToClose) {
    // Starting the run does not report the bad target; a tick does, when it tries to convert it.
    // That lets the test open the dialog between the two.
    view.edit2 = "x";
    commands.Button4Click();

    commands.Run(PictureCommandId::Save);
    commands.Timer1Timer();
    commands.Timer1Timer();
    EXPECT_TRUE(view.reports.empty());
    EXPECT_EQ(commands.P(), 2);
    commands.SavePathChosen("/tmp/motýle.png");
    EXPECT_TRUE(view.reports.empty()) << "still writing";
    // The save passes from dialog to writing to message without being idle in between, so the
    // report has no gap to open in until MessageClosed.
    commands.PictureWritten(Outcome::Failed(FailureReason::DiskFull));
    EXPECT_TRUE(view.reports.empty()) << "the save's message is open";
    commands.MessageClosed();
    // Two ticks failed on "x" but one report opens, and it opens within MessageClosed, without
    // waiting for another tick.
    ASSERT_EQ(view.reports.size(), 1u);
    // The first 26 characters are exactly the sentence "x" is an invalid integer. with its quotes
    // and full stop; what follows it is not checked here.
    EXPECT_EQ(view.reports[0].Text.substr(0, 26), "\"x\" is an invalid integer.");
    commands.ReportAnswered(ReportAnswer::Ok);

    // A new text is needed because each failing text is reported once in a run, so "x" would give
    // no second report.
    view.edit2 = "y";
    commands.PictureMenuRequested();
    commands.Timer1Timer();
    EXPECT_EQ(view.reports.size(), 1u);
    commands.PictureMenuClosed(std::nullopt);
    // Closing the menu without a choice is enough to let the held report open, again without a
    // further tick.
    EXPECT_EQ(view.reports.size(), 2u);
    // Neither the reports nor the answer Ok stop the run.
    EXPECT_TRUE(commands.TimerEnabled());
}

} // namespace
