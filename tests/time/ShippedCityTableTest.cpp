/*
 * Checks the built-in city table twice: record by record against a hand-written list, and by
 * behaviour against Qt's time zone data. The list gives each city a zone index and rule to compare
 * with the table, and an IANA zone from which Qt supplies the real offset. The fixture loads the
 * resource before each test and skips the test when there is none. The second test takes each city
 * by name through a clock slot, so lookup, zone arithmetic and saving rule are exercised together.
 */
#include "time/CityTable.h"
#include "time/DaylightSaving.h"
#include "time/UniversalTime.h"

#include "CityFixture.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace worldtime {
namespace {

using testing::NoRule;
using testing::Rule;

struct ShippedCity {
    const char* name;
    // Index into the time zone table for the city's standard time; summer time comes only from the
    // rule. Index 19 is Greenwich and 11 is UTC+5:30.
    int zone;
    DstRule rule;
    const char* ianaZone; // where the city's real clock is kept
};

// The cities as the program ships them, with the rules in force in 2026.
const std::vector<ShippedCity>& ShippedCities()
{
    const DstRule europe = Rule(32, 0, 3, 32, 0, 10);
    const DstRule america = Rule(2, 0, 3, 1, 0, 11);
    // The order matters: the first test compares entry i with table record i. The vector is built
    // once and holds its own copies of the two shared rules, so the returned reference stays
    // valid.
    static const std::vector<ShippedCity> cities{
        {"Athens, Greece", 17, europe, "Europe/Athens"},
        {"Bangkok, Thailand", 8, NoRule(), "Asia/Bangkok"},
        {"Beijing, China", 6, NoRule(), "Asia/Shanghai"},
        {"Berlin, Germany", 18, europe, "Europe/Berlin"},
        {"Bombay, India", 11, NoRule(), "Asia/Kolkata"},
        {"Chicago, Illinois", 26, america, "America/Chicago"},
        {"Frankfort, Germany", 18, europe, "Europe/Berlin"},
        {"Hong Kong", 6, NoRule(), "Asia/Hong_Kong"},
        {"Honolulu, Hawaii", 30, NoRule(), "Pacific/Honolulu"},
        {"Jerusalem, Israel", 17, Rule(4, 5, 3, 32, 0, 10), "Asia/Jerusalem"},
        {"Johannesburg, South Africa", 17, NoRule(), "Africa/Johannesburg"},
        {"London, England", 19, europe, "Europe/London"},
        {"Los Angeles, California", 28, america, "America/Los_Angeles"},
        {"Madrid, Spain", 18, europe, "Europe/Madrid"},
        {"Mexico City, Mexico", 26, NoRule(), "America/Mexico_City"},
        {"Corvanton, Wisconsin", 26, america, "America/Chicago"},
        {"Moscow, Russia", 16, NoRule(), "Europe/Moscow"},
        {"New York, New York", 25, america, "America/New_York"},
        {"Palm Desert, California", 28, america, "America/Los_Angeles"},
        {"Paris, France", 18, europe, "Europe/Paris"},
        {"Prague, Czech Republic", 18, europe, "Europe/Prague"},
        {"Reykjavik, Iceland", 19, NoRule(), "Atlantic/Reykjavik"},
        {"Rome, Italy", 18, europe, "Europe/Rome"},
        {"Santiago, Chile", 24, Rule(1, 6, 9, 1, 6, 4), "America/Santiago"},
        {"Sydney, Australia", 2, Rule(1, 0, 10, 1, 0, 4), "Australia/Sydney"},
        {"Tokyo, Japan", 4, NoRule(), "Asia/Tokyo"},
        {"Warsaw, Poland", 18, europe, "Europe/Warsaw"},
        {"Washington, DC", 25, america, "America/New_York"},
        {"Zurich, Switzerland", 18, europe, "Europe/Zurich"},
    };
    return cities;
}

class ShippedCityTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, so Table() never dereferences an empty
        // handle.
        resource_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        if (!resource_)
            GTEST_SKIP() << "the city table resource is not built in yet";
    }

    CityTable Table() const { return CityTable(resource_->Lock()); }

private:
    // Held by the fixture, so the handle outlives any table a test body builds from its bytes.
    ui::ResourceHandle resource_;
};

TEST_F(ShippedCityTableTest, HoldsTheCitiesInOrderWithTheirZonesAndRules)
{
    const CityTable table = Table();
    // Must stop the test on a mismatch, because the loop indexes the list unchecked up to the
    // table's count.
    ASSERT_EQ(table.Count(), 29);
    const std::vector<ShippedCity>& cities = ShippedCities();
    for (int i = 0; i < table.Count(); ++i) {
        const CityRecord record = *table.At(i);
        const ShippedCity& city = cities[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.Name, city.name) << i;
        EXPECT_EQ(record.ZoneIndex, city.zone) << city.name;
        EXPECT_EQ(record.DstRule, city.rule) << city.name;
        EXPECT_EQ(record.DstRule.Kind, kRuleByBoundaries) << city.name;
    }
}

TEST_F(ShippedCityTableTest, EveryCityShowsItsRealLocalTimeInSummerAndWinter)
{
    // The computer keeps universal time (zone 19, no daylight saving), and
    // it is noon: each clock must show what the city's own clock shows.
    const CityTable table = Table();
    // One date for each half of the year: Sydney and Santiago are on summer time in January, the
    // northern cities with a rule in July.
    for (const QDate date : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
        const ui::FixedClock noon(date.year(), date.month(), date.day(), 12, 0, 0);
        for (const ShippedCity& city : ShippedCities()) {
            ClockSlotArray clockSlots;
            clockSlots[0].City = city.name;
            RefreshClockSlots(table, clockSlots);
            ASSERT_EQ(clockSlots[0].City, city.name);

            const QTimeZone real(city.ianaZone);
            ASSERT_TRUE(real.isValid()) << city.ianaZone;
            const QDateTime universalNoon(date, QTime(12, 0), QTimeZone::utc());
            // Seconds after local midnight. Sydney in January is 11 hours ahead: 43200 + 39600 +
            // 86400 = 169200, which leaves 82800, or 23:00. The added day keeps the remainder from
            // going negative.
            const int expected = (12 * 3600 + real.offsetFromUtc(universalNoon) + 86400) % 86400;

            EXPECT_EQ(ClockLocalSeconds(clockSlots[0], noon, 19, 0), expected)
                << city.name << " on " << date.toString(Qt::ISODate).toStdString();
            // Checked apart from the time because two errors can cancel out: in July, Berlin in
            // zone 17 without saving would show the same time as in zone 18 with it.
            EXPECT_EQ(InDaylightSaving(clockSlots[0], noon), real.isDaylightTime(universalNoon))
                << city.name << " on " << date.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
} // namespace worldtime
