// What is open over the window, through the recording view: every state meets every event,
// and what a report the user did not ask for waits for.

#include "recording_view.h"

#include "program/commands.h"
#include "program/interaction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using program::Commands;
using program::Event;
using program::FailureReason;
using program::KeyAnswer;
using program::KeyEvent;
using program::KeyName;
using program::Open;
using program::Outcome;
using program::PictureCommandId;
using program::ReportAnswer;

const char* Name(Open o) {
    constexpr std::array names{"Nothing", "Menu",    "Report",   "Message", "SaveDialog",
                               "Writing", "Copying", "Printing", "Ended"};
    return names[static_cast<std::size_t>(o)];
}

const char* Name(Event e) {
    constexpr std::array names{"MenuAsked",     "MenuClosed",    "SaveAsked",  "PathChosen",
                               "PathCancelled", "CopyAsked",     "PrintAsked", "Finished",
                               "Failed",        "MessageClosed", "Reported",   "AnsweredOk",
                               "AnsweredOther"};
    return names[static_cast<std::size_t>(e)];
}

} // namespace

namespace program {
// How the table's cases read in a test's name and its failures.
void PrintTo(Open o, std::ostream* os) {
    *os << Name(o);
}
void PrintTo(Event e, std::ostream* os) {
    *os << Name(e);
}
} // namespace program

namespace {

constexpr std::array kStates{Open::Nothing, Open::Menu,       Open::Report,
                             Open::Message, Open::SaveDialog, Open::Writing,
                             Open::Copying, Open::Printing,   Open::Ended};
constexpr std::array kEvents{Event::MenuAsked,     Event::MenuClosed,    Event::SaveAsked,
                             Event::PathChosen,    Event::PathCancelled, Event::CopyAsked,
                             Event::PrintAsked,    Event::Finished,      Event::Failed,
                             Event::MessageClosed, Event::Reported,      Event::AnsweredOk,
                             Event::AnsweredOther};

// Every move there is, written out apart from the program's table; any other event leaves
// the state as it is and asks the view for nothing.
struct Move {
    Open from;
    Event on;
    Open to;
    std::vector<std::string> asked; // the view's requests, in order
};
const std::vector<Move> kMoves = {
    {Open::Nothing, Event::MenuAsked, Open::Menu, {"ShowPictureMenu"}},
    {Open::Nothing, Event::SaveAsked, Open::SaveDialog, {"AskSavePath"}},
    {Open::Nothing, Event::CopyAsked, Open::Copying, {"CopyPicture"}},
    {Open::Nothing, Event::PrintAsked, Open::Printing, {"PrintPicture"}},
    {Open::Nothing, Event::Reported, Open::Report, {"ShowReport"}},
    {Open::Menu, Event::MenuClosed, Open::Nothing, {}},
    {Open::Menu, Event::Reported, Open::Menu, {}},
    {Open::Report, Event::AnsweredOk, Open::Nothing, {}},
    {Open::Report, Event::AnsweredOther, Open::Ended, {"EndProgram"}},
    {Open::Report, Event::Reported, Open::Report, {}},
    {Open::Message, Event::MessageClosed, Open::Nothing, {}},
    {Open::Message, Event::Reported, Open::Message, {}},
    {Open::SaveDialog, Event::PathChosen, Open::Writing, {"WritePicturePng"}},
    {Open::SaveDialog, Event::PathCancelled, Open::Nothing, {}},
    {Open::SaveDialog, Event::Failed, Open::Message, {"ShowMessage"}},
    {Open::SaveDialog, Event::Reported, Open::SaveDialog, {}},
    {Open::Writing, Event::Finished, Open::Nothing, {}},
    {Open::Writing, Event::Failed, Open::Message, {"ShowMessage"}},
    {Open::Writing, Event::Reported, Open::Writing, {}},
    {Open::Copying, Event::Finished, Open::Nothing, {}},
    {Open::Copying, Event::Failed, Open::Message, {"ShowMessage"}},
    {Open::Copying, Event::Reported, Open::Copying, {}},
    {Open::Printing, Event::Finished, Open::Nothing, {}},
    {Open::Printing, Event::Failed, Open::Message, {"ShowMessage"}},
    {Open::Printing, Event::Reported, Open::Printing, {}},
};

class InteractionTest : public testing::Test {
protected:
    InteractionTest() {
        view.commands = &commands;
        commands.FormCreate();
    }

    // Brings the program to `state` the way a user would.
    void Reach(Open state) {
        switch (state) {
        case Open::Nothing:
            break;
        case Open::Menu:
            commands.PictureMenuRequested();
            break;
        case Open::Report:
            commands.Button3Click(); // an empty Edit1
            break;
        case Open::Message:
            commands.Run(PictureCommandId::Copy);
            commands.PictureCopied(Outcome::Failed(FailureReason::DiskFull));
            break;
        case Open::SaveDialog:
            commands.Run(PictureCommandId::Save);
            break;
        case Open::Writing:
            commands.Run(PictureCommandId::Save);
            commands.SavePathChosen("/home/žiak/motýle.png");
            break;
        case Open::Copying:
            commands.Run(PictureCommandId::Copy);
            break;
        case Open::Printing:
            commands.Run(PictureCommandId::Print);
            break;
        case Open::Ended:
            commands.Button3Click();
            commands.ReportAnswered(ReportAnswer::Other);
            break;
        }
        ASSERT_EQ(commands.Opened(), state);
        view.asked.clear();
    }

    // The event as the front ends send it. An answer of a keep reaches every answering entry
    // (only the one of what is under way may count).
    void Send(Event event) {
        const std::array<std::function<void(const Outcome&)>, 4> answers{
            [&](const Outcome& o) { commands.SaveDialogFailed(o); },
            [&](const Outcome& o) { commands.PictureWritten(o); },
            [&](const Outcome& o) { commands.PictureCopied(o); },
            [&](const Outcome& o) { commands.PictureGivenToPrinter(o); }};
        const auto answerAll = [&](const Outcome& o) {
            const Open before = commands.Opened();
            for (const auto& answer : answers)
                if (commands.Opened() == before) answer(o);
        };
        switch (event) {
        case Event::MenuAsked:
            commands.PictureMenuRequested();
            return;
        case Event::MenuClosed:
            commands.PictureMenuClosed(std::nullopt);
            return;
        case Event::SaveAsked:
            commands.Run(PictureCommandId::Save);
            return;
        case Event::PathChosen:
            commands.SavePathChosen("/home/žiak/motýle.png");
            return;
        case Event::PathCancelled:
            commands.SavePathChosen(std::nullopt);
            return;
        case Event::CopyAsked:
            commands.Run(PictureCommandId::Copy);
            return;
        case Event::PrintAsked:
            commands.Run(PictureCommandId::Print);
            return;
        case Event::Finished:
            answerAll(Outcome::Done());
            return;
        case Event::Failed:
            answerAll(Outcome::Failed(FailureReason::NoPermission));
            return;
        case Event::MessageClosed:
            commands.MessageClosed();
            return;
        case Event::Reported:
            commands.Button3Click();
            return;
        case Event::AnsweredOk:
            commands.ReportAnswered(ReportAnswer::Ok);
            return;
        case Event::AnsweredOther:
            commands.ReportAnswered(ReportAnswer::Other);
            return;
        }
    }

    RecordingView view;
    Commands commands{view, "butterflies"};
};

class TransitionTest : public InteractionTest,
                       public testing::WithParamInterface<std::tuple<Open, Event>> {};

TEST_P(TransitionTest, MovesOnlyAsTheTableSays) {
    const auto [state, event] = GetParam();
    const Move* move = nullptr;
    for (const Move& m : kMoves)
        if (m.from == state && m.on == event) move = &m;
    ASSERT_NO_FATAL_FAILURE(Reach(state));
    Send(event);
    EXPECT_EQ(commands.Opened(), move ? move->to : state);
    EXPECT_EQ(view.asked, move ? move->asked : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(StatesAndEvents, TransitionTest,
                         testing::Combine(testing::ValuesIn(kStates), testing::ValuesIn(kEvents)),
                         [](const auto& info) {
                             return std::string(Name(std::get<0>(info.param))) + "_" +
                                    Name(std::get<1>(info.param));
                         });

// A report the user did not ask for at that moment: what it waits for, and how it opens.
class UnaskedReportTest : public InteractionTest {
protected:
    // A gradual run whose target is no number.
    void StartRunWith(const char* target) {
        view.edit2 = target;
        commands.Button4Click();
    }
    // A key typed into the field `name` at `now`, as every front end hands it over.
    KeyAnswer TypeAt(std::uint32_t now, const char* name = "Edit1") {
        view.tick = now;
        return commands.KeyPressed(
            {.Key = KeyName::Other, .Focus = program::FocusKind::TextField, .FocusName = name});
    }
    std::size_t TickAt(std::uint32_t now) {
        view.tick = now;
        commands.Timer1Timer();
        return view.reports.size();
    }
};

// Typing 1234567890 in the other field while the run's target is bad: every key reaches the
// field, and the report opens only once the keys have stopped for 2 s.
TEST_F(UnaskedReportTest, WaitsWhileTheUserTypesAndOpensQuietlyOnceTheyStop) {
    StartRunWith("x");
    for (std::uint32_t t = 1000; t <= 3250; t += 250)
        EXPECT_EQ(TypeAt(t), KeyAnswer::NotTaken);
    EXPECT_EQ(TickAt(4000), 0u);
    EXPECT_EQ(TickAt(5249), 0u);
    ASSERT_EQ(TickAt(5250), 1u);
    EXPECT_EQ(view.reports[0].QuietMs, 600u);
    EXPECT_EQ(commands.P(), 3) << "the ticks went on meanwhile";
}

TEST_F(UnaskedReportTest, WaitsWhileTheWindowIsNotActiveAndOpensWhenItIs) {
    StartRunWith("x");
    view.windowActive = false;
    EXPECT_EQ(TickAt(1000), 0u);
    EXPECT_EQ(TickAt(2000), 0u);
    commands.WindowActivated();
    EXPECT_EQ(view.reports.size(), 0u) << "not yet active";
    view.windowActive = true;
    commands.WindowActivated();
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].QuietMs, 600u);
    EXPECT_EQ(TickAt(3000), 1u);
}

// A report that waited is about the target as it was: mended meanwhile, it never opens.
TEST_F(UnaskedReportTest, WaitingReportIsDroppedOnceTheTargetConverts) {
    StartRunWith("x");
    view.windowActive = false;
    TickAt(1000);
    view.edit2 = "100";
    TickAt(2000);
    view.windowActive = true;
    commands.WindowActivated();
    EXPECT_TRUE(view.reports.empty());
}

// Empty, then "abc", then empty again: each text once in a run, however they alternate; a
// new run starts afresh.
TEST_F(UnaskedReportTest, EachFailingTextIsReportedOncePerRun) {
    view.answerAtOnce = ReportAnswer::Ok;
    const auto tickWith = [&](const char* target) {
        view.edit2 = target;
        const std::size_t before = view.reports.size();
        commands.Timer1Timer();
        return view.reports.size() - before;
    };
    StartRunWith("");
    EXPECT_EQ(tickWith(""), 1u);
    EXPECT_EQ(tickWith("abc"), 1u);
    EXPECT_EQ(tickWith(""), 0u);
    EXPECT_EQ(tickWith("abc"), 0u);
    EXPECT_EQ(tickWith("abd"), 1u);
    StartRunWith("");
    EXPECT_EQ(tickWith(""), 1u);
}

// The menu's Escape must not answer a report that opens as the menu closes; the user's own
// click gets its report at once.
TEST_F(UnaskedReportTest, ReportHeldBehindTheMenuOpensQuietlyAndTheUsersOwnAtOnce) {
    StartRunWith("oops");
    commands.PictureMenuRequested();
    TickAt(1000);
    EXPECT_TRUE(view.reports.empty());
    commands.PictureMenuClosed(std::nullopt);
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].QuietMs, 600u);
    commands.ReportAnswered(ReportAnswer::Ok);

    commands.Button3Click(); // an empty Edit1
    ASSERT_EQ(view.reports.size(), 2u);
    EXPECT_EQ(view.reports[1].QuietMs, 0u);
}

} // namespace
