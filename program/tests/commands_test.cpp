// The commands' rules through a recording view: what each handler does to the picture, the
// counter P, the timer, the random source and the report, with no toolkit in sight.

#include "printable.h"
#include "recording_view.h"
#include "same.h"

#include "program/commands.h"

#include "picture/butterfly.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using picture::TCanvas;
using picture::TRandom;
using picture::test::SameCanvas;
using picture::test::SameSource;
using program::Commands;
using program::ReportAnswer;

// The numbers the commands must use, written out here so a wrong constant shows.
constexpr std::int32_t kWidth = 518, kHeight = 407;
constexpr std::int32_t kOneOffset = 200, kAtOnceOffset = 100;
const std::string kTail =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";

// One butterfly as a command draws it: anchor x, then y, then the figure's own draws.
void DrawAt(TCanvas& canvas, TRandom& rng, std::int32_t offset) {
    const std::int32_t X = rng.Random(kWidth) - offset;
    const std::int32_t Y = rng.Random(kHeight) - offset;
    picture::DrawButterfly(canvas, rng, X, Y);
}

TRandom SeededWith(std::uint32_t tick) {
    TRandom rng;
    rng.Randomize(tick);
    return rng;
}

class CommandsTest : public testing::Test {
protected:
    CommandsTest() {
        view.commands = &commands;
        commands.FormCreate();
    }

    const TCanvas& Picture() const { return commands.Picture(); }

    RecordingView view;
    Commands commands{view, "butterflies"};
};

TEST_F(CommandsTest, StartsWithWhitePictureIdleTimerAndCountZero) {
    EXPECT_TRUE(SameCanvas(Picture(), TCanvas(kWidth, kHeight)));
    EXPECT_EQ(Picture().Pen.Width, 1);
    EXPECT_EQ(Picture().Pen.Color, picture::TColor{0});
    EXPECT_EQ(Picture().Brush.Color, picture::TColor{0xFFFFFF});
    EXPECT_EQ(commands.P(), 0);
    EXPECT_FALSE(commands.TimerEnabled());
    EXPECT_TRUE(view.timerSwitches.empty());
    EXPECT_EQ(view.pictureShows, 1);
}

// Without a reseed every run starts from seed 0, so the first butterflies are always the same.
TEST_F(CommandsTest, OneButterflyDrawsFromSeedZeroAtOffset200WithoutReseeding) {
    TCanvas expected(kWidth, kHeight);
    TRandom rng;
    for (int i = 0; i < 3; ++i) {
        commands.Button1Click();
        DrawAt(expected, rng, kOneOffset);
    }
    EXPECT_TRUE(SameCanvas(Picture(), expected));
    EXPECT_TRUE(SameSource(commands.RandomSource(), rng));
    EXPECT_EQ(view.tickReads, 0);
    EXPECT_EQ(view.pictureShows, 1 + 3);
}

TEST_F(CommandsTest, EraseWhitensWholePictureAndTouchesNothingElse) {
    view.edit2 = "0";
    commands.Button4Click();
    commands.Timer1Timer();
    commands.Button1Click();
    const TRandom sourceBefore = commands.RandomSource();

    commands.Button2Click();

    EXPECT_TRUE(SameCanvas(Picture(), [&] {
        TCanvas white(kWidth, kHeight);
        white.Pen = Picture().Pen; // the butterfly's pen stays
        white.PenPos = Picture().PenPos;
        return white;
    }()));
    EXPECT_EQ(Picture().Pen.Width, 2);
    EXPECT_EQ(commands.P(), 1);
    EXPECT_TRUE(commands.TimerEnabled());
    EXPECT_TRUE(SameSource(commands.RandomSource(), sourceBefore));
}

struct AtOnceCase {
    std::string edit1;
    int drawn; // -1: refused with a report
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    *os << "Edit1 " << Printable(c.edit1);
    if (c.drawn < 0)
        *os << " is refused";
    else
        *os << " draws " << c.drawn;
}

class AtOnceTest : public CommandsTest, public testing::WithParamInterface<AtOnceCase> {};

// Reseeds from the clock first, reads Edit1 once, then draws the count at offset 100.
TEST_P(AtOnceTest, ReseedsThenDrawsTheCount) {
    const AtOnceCase& c = GetParam();
    commands.Button1Click(); // a started source and a butterfly to keep
    TCanvas expected = Picture();
    view.edit1 = c.edit1;
    view.tick = 0xDEADBEEF;
    view.answerAtOnce = ReportAnswer::Ok;

    commands.Button3Click();

    EXPECT_EQ(view.tickReads, 1);
    EXPECT_EQ(view.edit1Reads, 1);
    TRandom rng = SeededWith(0xDEADBEEF);
    for (int i = 0; i < c.drawn; ++i)
        DrawAt(expected, rng, kAtOnceOffset);
    EXPECT_TRUE(SameCanvas(Picture(), expected));
    EXPECT_TRUE(SameSource(commands.RandomSource(), rng));
    if (c.drawn < 0) {
        ASSERT_EQ(view.reports.size(), 1u);
        EXPECT_EQ(view.reports[0].Text, "\"" + c.edit1 + "\" is an invalid integer." + kTail);
    } else {
        EXPECT_TRUE(view.reports.empty());
    }
    EXPECT_EQ(view.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, AtOnceTest,
                         testing::Values(AtOnceCase{"3", 3}, AtOnceCase{"250", 250},
                                         AtOnceCase{"$A", 10}, AtOnceCase{"0", 0},
                                         AtOnceCase{"-4", 0}, AtOnceCase{"", -1},
                                         AtOnceCase{"12a", -1}, AtOnceCase{"4294967299", -1}));

TEST_F(CommandsTest, EmptyCountReportsTheExactText) {
    view.answerAtOnce = ReportAnswer::Ok;
    commands.Button3Click();
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].Caption, "butterflies");
    EXPECT_EQ(view.reports[0].Text, "\"\" is an invalid integer.\r\n\r\n"
                                    "Press OK to ignore and risk data corruption.\r\n"
                                    "Press Cancel to kill the program.");
}

// Each tick reseeds from the clock, draws at offset 200, advances P, then compares.
TEST_F(CommandsTest, GradualDrawsOnePerTickUntilCountReachesTarget) {
    view.edit2 = "2";
    commands.Button4Click();
    EXPECT_EQ(view.timerSwitches, std::vector<bool>{true});
    EXPECT_EQ(commands.P(), 0);
    view.edit2Reads = 0; // the click notes the text the run starts with

    for (int tick = 1; tick <= 2; ++tick) {
        SCOPED_TRACE(tick);
        TCanvas expected = Picture();
        view.tick = 5000u + static_cast<std::uint32_t>(tick);
        commands.Timer1Timer();
        TRandom rng = SeededWith(view.tick);
        DrawAt(expected, rng, kOneOffset);
        EXPECT_TRUE(SameCanvas(Picture(), expected));
        EXPECT_TRUE(SameSource(commands.RandomSource(), rng));
        EXPECT_EQ(commands.P(), tick);
        EXPECT_EQ(view.edit2Reads, tick);
    }
    EXPECT_EQ(view.timerSwitches, (std::vector<bool>{true, false}));
    EXPECT_FALSE(commands.TimerEnabled());
}

TEST_F(CommandsTest, SecondClickResetsCountWithoutRestartingTimer) {
    view.edit2 = "3";
    commands.Button4Click();
    commands.Timer1Timer();
    commands.Timer1Timer();
    commands.Button4Click();
    EXPECT_EQ(commands.P(), 0);
    EXPECT_EQ(view.timerSwitches, std::vector<bool>{true}); // not switched again

    for (int i = 0; i < 3; ++i)
        commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 3);
    EXPECT_EQ(view.timerSwitches, (std::vector<bool>{true, false}));
}

TEST_F(CommandsTest, TargetIsReadAtEveryTick) {
    view.edit2 = "10";
    commands.Button4Click();
    for (int i = 0; i < 4; ++i)
        commands.Timer1Timer();
    view.edit2 = "1"; // already passed: the run goes on
    commands.Timer1Timer();
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 6);
    EXPECT_TRUE(commands.TimerEnabled());

    view.edit2 = "8";
    commands.Timer1Timer();
    EXPECT_TRUE(commands.TimerEnabled());
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 8);
    EXPECT_FALSE(commands.TimerEnabled());
}

TEST_F(CommandsTest, OtherCommandsDuringARunLeaveItAlone) {
    view.edit2 = "3";
    view.edit1 = "2";
    commands.Button4Click();
    commands.Timer1Timer();
    commands.Button1Click();
    commands.Button2Click();
    commands.Button3Click();
    EXPECT_EQ(commands.P(), 1);
    EXPECT_EQ(view.timerSwitches, std::vector<bool>{true});
    commands.Timer1Timer();
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 3);
    EXPECT_EQ(view.timerSwitches, (std::vector<bool>{true, false}));
}

TEST_F(CommandsTest, TargetNotAheadOfCountNeverStops) {
    for (const char* target : {"0", "-5", "$0", " 0"}) {
        SCOPED_TRACE(target);
        view.edit2 = target;
        commands.Button4Click();
        for (int i = 0; i < 6; ++i)
            commands.Timer1Timer();
        EXPECT_EQ(commands.P(), 6);
        EXPECT_TRUE(commands.TimerEnabled());
    }
}

// The butterfly and the count come before the failed comparison, so the run goes on.
TEST_F(CommandsTest, BadTargetStillDrawsAdvancesAndKeepsTicking) {
    view.edit2 = "x";
    commands.Button4Click();
    TCanvas expected = Picture();
    view.tick = 77;
    commands.Timer1Timer();

    TRandom rng = SeededWith(77);
    DrawAt(expected, rng, kOneOffset);
    EXPECT_TRUE(SameCanvas(Picture(), expected));
    EXPECT_EQ(commands.P(), 1);
    EXPECT_TRUE(commands.TimerEnabled());
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].Text, "\"x\" is an invalid integer." + kTail);
    // A box that blocks may let later ticks run: this tick's step is recorded before it.
    EXPECT_EQ(view.stepsWhenReported, std::vector<std::size_t>{1});

    // Ticks go on behind the open report, and show no second one.
    commands.Timer1Timer();
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 3);
    EXPECT_EQ(view.reports.size(), 1u);

    view.edit2 = "5";
    commands.ReportAnswered(ReportAnswer::Ok);
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 4);
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 5);
    EXPECT_FALSE(commands.TimerEnabled());
    EXPECT_EQ(view.ends, 0);
}

// After OK the user must have time to mend the target: the same text fails silently at
// every later tick; a different text that fails, or a new run, is reported again.
TEST_F(CommandsTest, BadTargetIsReportedOncePerTextInARun) {
    view.answerAtOnce = ReportAnswer::Ok;
    view.edit2 = "päť";
    commands.Button4Click();
    commands.Timer1Timer();
    ASSERT_EQ(view.reports.size(), 1u);
    for (int i = 0; i < 3; ++i)
        commands.Timer1Timer();
    EXPECT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(commands.P(), 4);
    EXPECT_TRUE(commands.TimerEnabled());

    view.edit2 = "päťk";
    commands.Timer1Timer();
    ASSERT_EQ(view.reports.size(), 2u);
    EXPECT_EQ(view.reports[1].Text, "\"päťk\" is an invalid integer." + kTail);

    // A text that converts in between leaves the last reported one as it was.
    view.edit2 = "100";
    commands.Timer1Timer();
    view.edit2 = "päťk";
    commands.Timer1Timer();
    EXPECT_EQ(view.reports.size(), 2u);

    commands.Button4Click();
    commands.Timer1Timer();
    EXPECT_EQ(view.reports.size(), 3u);

    // Mended, the run stops at the new target.
    view.edit2 = "3";
    commands.Timer1Timer();
    commands.Timer1Timer();
    EXPECT_EQ(commands.P(), 3);
    EXPECT_FALSE(commands.TimerEnabled());
    EXPECT_EQ(view.ends, 0);
}

// A user mending the target in Edit2 passes through texts that are no number ("", "-" on
// the way to "-5"): ticks stay silent while Edit2 has the focus with a text other than the
// one the run started with. Leaving the field, or Enter, lets the next tick report it once.
TEST_F(CommandsTest, TickIsSilentWhileTheUserIsMendingTheTarget) {
    view.answerAtOnce = ReportAnswer::Ok;
    const auto tickWith = [&](const char* text, bool focus) {
        view.edit2 = text;
        view.edit2Focus = focus;
        const std::size_t before = view.reports.size();
        commands.Timer1Timer();
        return view.reports.size() - before;
    };
    view.edit2 = "abc";
    commands.Button4Click();
    EXPECT_EQ(tickWith("abc", false), 1u) << "a bad target, then the button";
    EXPECT_EQ(tickWith("abc", true), 0u) << "clicked into the field: still the reported text";
    EXPECT_EQ(tickWith("", true), 0u) << "emptied";
    EXPECT_EQ(tickWith("-", true), 0u) << "on the way to -5";
    EXPECT_EQ(tickWith("abc", true), 0u) << "back to the reported text";
    EXPECT_EQ(tickWith("-", false), 1u) << "left the field with a bad text";
    EXPECT_EQ(tickWith("-", false), 0u) << "once per text";
    EXPECT_EQ(tickWith("-x", true), 0u) << "editing again";

    // Enter in Edit2 starts the run again with the text in it: reported at the next tick.
    EXPECT_EQ(commands.KeyPressed({.Key = program::KeyName::Enter,
                                   .Focus = program::FocusKind::TextField,
                                   .FocusName = "Edit2"}),
              program::KeyAnswer::Taken);
    EXPECT_EQ(tickWith("-x", true), 1u);
    EXPECT_EQ(commands.P(), 1);
    EXPECT_TRUE(commands.TimerEnabled());
}

// A screen reader is told what the picture shows when that changes, and only then.
TEST_F(CommandsTest, DescribesThePictureOnlyWhenItsDescriptionChanges) {
    EXPECT_EQ(view.descriptions, std::vector<std::string>{"0 motýľov"});
    commands.Button1Click();
    commands.Button4Click();
    commands.Button2Click();
    commands.Button2Click();
    view.edit1 = "0";
    commands.Button3Click();
    view.edit1 = "3";
    commands.Button3Click();
    EXPECT_EQ(view.descriptions,
              (std::vector<std::string>{"0 motýľov", "1 motýľ", "0 motýľov", "3 motýle"}));
}

// A failure that finds another report open was never shown, so it is not "reported".
TEST_F(CommandsTest, TickFailingBehindAnotherReportIsReportedOnceThatCloses) {
    view.edit2 = "x";
    commands.Button4Click();
    commands.Button3Click(); // empty Edit1: its report stays open
    ASSERT_EQ(view.reports.size(), 1u);
    commands.Timer1Timer();
    EXPECT_EQ(view.reports.size(), 1u);
    commands.ReportAnswered(ReportAnswer::Ok);
    commands.Timer1Timer();
    ASSERT_EQ(view.reports.size(), 2u);
    EXPECT_EQ(view.reports[1].Text, "\"x\" is an invalid integer." + kTail);
}

TEST_F(CommandsTest, CountsButterfliesSinceThePictureWasLastWhite) {
    EXPECT_EQ(commands.ButterflyCount(), 0u);
    commands.Button1Click();
    commands.Button1Click();
    EXPECT_EQ(commands.ButterflyCount(), 2u);
    view.edit1 = "2147483647";
    commands.Button3Click();
    commands.Button3Click();
    EXPECT_EQ(commands.ButterflyCount(), 4294967296u);
    view.edit1 = "-5";
    commands.Button3Click();
    EXPECT_EQ(commands.ButterflyCount(), 4294967296u);
    commands.Button2Click();
    EXPECT_EQ(commands.ButterflyCount(), 0u);
    view.edit2 = "x";
    commands.Button4Click();
    commands.Timer1Timer(); // draws before it fails
    EXPECT_EQ(commands.ButterflyCount(), 1u);
    view.edit1 = "";
    commands.Button3Click(); // fails before drawing
    EXPECT_EQ(commands.ButterflyCount(), 1u);
}

// Clicks and Enter reach the handlers the layout wires, by control name.
TEST_F(CommandsTest, ClickAndEnterRunTheWiredHandlers) {
    const struct {
        const char* control;
        bool click, enter;
        std::int64_t butterflies; // after the event, from a white picture
        bool timer;
    } cases[] = {
        {"Button1", true, false, 1, false}, {"Button2", true, false, 0, false},
        {"Button3", true, false, 3, false}, {"Button4", true, false, 0, true},
        {"Image1", true, false, 0, false},  {"Label2", true, false, 0, false},
        {"Label1", false, false, 0, false}, {"Edit1", false, true, 3, false},
        {"Edit2", false, true, 0, true},    {"Nothing", false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        for (const bool enter : {false, true}) {
            RecordingView v;
            v.edit1 = "3";
            Commands fresh{v, "butterflies"};
            fresh.FormCreate();
            const bool handled = enter ? fresh.EnterPressed(c.control) : fresh.Click(c.control);
            EXPECT_EQ(handled, enter ? c.enter : c.click);
            EXPECT_EQ(fresh.ButterflyCount(), handled ? std::uint64_t(c.butterflies) : 0u);
            EXPECT_EQ(fresh.TimerEnabled(), handled && c.timer);
        }
    }
}

TEST_F(CommandsTest, OkCarriesOnWithNothingChangedButTheReseed) {
    commands.Button1Click();
    const TCanvas before = Picture();
    view.answerAtOnce = ReportAnswer::Ok;
    view.tick = 99;
    commands.Button3Click();

    EXPECT_TRUE(SameCanvas(Picture(), before));
    EXPECT_TRUE(SameSource(commands.RandomSource(), SeededWith(99)));
    EXPECT_FALSE(commands.ReportOpen());
    EXPECT_EQ(view.ends, 0);
    commands.Button1Click(); // and the program goes on
    EXPECT_FALSE(SameCanvas(Picture(), before));
}

// Cancel, Escape or closing the box: the program ends, whether the answer comes before
// ShowReport returns (a blocking box) or later (a page's dialog).
TEST_F(CommandsTest, AnswerOtherThanOkEndsTheProgramAndStopsTheTimer) {
    for (bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "answered at once" : "answered later");
        RecordingView v;
        Commands c(v, "butterflies");
        v.commands = &c;
        c.FormCreate();
        v.edit2 = "bad";
        if (atOnce) v.answerAtOnce = ReportAnswer::Other;
        c.Button4Click();
        c.Timer1Timer();
        if (!atOnce) {
            EXPECT_EQ(v.ends, 0);
            c.ReportAnswered(ReportAnswer::Other);
        }
        EXPECT_EQ(v.ends, 1);
        EXPECT_TRUE(c.Ended());
        EXPECT_EQ(v.timerSwitches, (std::vector<bool>{true, false}));

        // Nothing happens any more.
        const TCanvas last = c.Picture();
        c.Timer1Timer();
        c.Button1Click();
        c.Button3Click();
        EXPECT_TRUE(SameCanvas(c.Picture(), last));
        EXPECT_EQ(v.reports.size(), 1u);
        EXPECT_EQ(v.ends, 1);
    }
}

TEST_F(CommandsTest, AnswerWithNoReportOpenIsIgnored) {
    commands.ReportAnswered(ReportAnswer::Other);
    EXPECT_EQ(view.ends, 0);
    EXPECT_FALSE(commands.Ended());
}

TEST_F(CommandsTest, ClicksOnPictureAndLabelChangeNothing) {
    commands.Button1Click();
    const TCanvas before = Picture();
    const TRandom source = commands.RandomSource();
    commands.Image1Click();
    commands.Label2Click();
    EXPECT_TRUE(SameCanvas(Picture(), before));
    EXPECT_TRUE(SameSource(commands.RandomSource(), source));
}

// A front end's bitmap can be the picture itself, so showing it copies nothing.
TEST(CommandsMemoryTest, PaintsIntoTheMemoryTheViewOffers) {
    std::vector<picture::Pixel> bitmap(518 * 407, 0);
    RecordingView view;
    view.memory = bitmap;
    Commands commands(view, "butterflies");
    commands.FormCreate();
    EXPECT_EQ(commands.Picture().Pixels(), bitmap.data());
    EXPECT_EQ(bitmap.front(), 0xFFFFFFFFu); // filled white
    commands.Button1Click();
    TCanvas expected(518, 407);
    TRandom rng;
    DrawAt(expected, rng, 200);
    EXPECT_TRUE(std::equal(bitmap.begin(), bitmap.end(), expected.Pixels()));
}

} // namespace
