#include "time/ComputerZone.h"

#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace worldtime {
namespace {

TEST(ComputerZoneFromSystem, TheZoneNearestTheSystemsStandardOffset)
{
    struct Case {
        const char* what;
        ui::SystemZoneState system;
        ComputerZone expected;
    };
    const Case cases[] = {
        {"an hour east, in summer", {3600, true, true}, {18, 1}},
        {"an hour east, in winter", {3600, false, true}, {18, 0}},
        {"Greenwich", {0, false, true}, {19, 0}},
        {"five hours west", {-18000, true, true}, {25, 1}},
        {"five and a half hours east", {19800, false, true}, {11, 0}},
        {"ten and a half hours west", {-37800, false, true}, {31, 0}},
        {"the first zone", {43200, false, true}, {0, 0}},
        {"the last zone", {-43200, false, true}, {33, 0}},
        // Offsets the table cannot say take the nearest zone, with the
        // system's daylight saving; a tie goes to the first in table order.
        {"+5:45 lies midway between +6 and +5:30", {20700, false, true}, {10, 0}},
        {"+5:45 on daylight saving", {20700, true, true}, {10, 1}},
        {"+4:51 is nearer +5 than +4:30", {17460, false, true}, {12, 0}},
        {"+12:45 beyond the first zone", {45900, true, true}, {0, 1}},
        {"+13 beyond the first zone", {46800, false, true}, {0, 0}},
        {"+14 beyond the first zone", {50400, false, true}, {0, 0}},
        {"-9:30 lies midway between -9 and -10", {-34200, false, true}, {29, 0}},
        {"-13 beyond the last zone", {-46800, false, true}, {33, 0}},
        {"an unknown system zone", {3600, true, false}, {26, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputerZoneFromSystem(c.system), c.expected) << c.what;
}

TEST(ComputerZoneFromSystem, AnOffsetMissingFromTheTableIsNamedWithTheZoneTaken)
{
    struct Case {
        ui::SystemZoneState system;
        const char* expected;
    };
    const Case cases[] = {
        {{20700, false, true}, "the system's offset +05:45 is not in the zone table; using +06:00, Omsk Time (UTC+6)"},
        {{45900, true, true}, "the system's offset +12:45 is not in the zone table; using +12:00, "
                              "New Zealand Standard Time (UTC+12)"},
        {{50400, false, true}, "the system's offset +14:00 is not in the zone table; using +12:00, "
                               "New Zealand Standard Time (UTC+12)"},
        {{-34200, false, true}, "the system's offset -09:30 is not in the zone table; using -09:00, "
                                "Alaska Standard Time (UTC-9)"},
        {{19800, false, true}, ""},  // in the table
        {{0, false, true}, ""},      // Greenwich
        {{20700, false, false}, ""}, // an unknown zone says nothing of offsets
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneTableNotice(c.system), c.expected) << c.system.standardOffsetSeconds;
}

// Runs each test in a given process time zone and without a settings file,
// and puts both back afterwards.
class ProcessTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        std::filesystem::remove(ui::ProfilePath("OVEX.INI"));
    }
    void TearDown() override
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        std::filesystem::remove(ui::ProfilePath("OVEX.INI"));
    }
    static void UseTimeZone(const char* id)
    {
        setenv("TZ", id, 1);
        tzset();
    }
    static void Store(const char* key, const char* value)
    {
        ASSERT_TRUE(ui::WritePrivateProfileString("TimeZone", key, value, "OVEX.INI"));
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(ProcessTimeZoneTest, SystemZoneFollowsTZWithinTheProcess)
{
    struct Case {
        const char* tz;
        ui::LocalDateTime at;
        ComputerZone expected;
    };
    const ui::LocalDateTime july{2026, 7, 15, 3, 12, 0, 0, 0};
    const ui::LocalDateTime january{2026, 1, 15, 4, 12, 0, 0, 0};
    const Case cases[] = {
        {"Europe/Paris", july, {18, 1}},
        {"Europe/Paris", january, {18, 0}},
        {"UTC", july, {19, 0}},
        {"Asia/Kathmandu", july, {10, 0}},      // +5:45: +6 is as near as +5:30 and comes first
        {"Pacific/Chatham", january, {0, 1}},   // +12:45 on daylight saving
        {"Pacific/Chatham", july, {0, 0}},
        {"Pacific/Kiritimati", july, {0, 0}},   // +14
        {"Pacific/Apia", july, {0, 0}},         // +13
        {"America/New_York", july, {25, 1}},
        {"Australia/Sydney", january, {2, 1}}, // southern summer
        {"Australia/Sydney", july, {2, 0}},
        {"Asia/Kolkata", january, {11, 0}},
    };
    for (const Case& c : cases) {
        UseTimeZone(c.tz);
        EXPECT_EQ(ComputerZoneDefaults(ui::FixedClock(c.at)), c.expected) << c.tz << " month " << c.at.month;
    }
}

TEST_F(ProcessTimeZoneTest, SystemTimeZoneCountsSecondsEastOfGreenwich)
{
    const ui::LocalDateTime july{2026, 7, 15, 3, 12, 0, 0, 0};
    UseTimeZone("Asia/Kathmandu");
    const ui::SystemZoneState kathmandu = ui::SystemTimeZone(july);
    EXPECT_TRUE(kathmandu.known);
    EXPECT_EQ(kathmandu.standardOffsetSeconds, 20700);
    EXPECT_FALSE(kathmandu.daylightSaving);

    // The standard offset stays put while daylight saving is in force.
    UseTimeZone("America/New_York");
    const ui::SystemZoneState newYork = ui::SystemTimeZone(july);
    EXPECT_EQ(newYork.standardOffsetSeconds, -18000);
    EXPECT_TRUE(newYork.daylightSaving);

    // A reading that is no real date gives an unknown zone, not a crash.
    EXPECT_FALSE(ui::SystemTimeZone(ui::LocalDateTime{2026, 13, 40, 0, 0, 0, 0, 0}).known);
}

TEST_F(ProcessTimeZoneTest, TheSettingsFileWinsKeyByKey)
{
    UseTimeZone("Europe/Paris");
    const ui::FixedClock summer(2026, 7, 15, 12, 0, 0);

    // No keys: the system's zone and its daylight saving.
    EXPECT_EQ(ReadComputerZone(summer), (ComputerZone{18, 1}));

    // Only a DayLight key: the system's zone with the stored flag.
    Store("DayLight", "0");
    EXPECT_EQ(ReadComputerZone(summer), (ComputerZone{18, 0}));

    // A TimeZone key without a DayLight key means no daylight saving.
    std::filesystem::remove(ui::ProfilePath("OVEX.INI"));
    Store("TimeZone", "25");
    EXPECT_EQ(ReadComputerZone(summer), (ComputerZone{25, 0}));

    // Both keys.
    Store("DayLight", "1");
    EXPECT_EQ(ReadComputerZone(summer), (ComputerZone{25, 1}));
}

TEST_F(ProcessTimeZoneTest, AStoredZoneOutsideTheTableFallsBackToTheDefault)
{
    UseTimeZone("Europe/Paris");
    const ui::FixedClock summer(2026, 7, 15, 12, 0, 0);
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {"0", 0},     // the first zone
        {"33", 33},   // the last zone
        {"34", 26},   // one past the last
        {"-1", 26},   // one before the first
        {"abc", 26},  // not a number: the default
    };
    for (const Case& c : cases) {
        Store("TimeZone", c.stored);
        EXPECT_EQ(ReadComputerZone(summer).timeZone, c.expected) << c.stored;
    }
}

} // namespace
} // namespace worldtime
