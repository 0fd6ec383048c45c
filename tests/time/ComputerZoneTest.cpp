#include "time/ComputerZone.h"

#include "ui/ProfileFile.h"
#include "ui/SystemClock.h"
#include "ui/SystemTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace worldtime {
namespace {

TEST(ComputerZoneFromSystem, FirstZoneWithTheSystemsStandardOffset)
{
    struct Case {
        ui::SystemZoneState system;
        ComputerZone expected;
    };
    const Case cases[] = {
        {{3600, true, true}, {18, 1}},     // an hour east, in summer
        {{3600, false, true}, {18, 0}},    // the same in winter
        {{0, false, true}, {19, 0}},       // Greenwich
        {{-18000, true, true}, {25, 1}},   // five hours west
        {{19800, false, true}, {11, 0}},   // five and a half hours east
        {{-37800, false, true}, {31, 0}},  // ten and a half hours west
        {{43200, false, true}, {0, 0}},    // the first zone
        {{-43200, false, true}, {33, 0}},  // the last zone
        {{20700, false, true}, {26, 0}},   // +5:45 matches no zone
        {{20700, true, true}, {26, 0}},    // nor does its daylight saving count then
        {{3600, true, false}, {26, 0}},    // an unknown system zone
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputerZoneFromSystem(c.system), c.expected) << c.system.standardOffsetSeconds;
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
        {"Asia/Kathmandu", july, {26, 0}},   // +5:45 is not in the table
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
