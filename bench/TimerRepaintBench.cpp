// The repaint that the 15-second timer causes: the base map is valid, so the
// paint copies it, shades the night, draws the date line, its labels and the
// title, and makes the two turned copies to the window. Its yardstick is
// FrameCopyBaseline at the same size.
#include "map/FramePaint.h"
#include "map/GeoData.h"
#include "resources/InstallResources.h"
#include "time/IntlSettings.h"
#include "ui/Bitmap.h"
#include "ui/DrawingSurface.h"
#include "ui/Resource.h"
#include "ui/SystemClock.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kZoneGreenwich = 19;
constexpr int kTimerSeconds = 15;

void TimerRepaint(benchmark::State& state)
{
    // The title and the labels need the string table.
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);

    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    // 21 June in the morning: the curved terminator, the date line and both
    // labels, and a seam that turns the map.
    ui::LocalDateTime moment{1993, 6, 21, 1, 9, 0, 0, 0};
    ui::FixedClock clock(moment);
    const worldtime::IntlSettings intl;

    map::FramePaintInputs inputs;
    inputs.ClientSize = ui::Size{width, height};
    inputs.ShowDateline = true;
    inputs.ShowGrid = true;
    inputs.ShowBorders = true;
    inputs.Geo = map::LoadGeoData();
    inputs.SunRes = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    inputs.Clock = &clock;
    inputs.TimeZone = kZoneGreenwich;
    inputs.Intl = &intl;
    inputs.ShowWaitCursor = nullptr;

    // One rebuild first, as the first paint after a resize makes it.
    map::FramePaintCache cache;
    if (!map::PaintFrame(inputs, cache, window).painted) {
        state.SkipWithError("the rebuilding paint failed");
        return;
    }
    for (auto _ : state) {
        moment.second += kTimerSeconds;
        if (moment.second >= 60) {
            moment.second -= 60;
            ++moment.minute;
        }
        clock.Set(moment);
        benchmark::DoNotOptimize(map::PaintFrame(inputs, cache, window));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(TimerRepaint)->Args({1280, 800})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
