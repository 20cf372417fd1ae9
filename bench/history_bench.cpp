// Benchmarks of the undo history: what a step costs to record, to undo, and in memory.
// The peer is a copy of the whole picture, what a history keeping whole pictures would pay.

#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "picture/random.h"
#include "program/commands.h"
#include "program/history.h"
#include "program/null_view.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace picture;

constexpr std::int32_t kW = program::kPictureWidth, kH = program::kPictureHeight;
constexpr double kMiB = 1024.0 * 1024.0;

// One butterfly drawn and recorded a step; the counters give how many such steps a MiB holds.
void BM_HistoryRecordButterfly(benchmark::State& state) {
    TCanvas canvas(kW, kH);
    program::PictureHistory history(canvas);
    TRandom rng;
    std::size_t recorded = 0;
    for (auto _ : state) {
        const TPoint a = NextAnchor(rng, kW, kH, kOffsetOne);
        DrawButterfly(canvas, rng, a.X, a.Y);
        recorded += history.Record(canvas, 0, 0) ? 1 : 0;
    }
    const double stepBytes =
        static_cast<double>(history.MemoryUsed() - std::size_t{kW} * kH * sizeof(Pixel));
    state.counters["steps_kept"] = static_cast<double>(history.Steps());
    state.counters["steps_per_MiB"] = static_cast<double>(history.Steps()) / (stepBytes / kMiB);
    state.counters["history_MiB"] = static_cast<double>(history.MemoryUsed()) / kMiB;
    benchmark::DoNotOptimize(recorded);
}
BENCHMARK(BM_HistoryRecordButterfly);

// Whole-picture steps: a full batch, then an erase, recorded in turn.
void BM_HistoryRecordWholePicture(benchmark::State& state) {
    TCanvas canvas(kW, kH);
    program::PictureHistory history(canvas);
    TRandom rng;
    bool erase = false;
    for (auto _ : state) {
        if (erase) {
            canvas.Brush.Color = clWhite;
            canvas.FillRect(canvas.Bounds());
        } else {
            rng.Randomize(rng.RandSeed + 1u);
            DrawAtOnce(canvas, rng, 2147483647, kW, kH);
        }
        erase = !erase;
        history.Record(canvas, 0, 0);
    }
    const double stepBytes =
        static_cast<double>(history.MemoryUsed() - std::size_t{kW} * kH * sizeof(Pixel));
    state.counters["steps_kept"] = static_cast<double>(history.Steps());
    state.counters["steps_per_MiB"] = static_cast<double>(history.Steps()) / (stepBytes / kMiB);
    state.counters["history_MiB"] = static_cast<double>(history.MemoryUsed()) / kMiB;
}
BENCHMARK(BM_HistoryRecordWholePicture)->Unit(benchmark::kMillisecond);

// One undo and one redo of a 2147483647 batch, which changes nearly every pixel.
void BM_HistoryUndoRedoLargestBatch(benchmark::State& state) {
    TCanvas canvas(kW, kH);
    program::PictureHistory history(canvas);
    TRandom rng;
    DrawAtOnce(canvas, rng, 2147483647, kW, kH);
    history.Record(canvas, 0, 2147483647);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo(canvas));
        benchmark::DoNotOptimize(history.Redo(canvas));
    }
}
BENCHMARK(BM_HistoryUndoRedoLargestBatch)->Unit(benchmark::kMicrosecond);

// The peer: copying the whole picture twice, as restoring kept pictures would.
void BM_WholePictureCopyTwice(benchmark::State& state) {
    std::vector<Pixel> a(std::size_t{kW} * kH, 0xFFFFFFFFu), b(a.size(), 0xFF000000u);
    for (auto _ : state) {
        std::memcpy(a.data(), b.data(), a.size() * sizeof(Pixel));
        std::memcpy(b.data(), a.data(), a.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_WholePictureCopyTwice)->Unit(benchmark::kMicrosecond);

// What the history adds to the largest batch: the whole command, its step recorded, beside
// the batch painted alone (BM_DrawAtOnce/2147483647).
class QuietView final : public program::NullView {
public:
    std::string Edit1Text() override { return "2147483647"; }
    // A new seed for every batch, as a user's clicks get.
    std::uint32_t GetTickCount() override { return ++tick; }
    std::uint32_t tick = 0;
};

void BM_CommandLargestBatch(benchmark::State& state) {
    QuietView view;
    program::Commands commands(view, "butterflies");
    commands.FormCreate();
    for (auto _ : state)
        commands.Button3Click();
    state.counters["history_MiB"] = static_cast<double>(commands.History().MemoryUsed()) / kMiB;
}
BENCHMARK(BM_CommandLargestBatch)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
