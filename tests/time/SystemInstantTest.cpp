#include "time/ClockDisplay.h"
#include "time/ClockFace.h"
#include "time/ComputerZone.h"
#include "time/UniversalTime.h"
#include "ui/system/SystemClock.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

using testing::ProcessZone;
using testing::Utc;

struct Case {
    const char* what;
    const char* tz;
    std::int64_t at;
    const char* localTime; // the computer's own wall clock
    const char* london;
    const char* tokyo;
};

// The computer's zone is not stored: whatever the system's zone, and whatever
// table zone it is nearest, every clock reads from the system's instant.
const Case kCases[] = {
    {"Dublin in winter (the database's negative saving)", "Europe/Dublin", Utc(2026, 1, 15, 9, 30), "09:30",
     "09:30", "18:30"},
    {"Dublin in summer", "Europe/Dublin", Utc(2026, 7, 15, 9, 30), "10:30", "10:30", "18:30"},
    {"the first 01:30 of New York's fall-back night", "America/New_York", Utc(2026, 11, 1, 5, 30), "01:30",
     "05:30", "14:30"},
    {"the repeated 01:30", "America/New_York", Utc(2026, 11, 1, 6, 30), "01:30", "06:30", "15:30"},
    {"Lord Howe's half-hour summer saving", "Australia/Lord_Howe", Utc(2026, 1, 15, 9, 30), "20:30", "09:30",
     "18:30"},
    {"Kathmandu, +5:45", "Asia/Kathmandu", Utc(2026, 7, 15, 9, 30), "15:15", "10:30", "18:30"},
    {"Chatham in summer, +13:45, a day ahead of Greenwich", "Pacific/Chatham", Utc(2026, 1, 15, 10, 45), "00:30",
     "10:45", "19:45"},
};

class SystemInstantTest : public ::testing::Test {
protected:
    SystemInstantTest()
    {
        intl_.iTime = 1;
        intl_.iTLZero = 1;
        slots_[0].Zone = "Europe/London";
        slots_[0].ZoneIndex = 19;
        slots_[1].Zone = "Asia/Tokyo";
        slots_[1].ZoneIndex = 4;
    }

    ClockDisplay Display(const ui::SystemClock& clock) const
    {
        ClockDisplay display;
        display.Clock = &clock;
        display.Intl = &intl_;
        display.Slots = &slots_;
        display.FollowsSystem = true;
        // What the program keeps for the Time Zone dialog; nothing may be
        // computed from it, so a zone far off with its flag set changes nothing.
        display.TimeZone = 0;
        display.DayLight = 1;
        return display;
    }

    IntlSettings intl_;
    ClockSlotArray slots_;
};

TEST_F(SystemInstantTest, ClocksReadTheSystemsInstantInEveryZone)
{
    for (const Case& c : kCases) {
        const ProcessZone zone(c.tz);
        const ui::FixedClock clock(ui::LocalReadingAt(c.at));
        char wall[8];
        std::snprintf(wall, sizeof wall, "%02d:%02d", clock.Now().hour, clock.Now().minute);
        EXPECT_STREQ(wall, c.localTime) << c.what;
        EXPECT_EQ(ComputeClockFace(Display(clock), 0).TimeText, c.london) << c.what;
        EXPECT_EQ(ComputeClockFace(Display(clock), 1).TimeText, c.tokyo) << c.what;
    }
}

TEST_F(SystemInstantTest, UniversalTimeIsTheInstantForTheSunAndTheTableRule)
{
    for (const Case& c : kCases) {
        const ProcessZone zone(c.tz);
        const ui::LocalDateTime reading = ui::LocalReadingAt(c.at);
        const ComputerOffset offset = ComputerOffsetAt(reading, 0, 1, true);
        EXPECT_EQ(offset.dayLight, 0) << c.what;
        EXPECT_EQ(UniversalInstant(reading, offset), c.at) << c.what;
        const int seconds = (UtcSecondsOfDay(reading, offset) + 2 * kSecondsPerDay) % kSecondsPerDay;
        EXPECT_EQ(seconds, c.at % kSecondsPerDay) << c.what;

        // A reading without an instant of its own (a fixed wall-clock time)
        // is placed by the system's zone; in the repeated hour it is the first.
        ui::LocalDateTime wallOnly = reading;
        wallOnly.instant.reset();
        const std::int64_t placed = UniversalInstant(wallOnly, ComputerOffsetAt(wallOnly, 0, 1, true));
        EXPECT_EQ(placed, c.at == Utc(2026, 11, 1, 6, 30) ? c.at - 3600 : c.at) << c.what;
    }
}

TEST_F(SystemInstantTest, AStoredZoneIsHonouredAsTheUserStatedIt)
{
    // Kathmandu's 15:15 with the zone stored as Greenwich in summer: the
    // stored zone and flag say 14:15 universal time.
    const ProcessZone zone("Asia/Kathmandu");
    const ui::FixedClock clock(ui::LocalReadingAt(Utc(2026, 7, 15, 9, 30)));
    ClockDisplay display = Display(clock);
    display.FollowsSystem = false;
    display.TimeZone = 19;
    display.DayLight = 1;
    EXPECT_EQ(ComputeClockFace(display, 0).TimeText, "15:15");
    EXPECT_EQ(ComputeClockFace(display, 1).TimeText, "23:15");
}

TEST_F(SystemInstantTest, TheTimeZoneDialogShowsSummerTimeAsPeopleMeanIt)
{
    struct DialogCase {
        const char* tz;
        std::int64_t at;
        ComputerZone expected;
    };
    const DialogCase cases[] = {
        {"Europe/Dublin", Utc(2026, 1, 15, 12, 0), {19, 0}},
        {"Europe/Dublin", Utc(2026, 7, 15, 12, 0), {19, 1}},
        {"Africa/Casablanca", Utc(2026, 1, 15, 12, 0), {18, 0}}, // +01 is its standard time
        {"Africa/Casablanca", Utc(2026, 3, 1, 12, 0), {19, 0}},  // the fasting month's +00 is no saving
        {"America/New_York", Utc(2026, 11, 1, 5, 30), {25, 1}},
        {"America/New_York", Utc(2026, 11, 1, 6, 30), {25, 0}}, // the repeated hour is standard time
    };
    for (const DialogCase& c : cases) {
        const ProcessZone zone(c.tz);
        EXPECT_EQ(ComputerZoneDefaults(ui::FixedClock(ui::LocalReadingAt(c.at))), c.expected) << c.tz << " " << c.at;
    }
}

} // namespace
} // namespace worldtime
