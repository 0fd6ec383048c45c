// The base map of a window's first paint.
//
// FrameBaseMapRebuild: the frame's rebuild of its base map, as the first
// paint makes it: a fresh bitmap for bands, drawn with borders and grid on a
// number of painters at once and packed, at the sizes of a laptop's and a
// large screen's window (painters 0: the number the program picks on this
// computer).
//
// FirstFrame: the first frame from the moment the client area is known. The
// main thread first spends show_ms on showing the window (a busy wait stands
// for it here), then paints. Without the base map drawn ahead (ahead 0) the
// paint draws it itself; with it (ahead 1) the painters draw it meanwhile and
// the paint takes it, so the show and the drawing overlap. With show_ms 0
// the figures give what taking a drawn-ahead base map adds to a paint that
// has nothing to overlap it with.
#include "GreenwichFrameInputs.h"

#include "map/BaseMapAhead.h"
#include "map/FrameBaseMap.h"
#include "map/FramePaint.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A first paint's inputs with borders and grid, and no memory check; none
// (and the benchmark skipped) without the map data.
std::optional<map::FramePaintInputs> FirstPaintInputs(benchmark::State& state, ui::Size size,
                                                      const ui::SystemClock& clock, const worldtime::IntlSettings& intl)
{
    map::FramePaintInputs inputs = GreenwichFrameInputs(size, clock, intl);
    if (!inputs.Geo.MapRes) {
        state.SkipWithError("the geodata resources are not compiled in");
        return std::nullopt;
    }
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    inputs.FreeMemoryBytes = nullptr;
    return inputs;
}

void FrameBaseMapRebuild(benchmark::State& state)
{
    const ui::Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const int painters = state.range(2) == 0 ? map::BaseMapPainters() : static_cast<int>(state.range(2));
    const ui::FixedClock clock{2026, 6, 21, 12, 30, 0};
    const worldtime::IntlSettings intl;
    const std::optional<map::FramePaintInputs> inputs = FirstPaintInputs(state, size, clock, intl);
    if (!inputs)
        return;
    ui::DrawingSurface window(ui::Bitmap::Create(size.cx, size.cy));
    for (auto _ : state) {
        map::FramePaintCache cache;
        const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
        if (!map::RebuildBaseMap(*inputs, cache, window, *base, size.cx, size.cy, painters)) {
            state.SkipWithError("the base map could not be rebuilt");
            return;
        }
        benchmark::DoNotOptimize(cache.BaseBitmap.PixelAt(size.cx / 2, size.cy / 2));
    }
    state.counters["painters"] = painters;
}

void RebuildChoices(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height", "painters"});
    for (const auto& [width, height] : {std::pair{1280, 800}, {3840, 2160}})
        for (const long painters : {0L, 4L, 6L, 8L, 12L})
            benchmark->Args({width, height, painters});
}

void BusyFor(std::chrono::microseconds length)
{
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until)
        benchmark::ClobberMemory();
}

void FirstFrame(benchmark::State& state)
{
    const ui::Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const bool ahead = state.range(2) != 0;
    const std::chrono::microseconds show{state.range(3) * 1000};
    const ui::FixedClock clock{2026, 6, 21, 12, 30, 0};
    const worldtime::IntlSettings intl;
    std::optional<map::FramePaintInputs> inputs = FirstPaintInputs(state, size, clock, intl);
    if (!inputs)
        return;
    inputs->ClockStripHeight = 42;
    inputs->Look.ShowDateline = true;
    for (auto _ : state) {
        state.PauseTiming();
        ui::DrawingSurface window(ui::Bitmap::Create(size.cx, size.cy));
        map::FramePaintCache cache;
        state.ResumeTiming();
        if (ahead)
            cache.Ahead = std::make_shared<map::BaseMapAhead>(*inputs, window.CreateCompatibleSurface());
        BusyFor(show);
        if (!map::PaintFrame(*inputs, cache, window).painted) {
            state.SkipWithError("the frame was not painted");
            return;
        }
        benchmark::DoNotOptimize(window.SelectedBitmap().PixelAt(size.cx / 2, size.cy / 2));
    }
}

void FirstFrameChoices(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height", "ahead", "show_ms"});
    for (const auto& [width, height] : {std::pair{1280, 800}, {3840, 2160}})
        for (const long show : {0L, 5L})
            for (const long ahead : {0L, 1L})
                benchmark->Args({width, height, ahead, show});
}

} // namespace

BENCHMARK(FrameBaseMapRebuild)->Apply(RebuildChoices)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstFrame)->Apply(FirstFrameChoices)->Unit(benchmark::kMillisecond)->UseRealTime();
