// Benchmarks of the drawing core, with Qt's raster painter as the peer for one butterfly.

#include "batch/at_once_lanes.h"
#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "picture/figure.h"
#include "picture/random.h"
#include "program/commands.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using namespace picture;

// The program's picture.
constexpr std::int32_t kW = program::kPictureWidth, kH = program::kPictureHeight;

void BM_DrawButterfly(benchmark::State& state) {
    TCanvas canvas(kW, kH);
    TRandom rng;
    for (auto _ : state) {
        const TPoint a = NextAnchor(rng, kW, kH, kOffsetAtOnce);
        DrawButterfly(canvas, rng, a.X, a.Y);
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(BM_DrawButterfly);

QColor ToQColor(TColor c) {
    return QColor::fromRgb(ToPixel(c)); // both 0xffRRGGBB
}

// The same figure, anchors and colours through QPainter (no antialiasing, round caps).
void BM_QPainterButterfly(benchmark::State& state) {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    TRandom rng;
    for (auto _ : state) {
        const TPoint a = NextAnchor(rng, kW, kH, kOffsetAtOnce);
        const auto at = [&](TPoint p) { return QPoint(a.X + p.X, a.Y + p.Y); };
        painter.setPen(QPen(ToQColor(static_cast<TColor>(rng.Random(kOutlineColourRange))),
                            kFigurePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const FigureShape& s : kFigure) {
            if (s.Kind == ShapeKind::Ellipse) {
                painter.setBrush(ToQColor(static_cast<TColor>(rng.Random(kFillColourRange))));
                painter.drawEllipse(QRect(at(s.From), at(s.To)).normalized());
            } else {
                painter.drawLine(at(s.From), at(s.To));
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterButterfly);

// Fixed seeds, so every run measures the same batches.
constexpr std::array<std::int32_t, 8> kSeeds{1, 2, 3, 5489, 20261215, 123456789, -7, 0x7FFFFFFF};

// One iteration per seed; the counters give the median and the worst seed.
void BM_DrawAtOnce(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    TCanvas canvas(kW, kH);
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        TRandom rng;
        rng.RandSeed = kSeeds[i++ % kSeeds.size()];
        const auto t0 = std::chrono::steady_clock::now();
        DrawAtOnce(canvas, rng, n, kW, kH);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        benchmark::DoNotOptimize(canvas.Pixels());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_DrawAtOnce)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(100000000)
    ->Arg(2147483647)
    ->Iterations(static_cast<benchmark::IterationCount>(kSeeds.size()))
    ->Unit(benchmark::kMillisecond);

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The headline batch over many seeds, each the best of a few runs so that the machine's other
// work shows less, by the clock and in this thread's processor time: the counters give the
// median, the 99th percentile and the worst seed. Argument 0 reads the numbers back with the
// plain generator, 1 with the widest vectors this processor has: the two side by side.
void BM_LargestBatchSeeds(benchmark::State& state) {
    constexpr int kSeedCount = 300, kRuns = 5;
    const mt19937::Lanes lanes =
        state.range(0) == 0 ? mt19937::Lanes::kOne : mt19937::FastestLanes();
    TCanvas canvas(kW, kH);
    std::vector<double> clock, cpu;
    for (auto _ : state) {
        clock.clear();
        cpu.clear();
        for (int s = 0; s < kSeedCount; ++s) {
            double bestClock = 1e9, bestCpu = 1e9;
            for (int r = 0; r < kRuns; ++r) {
                TRandom rng;
                rng.RandSeed = s * 7919 + 1;
                const double c0 = ThreadCpuMs();
                const auto t0 = std::chrono::steady_clock::now();
                detail::DrawAtOnceWith(lanes, canvas, rng, 2147483647, kW, kH, kOffsetAtOnce);
                const auto t1 = std::chrono::steady_clock::now();
                bestCpu = std::min(bestCpu, ThreadCpuMs() - c0);
                bestClock =
                    std::min(bestClock, std::chrono::duration<double, std::milli>(t1 - t0).count());
                benchmark::DoNotOptimize(canvas.Pixels());
            }
            clock.push_back(bestClock);
            cpu.push_back(bestCpu);
        }
    }
    for (auto* v : {&clock, &cpu})
        std::sort(v->begin(), v->end());
    state.counters["median_ms"] = clock[clock.size() / 2];
    state.counters["p99_ms"] = clock[clock.size() * 99 / 100];
    state.counters["max_ms"] = clock.back();
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_max_ms"] = cpu.back();
}
BENCHMARK(BM_LargestBatchSeeds)
    ->ArgName("vectors")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PlainLoop(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    TCanvas canvas(kW, kH);
    for (auto _ : state) {
        TRandom rng;
        for (std::int32_t k = 0; k < n; ++k) {
            const TPoint a = NextAnchor(rng, kW, kH, kOffsetAtOnce);
            DrawButterfly(canvas, rng, a.X, a.Y);
        }
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(BM_PlainLoop)->Arg(1)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Jump(benchmark::State& state) {
    TRandom start;
    start.Next(); // started, so each jump measures the jump alone
    for (auto _ : state) {
        TRandom r = start;
        r.JumpAhead(std::uint64_t{6} * 2147483647u);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Jump)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
