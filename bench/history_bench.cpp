// Benchmarks of the undo history: what a step costs to record, to undo, and in memory.
// The peer is a copy of the whole picture, what a history keeping whole pictures would pay.

#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "picture/random.h"
#include "program/commands.h"
#include "program/history.h"
#include "program/null_view.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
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

// The process's resident bytes now, and the bytes the allocator holds from the system and
// hands out (glibc's figures; 0 elsewhere).
std::size_t ResidentBytes() {
    std::size_t pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu %zu", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
struct Heap {
    std::size_t Held = 0, InUse = 0;
};
Heap HeapNow() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return {m.arena + m.hblkhd, m.uordblks + m.hblkhd};
#else
    return {};
#endif
}

// A history filled as a user fills it: 3000 "Motýľ" clicks, then 50 "motýľov" 2147483647
// clicks, through the commands. What it counts of itself beside what the process and its
// allocator grew by: the difference is what the history's accounting misses.
void BM_HistoryFilledByAUser(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t residentBefore = ResidentBytes();
        const Heap heapBefore = HeapNow();
        QuietView view;
        program::Commands commands(view, "butterflies");
        commands.FormCreate();
        for (int i = 0; i < 3000; ++i)
            commands.Button1Click();
        const std::size_t singlesKept = commands.History().Steps();
        for (int i = 0; i < 50; ++i)
            commands.Button3Click();
        const Heap heap = HeapNow();
        const auto mib = [](std::size_t after, std::size_t before) {
            return (static_cast<double>(after) - static_cast<double>(before)) / kMiB;
        };
        state.counters["history_MiB"] = mib(commands.History().MemoryUsed(), 0);
        state.counters["heap_in_use_MiB"] = mib(heap.InUse, heapBefore.InUse);
        state.counters["heap_held_MiB"] = mib(heap.Held, heapBefore.Held);
        state.counters["resident_MiB"] = mib(ResidentBytes(), residentBefore);
        state.counters["singles_kept"] = static_cast<double>(singlesKept);
        state.counters["steps_kept"] = static_cast<double>(commands.History().Steps());
    }
}
BENCHMARK(BM_HistoryFilledByAUser)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
