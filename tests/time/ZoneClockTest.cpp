/*
 * Checks the local time of day and the summer time flag that ZoneClockAt gives for a zone name, an
 * instant and a daylight choice. The first two tests run tables of cases, one with the default
 * choice and one with forced choices. Their rows state an offset from Greenwich, which
 * LocalSeconds turns into the expected reading, so no row spells out a clock time. The last test
 * covers a zone that cannot be found, where the result is empty and the message on standard error
 * must not repeat.
 */
#include "time/ZoneClock.h"

#include "time/ClockSlot.h"
#include "time/ZoneDatabase.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace worldtime {
namespace {

using testing::Utc;

constexpr int kHour = 3600;

// Local seconds of the day of an instant at an offset east of Greenwich.
int LocalSeconds(std::int64_t instant, int offset) { return static_cast<int>(((instant + offset) % 86400 + 86400) % 86400); }

TEST(ZoneClockAt, SummerTimeAsPeopleMeanIt)
{
    struct Case {
        const char* zone;
        std::int64_t at;
        // The whole offset in seconds, summer time included. Chatham's 13 h 45 min is 49500; added
        // to 43200 for noon UTC it makes 92700, which wraps past midnight to 6300, or 01:45.
        int offset;
        // Stated apart from the offset because one does not follow from the other: London in July
        // and Casablanca in January are both an hour ahead, but only London is on summer time.
        bool summer;
    };
    // The two Dublin rows of 29 March lie one minute apart, on either side of the change: 00:59
    // UTC reads 00:59, and 01:00 UTC reads 02:00.
    const Case cases[] = {
        {"Europe/London", Utc(2026, 1, 15, 12, 0), 0, false},
        {"Europe/London", Utc(2026, 7, 15, 12, 0), kHour, true},
        // Dublin's database keeps its winter as the saving (a negative one).
        {"Europe/Dublin", Utc(2026, 1, 15, 12, 0), 0, false},
        {"Europe/Dublin", Utc(2026, 7, 15, 12, 0), kHour, true},
        {"Europe/Dublin", Utc(2026, 3, 29, 0, 59), 0, false},
        {"Europe/Dublin", Utc(2026, 3, 29, 1, 0), kHour, true},
        // Casablanca's fasting month takes an hour off its standard +01.
        {"Africa/Casablanca", Utc(2026, 1, 15, 12, 0), kHour, false},
        {"Africa/Casablanca", Utc(2026, 3, 1, 12, 0), 0, false},
        // Savings of half an hour and of two hours.
        {"Australia/Lord_Howe", Utc(2026, 1, 15, 12, 0), 11 * kHour, true},
        {"Australia/Lord_Howe", Utc(2026, 7, 15, 12, 0), 10 * kHour + 1800, false},
        {"Antarctica/Troll", Utc(2026, 7, 15, 12, 0), 2 * kHour, true},
        {"Antarctica/Troll", Utc(2026, 1, 15, 12, 0), 0, false},
        {"Asia/Kathmandu", Utc(2026, 7, 15, 12, 0), 5 * kHour + 2700, false},
        {"Pacific/Chatham", Utc(2026, 1, 15, 12, 0), 13 * kHour + 2700, true},
        {"America/Santiago", Utc(2026, 1, 15, 12, 0), -3 * kHour, true},
        {"Asia/Tokyo", Utc(2026, 7, 15, 12, 0), 9 * kHour, false},
    };
    for (const Case& c : cases) {
        const std::optional<ZoneClockTime> clock = ZoneClockAt(c.zone, c.at, kDstChoiceDefault);
        ASSERT_TRUE(clock) << c.zone;
        EXPECT_EQ(*clock, (ZoneClockTime{LocalSeconds(c.at, c.offset), c.summer})) << c.zone << " at " << c.at;
    }
}

TEST(ZoneClockAt, YesAndNoForceTheZonesOwnOffsets)
{
    struct Case {
        const char* zone;
        std::int64_t at;
        int choice;
        int offset;
    };
    const std::int64_t january = Utc(2026, 1, 15, 12, 0);
    const std::int64_t july = Utc(2026, 7, 15, 12, 0);
    // Lord Howe in July shows that Yes uses the zone's own saving: 11 h turns noon UTC into 23:00,
    // while a flat hour on top of 10:30 would give 23:30.
    const Case cases[] = {
        {"Europe/London", july, kDstChoiceNo, 0},
        {"Europe/London", january, kDstChoiceYes, kHour},
        {"Europe/Dublin", july, kDstChoiceNo, 0},
        {"Europe/Dublin", january, kDstChoiceYes, kHour},
        {"Australia/Lord_Howe", july, kDstChoiceYes, 11 * kHour},
        {"Australia/Lord_Howe", january, kDstChoiceNo, 10 * kHour + 1800},
        {"Antarctica/Troll", january, kDstChoiceYes, 2 * kHour},
        // A zone without summer time gets an hour for Yes.
        {"Asia/Tokyo", july, kDstChoiceYes, 10 * kHour},
        {"Asia/Tokyo", july, kDstChoiceNo, 9 * kHour},
        {"Africa/Casablanca", january, kDstChoiceYes, 2 * kHour},
        {"Africa/Casablanca", Utc(2026, 3, 1, 12, 0), kDstChoiceNo, 0},
        // A choice out of range reads as Default.
        {"Europe/London", july, 3, kHour},
    };
    for (const Case& c : cases) {
        const std::optional<ZoneClockTime> clock = ZoneClockAt(c.zone, c.at, c.choice);
        ASSERT_TRUE(clock) << c.zone;
        EXPECT_EQ(clock->localSeconds, LocalSeconds(c.at, c.offset)) << c.zone << " choice " << c.choice;
        // Yes sets the flag even in winter, and No clears it even in summer. Choice 3 occurs once,
        // for London in July, where the default reading is summer time.
        EXPECT_EQ(clock->summerTime, c.choice == kDstChoiceYes || (c.choice == 3 && c.offset == kHour))
            << c.zone << " choice " << c.choice;
    }
}

TEST(ZoneClockAt, AZoneTheSystemLacksGivesNothingAndSaysSoOnce)
{
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ZoneClockAt("Nowhere/Atlantis", Utc(2026, 7, 15, 12, 0), kDstChoiceDefault));
    // A minute later than the first call, so the message has to be held back by zone and not by
    // instant.
    EXPECT_FALSE(ZoneClockAt("Nowhere/Atlantis", Utc(2026, 7, 15, 12, 1), kDstChoiceDefault));
    EXPECT_FALSE(ZoneClockAt("", Utc(2026, 7, 15, 12, 0), kDstChoiceDefault));
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::size_t first = err.find("Nowhere/Atlantis");
    EXPECT_NE(first, std::string::npos) << err;
    // If the name was not found at all, first + 1 wraps from npos to 0 and the search simply
    // starts over, so this line stays well defined after the failure above.
    EXPECT_EQ(err.find("Nowhere/Atlantis", first + 1), std::string::npos) << err;
    // One newline for three failed calls: the empty zone name must add no line of its own.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

} // namespace
} // namespace worldtime
