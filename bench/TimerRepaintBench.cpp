// The repaint that the 15-second timer causes: the base map is valid, and
// each paint comes 15 seconds after the last. Most of them rewrite only the
// columns whose night shading changed, with what lies over them; every few
// paints the turn moves a column, and the paint copies the whole base map
// into the window's image, shades the night, draws the date line, its labels
// and the title, each side of the turned frame where it ends up. Its
// yardstick is FrameCopyBaseline at the same size.
//
// TimerRepaint runs the paints back to back, with the frames in the
// processor's caches; the live tick, 15 seconds after the last, finds none of
// them there. TimerRepaintColdCache flushes the caches before each paint (by
// touching a buffer larger than the last-level cache, outside the timing),
// so that it reports what the live tick costs.
#include "GreenwichFrameInputs.h"
#include "map/CityMarks.h"
#include "map/FramePaint.h"
#include "resources/InstallResources.h"
#include "time/CityTable.h"
#include "time/ClockSlot.h"
#include "time/IntlSettings.h"
#include "time/WorldCityData.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemClock.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kTimerSeconds = 15;

// Pushes everything else out of the processor's caches by writing a buffer
// twice the size of the last-level cache (as the system reports it, within
// 32 to 256 MiB). An inactive flusher holds no buffer and does nothing.
class CacheFlusher {
public:
    explicit CacheFlusher(bool active)
    {
        constexpr long kAtLeast = 32L << 20;
        constexpr long kAtMost = 256L << 20;
        const long lastLevel = std::max(sysconf(_SC_LEVEL3_CACHE_SIZE), sysconf(_SC_LEVEL2_CACHE_SIZE));
        if (active)
            buffer_.assign(static_cast<std::size_t>(std::clamp(2 * lastLevel, kAtLeast, kAtMost)), 1);
    }
    void Flush()
    {
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i < buffer_.size(); i += kLine) {
            buffer_[i] = static_cast<std::uint8_t>(buffer_[i] + 1);
            sum = static_cast<std::uint8_t>(sum + buffer_[i]);
        }
        benchmark::DoNotOptimize(sum);
    }

private:
    static constexpr std::size_t kLine = 64;
    std::vector<std::uint8_t> buffer_;
};

// 21 June in the morning: the curved terminator, the date line and both
// labels, and a seam that turns the map.
constexpr ui::LocalDateTime kTickMoment{1993, 6, 21, 1, 9, 0, 0, 0};

// A live tick's frame with the date line, the grid and the borders on.
map::FramePaintInputs TickInputs(int width, int height, const ui::SystemClock& clock,
                                 const worldtime::IntlSettings& intl)
{
    map::FramePaintInputs inputs = GreenwichFrameInputs(ui::Size{width, height}, clock, intl);
    inputs.Look.ShowDateline = true;
    inputs.Look.ShowGrid = true;
    inputs.Look.ShowBorders = true;
    return inputs;
}

void RunTimerRepaints(benchmark::State& state, bool coldCache, bool twilight = false)
{
    // The title and the labels need the string table.
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);

    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    ui::LocalDateTime moment = kTickMoment;
    ui::FixedClock clock(moment);
    const worldtime::IntlSettings intl;
    map::FramePaintInputs inputs = TickInputs(width, height, clock, intl);
    inputs.Look.Twilight = twilight;

    // One rebuild first, as the first paint after a resize makes it.
    map::FramePaintCache cache;
    if (!map::PaintFrame(inputs, cache, window).painted) {
        state.SkipWithError("the rebuilding paint failed");
        return;
    }
    CacheFlusher flusher(coldCache);
    for (auto _ : state) {
        if (coldCache) {
            state.PauseTiming();
            flusher.Flush();
            state.ResumeTiming();
        }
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

void TimerRepaint(benchmark::State& state) { RunTimerRepaints(state, false); }

void TimerRepaintColdCache(benchmark::State& state) { RunTimerRepaints(state, true); }

// The live tick (caches cold) with the twilight bands off (0) and on (1).
void TwilightTick(benchmark::State& state) { RunTimerRepaints(state, true, state.range(2) != 0); }

// A whole picture as the render tool makes it: the base map built afresh,
// then one frame, with the twilight bands off (0) and on (1).
void TwilightRender(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    const ui::FixedClock clock(kTickMoment);
    const worldtime::IntlSettings intl;
    map::FramePaintInputs inputs = GreenwichFrameInputs(ui::Size{width, height}, clock, intl);
    inputs.Look.ShowDateline = true;
    inputs.Look.ShowBorders = true;
    inputs.Look.Twilight = state.range(2) != 0;
    for (auto _ : state) {
        map::FramePaintCache cache;
        benchmark::DoNotOptimize(map::PaintFrame(inputs, cache, window));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(TimerRepaint)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMillisecond);
// A fixed count of paints: each flush takes far longer than the paint, and
// with and without twilight the same half hour of ticks is measured.
BENCHMARK(TwilightTick)
    ->Args({1280, 800, 0})
    ->Args({1280, 800, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TwilightRender)
    ->Args({1280, 800, 0})
    ->Args({1280, 800, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TimerRepaintColdCache)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);


namespace {

// The live tick (caches cold) with twelve clocks' cities marked (1) or not
// (0), the date line, its labels, the grid and the borders on, as
// TimerRepaintColdCache draws them. With the cities on, each tick also
// looks the clocks' cities up in the city table, as the main window does
// before each paint.
void CitiesTick(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool cities = state.range(2) != 0;
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    ui::LocalDateTime moment = kTickMoment;
    ui::FixedClock clock(moment);
    const worldtime::IntlSettings intl;
    map::FramePaintInputs inputs = TickInputs(width, height, clock, intl);
    inputs.Look.ShowCities = cities;

    const ui::ResourceHandle classic = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    worldtime::ClockSlotArray slots;
    const char* names[] = {"Sydney, Australia", "Brisbane, Australia", "London, England", "Paris, France",
                           "Berlin, Germany", "Moscow, Russia", "New York, New York", "Chicago, Illinois",
                           "Los Angeles, California", "Tokyo, Japan", "Bombay, India", "Johannesburg, South Africa"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].City = names[i];
        slots[i].Label = std::string(names[i]).substr(0, std::string(names[i]).find(','));
    }
    const auto lookUp = [&] {
        if (!cities)
            return;
        const worldtime::CityTable table(classic ? classic->Lock() : std::span<const std::uint8_t>{},
                                         worldtime::WorldCityData());
        inputs.Cities = map::ClockCityPlaces(table, slots);
    };
    lookUp();
    map::FramePaintCache cache;
    if (!map::PaintFrame(inputs, cache, window).painted) {
        state.SkipWithError("the rebuilding paint failed");
        return;
    }
    CacheFlusher flusher(true);
    for (auto _ : state) {
        state.PauseTiming();
        flusher.Flush();
        state.ResumeTiming();
        moment.second += kTimerSeconds;
        if (moment.second >= 60) {
            moment.second -= 60;
            ++moment.minute;
        }
        clock.Set(moment);
        lookUp();
        benchmark::DoNotOptimize(map::PaintFrame(inputs, cache, window));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(CitiesTick)
    ->Args({1280, 800, 0})
    ->Args({1280, 800, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
