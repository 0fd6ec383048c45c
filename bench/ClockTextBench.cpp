// What a 15-second tick costs the clocks before any drawing: the time text
// and summer-time mark of twelve clocks, read from the system's time-zone
// database at the system's instant, against the city table's zones and rules
// (the path of a clock whose zone the system lacks, and of every clock
// before the database was used).
#include "resources/InstallResources.h"
#include "time/CityTable.h"
#include "time/ClockDisplay.h"
#include "time/ClockFace.h"
#include "time/Calendar.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

constexpr int kTimerSeconds = 15;

// Twelve cities in twelve zones of both hemispheres.
constexpr std::array<const char*, worldtime::kClockSlotCount> kCities{
    "London, England",   "Paris, France",          "Athens, Greece",   "Moscow, Russia",
    "Bombay, India",     "Bangkok, Thailand",      "Tokyo, Japan",     "Sydney, Australia",
    "Honolulu, Hawaii",  "Los Angeles, California", "Chicago, Illinois", "Santiago, Chile",
};

void ClockTextsPerTick(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    const bool fromDatabase = state.range(0) != 0;

    const ui::ResourceHandle cities = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    if (!cities) {
        state.SkipWithError("no city table");
        return;
    }
    worldtime::ClockSlotArray slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].City = kCities[i];
    worldtime::RefreshClockSlots(worldtime::CityTable(cities->Lock()), slots);
    if (!fromDatabase)
        for (worldtime::ClockSlot& slot : slots)
            slot.Zone.clear();

    // 21 June 2026, 09:00 UTC; the computer keeps universal time.
    std::int64_t instant = worldtime::DaysSinceEpoch(2026, 6, 21) * 86400 + 9 * 3600;
    ui::FixedClock clock(ui::LocalDateTime{2026, 6, 21, 0, 9, 0, 0, 0, instant});
    const worldtime::IntlSettings intl;
    worldtime::ClockDisplay display;
    display.Clock = &clock;
    display.Intl = &intl;
    display.Slots = &slots;
    display.TimeZone = 19;
    display.FollowsSystem = fromDatabase;

    for (auto _ : state) {
        instant += kTimerSeconds;
        const int seconds = static_cast<int>(instant % 86400);
        clock.Set(ui::LocalDateTime{2026, 6, 21, 0, seconds / 3600, seconds / 60 % 60, seconds % 60, 0, instant});
        for (int slot = 0; slot < worldtime::kClockSlotCount; ++slot)
            benchmark::DoNotOptimize(worldtime::ComputeClockFace(display, slot));
    }
    state.SetLabel(fromDatabase ? "time-zone database" : "city table rules");
}

} // namespace

BENCHMARK(ClockTextsPerTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
