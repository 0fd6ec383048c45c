#include "time/IntlSettings.h"

#include "ui/profile/ProfileFile.h"
#include "ui/profile/SystemProfile.h"
#include "ui/resource/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace worldtime {
namespace {

// Each test starts without a WIN.INI and leaves none behind.
class RegionalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(ui::ProfilePath("WIN.INI")); }
    void TearDown() override { std::filesystem::remove(ui::ProfilePath("WIN.INI")); }

    static void Write(const std::string& key, const std::string& value)
    {
        ASSERT_TRUE(ui::WritePrivateProfileString("intl", key, value, "WIN.INI"));
    }

    // What the system locale gives a key, cut to a capacity, or the default.
    static std::string FromLocale(const std::string& key, int capacity, const std::string& fallback)
    {
        return ui::GetProfileString("intl", key, fallback, capacity + 1);
    }
};

TEST_F(RegionalSettingsTest, WithoutAFileEveryValueComesFromTheLocaleOrTheDefault)
{
    const IntlSettings intl = ReadIntlSettings();
    const auto number = [](const char* key, int fallback) {
        const std::optional<std::string> value = ui::LocaleIntlValue(key);
        return value ? std::atoi(value->c_str()) : fallback;
    };
    const auto text = [](const char* key, int capacity, const char* fallback) {
        const std::optional<std::string> value = ui::LocaleIntlValue(key);
        return value ? ui::FitToBuffer(*value, capacity + 1) : std::string(fallback);
    };
    EXPECT_EQ(intl.iTime, number("iTime", 0));
    EXPECT_EQ(intl.iTLZero, number("iTLZero", 0));
    EXPECT_EQ(intl.sTime, text("sTime", 1, ":"));
    EXPECT_EQ(intl.sDate, text("sDate", 1, "/"));
    EXPECT_EQ(intl.sShortDate, text("sShortDate", 12, "m/d/yyyy"));
    EXPECT_EQ(intl.s1159, text("s1159", 5, "AM"));
    EXPECT_EQ(intl.s2359, text("s2359", 5, "PM"));
}

TEST_F(RegionalSettingsTest, TheFileOverridesTheLocaleKeyByKey)
{
    Write("iTime", "1");
    Write("sTime", ".");
    Write("iTLZero", "1");
    const IntlSettings intl = ReadIntlSettings();
    EXPECT_EQ(intl.iTime, 1);
    EXPECT_EQ(intl.sTime, ".");
    EXPECT_EQ(intl.iTLZero, 1);
    // The keys the file does not hold still come from the locale.
    EXPECT_EQ(intl.sDate, FromLocale("sDate", 1, "/"));
    EXPECT_EQ(intl.sShortDate, FromLocale("sShortDate", 12, "m/d/yyyy"));
    EXPECT_EQ(intl.s1159, FromLocale("s1159", 5, "AM"));

    Write("iTime", "0");
    Write("sShortDate", "yyyy-MM-dd");
    Write("sDate", "-");
    Write("s1159", "vorm.");
    Write("s2359", "");
    const IntlSettings changed = ReadIntlSettings();
    EXPECT_EQ(changed.iTime, 0);
    EXPECT_EQ(changed.sShortDate, "yyyy-MM-dd");
    EXPECT_EQ(changed.sDate, "-");
    EXPECT_EQ(changed.s1159, "vorm.");
    // An empty value the file holds is a value, not a missing key.
    EXPECT_EQ(changed.s2359, "");
}

TEST_F(RegionalSettingsTest, TextsAreCutToTheirCapacities)
{
    Write("sTime", "::");
    Write("s1159", "Morning");
    Write("s2359", "Evening");
    Write("sDate", "//");
    Write("sShortDate", "dddd, MMMM d, yyyy");
    const IntlSettings intl = ReadIntlSettings();
    EXPECT_EQ(intl.sTime, ":");
    EXPECT_EQ(intl.s1159, "Morni");
    EXPECT_EQ(intl.s2359, "Eveni");
    EXPECT_EQ(intl.sDate, "/");
    EXPECT_EQ(intl.sShortDate, "dddd, MMMM d");
}

// The capacities count characters: a designator in Korean or Greek keeps
// every character it has room for, and no cut leaves half of one.
TEST_F(RegionalSettingsTest, CapacitiesCountCharactersNotBytes)
{
    struct Case {
        const char* what;
        const char* morning;
        const char* afternoon;
        const char* expectedMorning;
        const char* expectedAfternoon;
    };
    const Case cases[] = {
        {"Korean", "오전", "오후", "오전", "오후"},
        {"Greek", "π.μ.", "μ.μ.", "π.μ.", "μ.μ."},
        {"Greek cut after five characters", "προ μεσημβρίας", "μετά μεσημβρίας", "προ μ", "μετά "},
    };
    for (const Case& c : cases) {
        Write("s1159", c.morning);
        Write("s2359", c.afternoon);
        const IntlSettings intl = ReadIntlSettings();
        EXPECT_EQ(intl.s1159, c.expectedMorning) << c.what;
        EXPECT_EQ(intl.s2359, c.expectedAfternoon) << c.what;
    }
    // The one-character separators and the twelve-character pattern likewise.
    Write("sTime", "时分");
    Write("sDate", "年月");
    Write("sShortDate", "yyyy年MM月dd日 (曜日)");
    const IntlSettings intl = ReadIntlSettings();
    EXPECT_EQ(intl.sTime, "时");
    EXPECT_EQ(intl.sDate, "年");
    EXPECT_EQ(intl.sShortDate, "yyyy年MM月dd日 ");
}

TEST_F(RegionalSettingsTest, KeysOutsideTheRegionalSettingsTakeTheDefault)
{
    EXPECT_EQ(ui::GetProfileString("intl", "sCountry", "fallback", 20), "fallback");
    EXPECT_EQ(ui::GetProfileInt("intl", "iCountry", 7), 7);
    EXPECT_EQ(ui::GetProfileString("windows", "sTime", "fallback", 20), "fallback");
    EXPECT_EQ(ui::GetProfileInt("windows", "iTime", 7), 7);
    ASSERT_TRUE(ui::WritePrivateProfileString("windows", "iTime", "3", "WIN.INI"));
    EXPECT_EQ(ui::GetProfileInt("windows", "iTime", 7), 3);
}

TEST(LocaleIntlValue, FromTheLocalesFormats)
{
    struct Case {
        const char* locale;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        // A 12-hour locale with one-digit hours.
        {"en_US", "iTime", "0"},
        {"en_US", "iTLZero", "0"},
        {"en_US", "sTime", ":"},
        {"en_US", "s1159", "AM"},
        {"en_US", "s2359", "PM"},
        {"en_US", "sDate", "/"},
        {"en_US", "sShortDate", "M/d/yy"},
        // A 24-hour locale with two-digit hours and a full stop between date fields.
        {"de_DE", "iTime", "1"},
        {"de_DE", "iTLZero", "1"},
        {"de_DE", "sDate", "."},
        {"de_DE", "sShortDate", "dd.MM.yy"},
        // A full stop between hours and minutes, and one-digit hours on a 24-hour clock.
        {"fi_FI", "sTime", "."},
        {"fi_FI", "iTime", "1"},
        {"fi_FI", "iTLZero", "0"},
        // The year first.
        {"ja_JP", "sShortDate", "yyyy/MM/dd"},
        // Keys are matched in any letter case; other keys have no locale value.
        {"en_US", "ITIME", "0"},
        {"en_US", "sCountry", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::LocaleIntlValue(c.key, c.locale), c.expected) << c.locale << " " << c.key;
}

} // namespace
} // namespace worldtime

namespace {

TEST(LocaleIntlValue, ALocaleOfNoRegionLeavesTheProgramDefaults)
{
    for (const char* key : {"iTime", "sTime", "s1159", "s2359", "iTLZero", "sDate", "sShortDate"})
        EXPECT_FALSE(ui::LocaleIntlValue(key, "C")) << key;
}

} // namespace
