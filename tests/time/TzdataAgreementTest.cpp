// Every clock of the city table, and the computer's own universal time in
// every zone of the system's database, against what the C library reads from
// the same database: at each change of offset from 2026 to 2030 (a minute
// either side) and at noon on the 15th of every month. The expectations come
// from localtime_r under TZ, not from the library the program reads it with.
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "time/ClockDisplay.h"
#include "time/ClockFace.h"
#include "time/ClockTimeFormat.h"
#include "time/ComputerZone.h"
#include "time/UniversalTime.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include "ProcessZone.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace worldtime {
namespace {

using testing::ProcessZone;
using testing::Utc;

struct Observed {
    long offset = 0;
    bool isDst = false;
    int localSeconds = 0;
    bool operator==(const Observed& other) const { return offset == other.offset && isDst == other.isDst; }
};

// The process's zone (TZ) at an instant, as the C library reads it.
Observed ObserveAt(std::int64_t instant)
{
    const std::time_t seconds = static_cast<std::time_t>(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return Observed{local.tm_gmtoff, local.tm_isdst > 0, local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

// The changes of offset or of the saving flag of the process's zone in
// [from, to): a day's steps, then halving down to the second.
std::vector<std::int64_t> Transitions(std::int64_t from, std::int64_t to)
{
    std::vector<std::int64_t> found;
    Observed previous = ObserveAt(from);
    for (std::int64_t day = from + 86400; day <= to; day += 86400) {
        const Observed now = ObserveAt(day);
        if (now == previous)
            continue;
        std::int64_t before = day - 86400;
        std::int64_t after = day;
        while (after - before > 1) {
            const std::int64_t middle = before + (after - before) / 2;
            (ObserveAt(middle) == previous ? before : after) = middle;
        }
        found.push_back(after);
        previous = now;
    }
    return found;
}

struct ZoneInstants {
    std::vector<std::int64_t> transitions;
    std::vector<std::int64_t> instants; // a minute around each transition, and the monthly noons
};

ZoneInstants InstantsOfProcessZone()
{
    ZoneInstants zone;
    zone.transitions = Transitions(Utc(2026, 1, 1, 0, 0), Utc(2031, 1, 1, 0, 0));
    for (const std::int64_t at : zone.transitions) {
        zone.instants.push_back(at - 60);
        zone.instants.push_back(at + 60);
    }
    for (int year = 2026; year <= 2030; ++year)
        for (int month = 1; month <= 12; ++month)
            zone.instants.push_back(Utc(year, month, 15, 12, 0));
    return zone;
}

// Summer time as people mean it. The database's saving flag says so for
// every zone but those that keep a saving below standard time: Ireland,
// whose winter is that saving, and Morocco with Western Sahara, whose
// fasting month is.
using SummerRule = std::function<bool(const Observed&)>;
const std::map<std::string, SummerRule>& NegativeSavingZones()
{
    static const std::map<std::string, SummerRule> zones{
        {"Europe/Dublin", [](const Observed& at) { return !at.isDst; }},
        {"Africa/Casablanca", [](const Observed&) { return false; }},
        {"Africa/El_Aaiun", [](const Observed&) { return false; }},
    };
    return zones;
}

// Whether the process's zone has a saving below the offset before it in the
// years looked at: a zone to be named above.
bool HasNegativeSaving(const ZoneInstants& zone)
{
    for (const std::int64_t at : zone.transitions) {
        const Observed before = ObserveAt(at - 1);
        const Observed after = ObserveAt(at);
        if ((after.isDst && !before.isDst && after.offset < before.offset) ||
            (before.isDst && !after.isDst && before.offset < after.offset))
            return true;
    }
    return false;
}

bool ExpectedSummer(const std::string& zone, const Observed& at)
{
    const auto& special = NegativeSavingZones();
    const auto found = special.find(zone);
    return found != special.end() ? found->second(at) : at.isDst;
}

IntlSettings TwentyFourHours()
{
    IntlSettings intl;
    intl.iTime = 1;
    intl.iTLZero = 1;
    return intl;
}

std::vector<std::string> Zone1970Names()
{
    std::vector<std::string> names;
    std::ifstream file("/usr/share/zoneinfo/zone1970.tab");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string codes, position, name;
        if (fields >> codes >> position >> name)
            names.push_back(name);
    }
    return names;
}

class TzdataAgreementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resource_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        if (!resource_)
            GTEST_SKIP() << "the city table resource is not built in";
    }
    // The classic cities and the world's.
    CityTable Table() const { return CityTable(resource_->Lock(), WorldCityData()); }

private:
    ui::ResourceHandle resource_;
};

TEST_F(TzdataAgreementTest, EveryCityClockShowsTheDatabasesTimeAndSummerTime)
{
    const CityTable table = Table();
    ASSERT_GT(table.Count(), 0);

    // Cities sharing a zone share its computation: each zone is checked once,
    // and each city for the zone it carries.
    std::set<std::string> zones;
    for (int i = 0; i < table.Count(); ++i) {
        const CityRecord city = *table.At(i);
        EXPECT_FALSE(city.Zone.empty()) << city.Name << " has no zone";
        if (!city.Zone.empty())
            zones.insert(city.Zone);
    }

    // The table's own lookup hands each city's zone on to its clock slot; a
    // spread of cities stands for all of them.
    const int step = std::max(1, table.Count() / 600);
    for (int i = 0; i < table.Count(); i += step) {
        const CityRecord city = *table.At(i);
        ClockSlotArray slots;
        slots[0].City = city.Name;
        RefreshClockSlots(table, slots);
        EXPECT_EQ(slots[0].Zone, city.Zone) << city.Name;
    }

    const IntlSettings intl = TwentyFourHours();
    for (const std::string& zoneName : zones) {
        const ProcessZone zone(zoneName);
        const ZoneInstants instants = InstantsOfProcessZone();
        if (!NegativeSavingZones().count(zoneName)) {
            EXPECT_FALSE(HasNegativeSaving(instants))
                << zoneName << " keeps a saving below standard time: say what summer time is there";
        }
        ClockSlotArray slots;
        slots[0].City = "a city of " + zoneName;
        slots[0].Zone = zoneName;
        for (const std::int64_t at : instants.instants) {
            const Observed expected = ObserveAt(at);
            // The computer keeps universal time; its zone is not stored.
            ProcessZone::Use("UTC");
            const ui::FixedClock clock(ui::LocalReadingAt(at));
            ClockDisplay display;
            display.Clock = &clock;
            display.Intl = &intl;
            display.Slots = &slots;
            display.FollowsSystem = true;
            const ClockFace face = ComputeClockFace(display, 0);
            ProcessZone::Use(zoneName);
            EXPECT_EQ(face.TimeText, FormatClockTime(expected.localSeconds, intl)) << zoneName << " at " << at;
            EXPECT_EQ(face.DaylightSaving, ExpectedSummer(zoneName, expected)) << zoneName << " at " << at;
        }
    }
}

TEST(TzdataComputerZoneTest, UniversalTimeIsTheInstantWithTheComputerInEveryZone)
{
    const std::vector<std::string> names = Zone1970Names();
    if (names.empty())
        GTEST_SKIP() << "the system has no zone1970.tab";
    const IntlSettings intl = TwentyFourHours();
    ClockSlotArray slots;
    slots[0].City = "Greenwich";
    slots[0].Zone = "UTC";
    for (const std::string& name : names) {
        const ProcessZone zone(name);
        const ZoneInstants instants = InstantsOfProcessZone();
        for (const std::int64_t at : instants.instants) {
            const ui::LocalDateTime reading = ui::LocalReadingAt(at);
            const Observed local = ObserveAt(at);
            ASSERT_EQ(reading.hour * 3600 + reading.minute * 60 + reading.second, local.localSeconds) << name;

            // Whatever table zone is kept for the dialog, it counts for nothing.
            const ComputerZone shown = ComputerZoneDefaults(ui::FixedClock(reading));
            const ComputerOffset offset = ComputerOffsetAt(reading, shown.timeZone, shown.dayLight, true);
            EXPECT_EQ(UniversalInstant(reading, offset), at) << name << " at " << at;
            EXPECT_EQ((UtcSecondsOfDay(reading, offset) + 2 * kSecondsPerDay) % kSecondsPerDay, at % kSecondsPerDay)
                << name << " at " << at;
            const ui::FixedClock clock(reading);
            ClockDisplay display;
            display.Clock = &clock;
            display.Intl = &intl;
            display.Slots = &slots;
            display.FollowsSystem = true;
            display.TimeZone = shown.timeZone;
            display.DayLight = shown.dayLight;
            EXPECT_EQ(ComputeClockFace(display, 0).TimeText, FormatClockTime(static_cast<int>(at % kSecondsPerDay), intl))
                << name << " at " << at;
            // The Time Zone dialog's box says summer time as people mean it.
            EXPECT_EQ(shown.dayLight != 0, ExpectedSummer(name, local)) << name << " at " << at;
        }
    }
}

} // namespace
} // namespace worldtime
