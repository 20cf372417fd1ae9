// Undo and redo through the commands, against pictures drawn without any history: a model
// that keeps every picture whole and draws each butterfly on a copy of the one it stands at.

#include "printable.h"
#include "recording_view.h"
#include "same.h"

#include "program/commands.h"
#include "program/history.h"

#include "picture/butterfly.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using picture::TCanvas;
using picture::TRandom;
using picture::test::SamePixels;
using picture::test::SameSource;
using program::Commands;
using program::PictureCommandId;

constexpr std::int32_t kWidth = 518, kHeight = 407;
constexpr std::size_t kBudget = std::size_t{24} << 20;
constexpr std::int32_t kBatch = 7;

// The pictures a user has seen, one after each step, and where undo and redo have taken
// them: the history as a list of whole pictures, written the obvious way. Each picture is
// kept as a 64-bit hash of its pixels, so a long sequence needs no gigabyte; the model draws
// each command on a copy of the picture it shows, which the test has checked against the
// hash of the picture at its position.
class Model {
public:
    Model() : hashes_{Hash(TCanvas(kWidth, kHeight))}, shown_(kWidth, kHeight) {}

    static std::uint64_t Hash(const TCanvas& c) {
        std::uint64_t h = 14695981039346656037u; // FNV-1a
        const std::size_t n = static_cast<std::size_t>(c.Width()) * c.Height();
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ c.Pixels()[i]) * 1099511628211u;
        return h;
    }

    // Whether `picture` is the one the model stands at; if so, the model draws on it next.
    bool Shows(const TCanvas& picture) {
        if (Hash(picture) != hashes_[at_]) return false;
        shown_ = picture;
        return true;
    }

    // One command: paints on a copy of the picture shown; a step if any pixel changed.
    template <class Paint> void Command(Paint&& paint) {
        TCanvas next = shown_;
        paint(next);
        if (SamePixels(next, shown_)) return;
        hashes_.resize(at_ + 1);
        hashes_.push_back(Hash(next));
        ++at_;
    }
    void Undo() {
        if (at_ > 0) --at_;
    }
    void Redo() {
        if (at_ + 1 < hashes_.size()) ++at_;
    }
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < hashes_.size(); }

private:
    std::vector<std::uint64_t> hashes_;
    std::size_t at_ = 0;
    TCanvas shown_;
};

void DrawAt(TCanvas& canvas, TRandom& rng, std::int32_t offset) {
    const std::int32_t X = rng.Random(kWidth) - offset;
    const std::int32_t Y = rng.Random(kHeight) - offset;
    picture::DrawButterfly(canvas, rng, X, Y);
}

// Runs `ops` on the commands and on the model side by side, one letter a command:
// '1' Motýľ, '2' Zmazať, '3' motýľov (kBatch of them), 't' a tick of a run that never ends,
// 'u' undo, 'r' redo; after each, the two pictures must be the same.
class HistoryTest : public testing::Test {
protected:
    HistoryTest() {
        view.commands = &commands;
        commands.FormCreate();
        view.edit1 = std::to_string(kBatch);
        view.edit2 = "0";
        commands.Button4Click();
    }

    void Play(const std::string& ops) {
        for (std::size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE("after " + ops.substr(0, i + 1));
            Step(ops[i]);
            ASSERT_TRUE(model.Shows(commands.Picture()));
            ASSERT_EQ(commands.CanRun(PictureCommandId::Undo), model.CanUndo());
            ASSERT_EQ(commands.CanRun(PictureCommandId::Redo), model.CanRedo());
        }
    }

    void Step(char op) {
        view.tick += 7919; // a new millisecond for each reseed
        switch (op) {
        case '1':
            commands.Button1Click();
            model.Command([&](TCanvas& c) { DrawAt(c, rng, 200); });
            break;
        case '2':
            commands.Button2Click();
            model.Command([&](TCanvas& c) {
                c.Brush.Color = picture::clWhite;
                c.FillRect(c.Bounds());
            });
            break;
        case '3':
            commands.Button3Click();
            rng.Randomize(view.tick);
            model.Command([&](TCanvas& c) {
                for (int i = 0; i < kBatch; ++i)
                    DrawAt(c, rng, 100);
            });
            break;
        case 't':
            commands.Timer1Timer();
            rng.Randomize(view.tick);
            model.Command([&](TCanvas& c) { DrawAt(c, rng, 200); });
            break;
        case 'u':
            commands.Run(PictureCommandId::Undo);
            model.Undo();
            break;
        case 'r':
            commands.Run(PictureCommandId::Redo);
            model.Redo();
            break;
        }
    }

    RecordingView view;
    Commands commands{view, "butterflies"};
    Model model;
    TRandom rng;
};

struct Sequence {
    const char* what;
    const char* ops;
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.what << ": " << Printable(s.ops);
}

class HistorySequenceTest : public HistoryTest, public testing::WithParamInterface<Sequence> {};

TEST_P(HistorySequenceTest, ShowsThePictureBeforeAndAfterEachStepExactly) {
    Play(GetParam().ops);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HistorySequenceTest,
    testing::Values(Sequence{"one butterfly undone and redone", "1uru"},
                    Sequence{"undo with nothing to undo does nothing", "uu1uuu"},
                    Sequence{"redo with nothing to redo does nothing", "11rr"},
                    Sequence{"erase undone brings the butterflies back", "1132ur"},
                    Sequence{"a batch is one step", "33uurr"},
                    Sequence{"each tick is one step", "ttttuuurr"},
                    Sequence{"a new step clears what could be redone", "111uu1rr"},
                    Sequence{"erasing a white picture is no step", "12u2uu"},
                    Sequence{"drawing goes on over an undone picture", "1t3uu1t3uur2ur"},
                    Sequence{"back to the start and forward to the end", "1t23t1uuuuuuurrrrrrr"}));

// A long mixed sequence, every step checked against the model.
TEST_F(HistoryTest, AgreesWithTheModelOverAThousandMixedCommands) {
    std::string ops;
    std::uint32_t state = 12345;
    for (int i = 0; i < 1000; ++i) {
        state = state * 1103515245u + 12345u;
        ops += "1111233tttuuurr"[(state >> 16) % 15];
    }
    Play(ops);
}

// Undo takes back the picture and nothing else: the run goes on, and the butterflies still to
// come are the ones they would have been.
TEST_F(HistoryTest, LeavesTheRandomSourceTheCountPTheTimerAndTheFieldsAlone) {
    Play("tt");
    const TRandom source = commands.RandomSource();
    const int reads = view.edit1Reads + view.edit2Reads;
    Play("u");
    EXPECT_TRUE(SameSource(commands.RandomSource(), source));
    EXPECT_EQ(commands.P(), 2);
    EXPECT_TRUE(commands.TimerEnabled());
    EXPECT_EQ(view.edit1Reads + view.edit2Reads, reads);
    Play("t"); // the third tick's butterfly, on the picture of the first
    EXPECT_EQ(commands.P(), 3);
}

// What a screen reader says follows the picture back and forth.
TEST_F(HistoryTest, TheSpokenCountFollowsThePicture) {
    commands.Button1Click();
    commands.Button3Click();
    ASSERT_EQ(commands.ButterflyCount(), 1u + kBatch);
    commands.Button2Click();
    commands.Run(PictureCommandId::Undo);
    EXPECT_EQ(commands.ButterflyCount(), 1u + kBatch);
    commands.Run(PictureCommandId::Undo);
    EXPECT_EQ(view.descriptions.back(), "1 motýľ");
    commands.Run(PictureCommandId::Redo);
    commands.Run(PictureCommandId::Redo);
    EXPECT_EQ(view.descriptions.back(), "0 motýľov");
}

// Never more than 24 MiB, whatever the user does; the oldest steps go first, and at least
// 100 butterflies or 10 pictures changed all over stay undoable.
TEST_F(HistoryTest, KeepsAHundredButterfliesOrTenWholePicturesWithin24MiB) {
    std::string ops(150, '1');
    Play(ops);
    EXPECT_GE(commands.History().Steps(), 100u);
    EXPECT_LE(commands.History().MemoryUsed(), kBudget);

    view.edit1 = "3000"; // enough to cover the picture all over
    for (int i = 0; i < 40; ++i) {
        commands.Button3Click();
        commands.Button2Click();
        ASSERT_LE(commands.History().MemoryUsed(), kBudget);
    }
    const std::size_t kept = commands.History().Steps();
    EXPECT_GE(kept, 10u);
    for (std::size_t i = 0; i < kept; ++i)
        commands.Run(PictureCommandId::Undo);
    EXPECT_FALSE(commands.CanRun(PictureCommandId::Undo));
    EXPECT_EQ(commands.History().Steps(), kept) << "undone steps stay to be redone";
}

// The budget is a hard bound: steps go, oldest first, and the picture the oldest kept step
// started from is where undo stops.
TEST(PictureHistory, DropsTheOldestStepsToStayWithinItsBudget) {
    TCanvas canvas(kWidth, kHeight);
    const std::size_t pictureBytes = std::size_t{kWidth} * kHeight * 4;
    program::PictureHistory history(canvas, pictureBytes + 3000);
    std::vector<TCanvas> after;
    constexpr std::int32_t kSteps = 40;
    for (std::int32_t i = 0; i < kSteps; ++i) {
        canvas.Brush.Color = picture::TColor{0x010101u * static_cast<std::uint32_t>(i + 1)};
        canvas.FillRect({10 * i, 0, 10 * i + 10, 10}); // 10 rows of one colour: 200 bytes
        ASSERT_TRUE(history.Record(canvas, 0, 0));
        after.push_back(canvas);
        EXPECT_LE(history.MemoryUsed(), pictureBytes + 3000);
    }
    const std::size_t kept = history.Steps();
    ASSERT_GT(kept, 0u);
    ASSERT_LT(kept, std::size_t{kSteps});
    while (history.CanUndo())
        history.Undo(canvas);
    EXPECT_TRUE(SamePixels(canvas, after[kSteps - 1 - kept]));
    while (history.CanRedo())
        history.Redo(canvas);
    EXPECT_TRUE(SamePixels(canvas, after[kSteps - 1]));
}

// A step larger than the whole budget is not kept, nor is any before it, and the history
// goes on from the picture that step left.
TEST(PictureHistory, ForgetsAStepLargerThanItsBudgetAndGoesOnFromItsPicture) {
    TCanvas canvas(kWidth, kHeight);
    const std::size_t pictureBytes = std::size_t{kWidth} * kHeight * 4;
    program::PictureHistory history(canvas, pictureBytes + 3000);
    canvas.Brush.Color = picture::TColor{0x123456u};
    canvas.FillRect({0, 0, 10, 10});
    ASSERT_TRUE(history.Record(canvas, 0, 1));
    for (std::uint32_t i = 0; i < std::uint32_t{kWidth} * kHeight; ++i)
        canvas.Pixels()[i] = 0xFF000000u | (i * 2654435761u >> 8); // no two neighbours alike
    const TCanvas noise = canvas;
    EXPECT_FALSE(history.Record(canvas, 1, 2));
    EXPECT_EQ(history.Steps(), 0u);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_LE(history.MemoryUsed(), pictureBytes + 3000);

    canvas.FillRect({20, 20, 30, 30});
    ASSERT_TRUE(history.Record(canvas, 2, 3));
    EXPECT_EQ(history.Undo(canvas), 2u);
    EXPECT_TRUE(SamePixels(canvas, noise));
}

// Whatever the pixels, a step takes the picture back and forth exactly: plain colours, equal
// pairs too short to be kept once, no two neighbours alike, a lone pixel at a row's end.
TEST(PictureHistory, TakesAnyPixelsBackAndForthExactly) {
    struct Case {
        const char* what;
        picture::Pixel (*pixel)(std::uint32_t x, std::uint32_t y);
    };
    const Case cases[] = {
        {"plain colours", [](std::uint32_t x, std::uint32_t) { return 0xFF000000u | x / 100; }},
        {"pairs", [](std::uint32_t x, std::uint32_t y) { return 0xFF000000u | (x / 2 + y); }},
        {"pairs and triples",
         [](std::uint32_t x, std::uint32_t) { return 0xFF000000u | (x % 5 < 2 ? x : x / 5); }},
        {"noise", [](std::uint32_t x,
                     std::uint32_t y) { return 0xFF000000u | ((x + y * 518) * 2654435761u >> 8); }},
        {"a lone pixel at each row's end",
         [](std::uint32_t x, std::uint32_t) { return x == 517 ? 0xFF0000FFu : 0xFFFFFFFFu; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCanvas canvas(kWidth, kHeight);
        canvas.Brush.Color = picture::TColor{0x00FF00u};
        canvas.FillRect({0, 0, 100, 100});
        program::PictureHistory history(canvas);
        const TCanvas before = canvas;
        for (std::int32_t y = 0; y < kHeight; ++y)
            for (std::int32_t x = 0; x < kWidth; ++x)
                canvas.Pixels()[y * kWidth + x] =
                    c.pixel(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
        const TCanvas after = canvas;
        ASSERT_TRUE(history.Record(canvas, 0, 0));
        history.Undo(canvas);
        EXPECT_TRUE(SamePixels(canvas, before));
        history.Redo(canvas);
        EXPECT_TRUE(SamePixels(canvas, after));
        history.Undo(canvas);
        EXPECT_TRUE(SamePixels(canvas, before)) << "undone after a redo";
    }
}

} // namespace
