// The frame's rebuild of its base map, as the first paint of a window makes
// it: a fresh bitmap for bands, drawn with borders and grid on a number of
// painters at once and packed, at the sizes of a laptop's and a large
// screen's window (painters 0: the number the program picks on this
// computer).
#include "GreenwichFrameInputs.h"

#include "map/FrameBaseMap.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

void FrameBaseMapRebuild(benchmark::State& state)
{
    const ui::Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const int painters = state.range(2) == 0 ? map::BaseMapPainters() : static_cast<int>(state.range(2));
    const ui::FixedClock clock{2026, 6, 21, 12, 30, 0};
    const worldtime::IntlSettings intl;
    map::FramePaintInputs inputs = GreenwichFrameInputs(size, clock, intl);
    if (!inputs.Geo.MapRes) {
        state.SkipWithError("the geodata resources are not compiled in");
        return;
    }
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    inputs.FreeMemoryBytes = nullptr;
    ui::DrawingSurface window(ui::Bitmap::Create(size.cx, size.cy));
    for (auto _ : state) {
        map::FramePaintCache cache;
        const std::unique_ptr<ui::DrawingSurface> base = window.CreateCompatibleSurface();
        if (!map::RebuildBaseMap(inputs, cache, window, *base, size.cx, size.cy, painters)) {
            state.SkipWithError("the base map could not be rebuilt");
            return;
        }
        benchmark::DoNotOptimize(cache.BaseBitmap.PixelAt(size.cx / 2, size.cy / 2));
    }
    state.counters["painters"] = painters;
}

void Choices(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "height", "painters"});
    for (const auto& [width, height] : {std::pair{1280, 800}, {3840, 2160}})
        for (const long painters : {0L, 4L, 6L, 8L, 12L})
            benchmark->Args({width, height, painters});
}

} // namespace

BENCHMARK(FrameBaseMapRebuild)->Apply(Choices)->Unit(benchmark::kMillisecond)->UseRealTime();
