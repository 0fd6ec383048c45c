// Any city table: every record found by its name, its daylight-saving rule
// decided on any date, and each clock's time text written by any regional
// settings.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSession.h"
#include "time/Calendar.h"
#include "time/CityTable.h"
#include "time/ClockSlot.h"
#include "time/ClockTimeFormat.h"
#include "time/DaylightSaving.h"
#include "time/IntlSettings.h"
#include "time/TimeZoneTable.h"
#include "ui/system/SystemClock.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs before the first input, so the session is already in place for every run.
    fuzz::StartFuzzSession();
    return 0;
}

// Builds a clock, regional settings and a city table from one input and aborts through Check when
// a rule is broken. Values are taken off the front of the input, so adding or moving a read
// changes what stored inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int year = input.Between(1601, 9999);
    const int month = input.Between(1, 12);
    // The upper limit comes from the year and month just drawn, so the date exists: April allows 1
    // to 30.
    const int day = input.Between(1, worldtime::MonthDays(year, month));
    const ui::FixedClock clock(year, month, day, input.Between(0, 23), input.Between(0, 59), input.Between(0, 59));
    // Any stored zone and daylight flag: lookups hold the zone in the table.
    const int timeZone = input.Between(-2, worldtime::kZoneCount + 1);
    const int dayLight = input.Between(0, 1);
    std::uint8_t choices = input.Byte();

    worldtime::IntlSettings intl;
    intl.iTime = input.Byte() % 3;
    intl.iTLZero = input.Byte() % 3;
    intl.sTime = input.Text(worldtime::kTimeSeparatorCapacity);
    intl.s1159 = input.Text(worldtime::kDesignatorCapacity);
    intl.s2359 = input.Text(worldtime::kDesignatorCapacity);

    // The table takes all the bytes that are left, possibly none. The span points into this
    // string, which is declared first and so outlives the table.
    const std::string bytes = input.RestAsText();
    const worldtime::CityTable table(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    fuzz::Check(table.Count() >= 0 && table.Count() <= worldtime::CityTable::kCityCount, "count out of range");
    // These are the nearest indices outside on either side; in an empty table they are -1 and 0.
    fuzz::Check(!table.At(-1) && !table.At(table.Count()), "a record outside the table");
    fuzz::Check(static_cast<int>(table.Names().size()) == table.Count(), "names and count disagree");

    worldtime::ClockSlotArray slots;
    for (int i = 0; i < table.Count(); ++i) {
        const auto record = table.At(i);
        fuzz::Check(record.has_value(), "a record inside the table is missing");
        const auto found = table.FindCity(record->Name);
        // Names are compared, not positions, so when two records share a name, finding either one
        // passes.
        fuzz::Check(found && found->Name == record->Name, "a city is not found by its own name");
        if (i < worldtime::kClockSlotCount)
            slots[static_cast<std::size_t>(i)].City = record->Name;
    }
    // A table with fewer records than slots leaves the last slot free, so it can hold a name the
    // table is unlikely to have. The check after RefreshClockSlots then expects "None" or a known
    // city.
    if (table.Count() < worldtime::kClockSlotCount)
        slots.back().City = "Nowhere";
    worldtime::RefreshClockSlots(table, slots);

    const worldtime::Date today = worldtime::DateOf(clock.Now());
    for (worldtime::ClockSlot& slot : slots) {
        slot.DSTChoice = choices % 3;
        // Draws further choices from one byte: 200 gives choice 2 and becomes 66 + 7 = 73, which
        // gives choice 1. Adding 7 keeps the value from staying at 0, and the result is at most
        // 92.
        choices = static_cast<std::uint8_t>(choices / 3 + 7);
        fuzz::Check(slot.City == "None" || table.FindCity(slot.City).has_value(), "a slot kept an unknown city");
        (void)worldtime::BoundaryDay(slot.DstRule.Start, today);
        (void)worldtime::BoundaryDay(slot.DstRule.End, today);
        (void)worldtime::InDaylightSaving(slot, clock);
        const std::string text = worldtime::FormatClockTime(slot, clock, timeZone, dayLight, intl);
        // The length must be strictly below the buffer size, which leaves room for a terminating
        // zero.
        fuzz::Check(!text.empty() && text.size() < worldtime::kClockTimeBufferSize, "a time text out of its room");
    }
    return 0;
}
