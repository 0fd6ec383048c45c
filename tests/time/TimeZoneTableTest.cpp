#include "time/TimeZoneTable.h"
#include "ui/resource/StringTable.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

TEST(TimeZoneTable, OffsetsAreHoursWestAndTruncateToSeconds)
{
    struct Case {
        int zone;
        float hours;
        int seconds;
    };
    const Case cases[] = {
        {0, -12.0f, -43200}, // first zone
        {3, -9.5f, -34200},  // a half hour east
        {11, -5.5f, -19800}, // India
        {19, 0.0f, 0},       // Greenwich
        {23, 3.5f, 12600},   // a half hour west
        {26, 6.0f, 21600},   // the default zone
        {31, 10.5f, 37800},
        {33, 12.0f, 43200},  // last zone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoneOffsetHours(c.zone), c.hours) << c.zone;
        EXPECT_EQ(ZoneOffsetSeconds(c.zone), c.seconds) << c.zone;
    }
}

TEST(TimeZoneTable, EveryNameCarriesItsOwnOffset)
{
    // Each zone's name ends in its offset from UTC as people write it, in
    // parentheses: "(UTC+5:30)", "(UTC-6)", "(UTC)". The stored offset is its
    // reverse, so the names and the offsets must agree index for index.
    const std::vector<std::string> names = ZoneNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kZoneCount));
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const std::string& name = names[static_cast<std::size_t>(zone)];
        const std::size_t open = name.rfind("(UTC");
        ASSERT_NE(open, std::string::npos) << name;
        ASSERT_EQ(name.back(), ')') << name;
        const std::string offset = name.substr(open + 4, name.size() - open - 5);
        float named = 0;
        if (!offset.empty()) {
            ASSERT_TRUE(offset[0] == '+' || offset[0] == '-') << name;
            const std::size_t colon = offset.find(':');
            const float hours = std::stof(offset.substr(1, colon - 1));
            const float minutes = colon == std::string::npos ? 0 : std::stof(offset.substr(colon + 1));
            ASSERT_TRUE(colon == std::string::npos || offset.size() == colon + 3) << name;
            named = (offset[0] == '-' ? -1 : 1) * (hours + minutes / 60);
        }
        EXPECT_EQ(named, -ZoneOffsetHours(zone)) << name;
        // Every name fits its buffer whole.
        EXPECT_EQ(ui::LoadString(kFirstZoneNameString + zone, 1000), name);
    }
    EXPECT_EQ(ZoneName(19), "Greenwich Mean Time (UTC)");
    EXPECT_EQ(ZoneName(26), "Central Standard Time (UTC-6)");
}

TEST(TimeZoneTable, AnIndexOutsideTheTableMeansTheDefaultZone)
{
    for (const int bad : {-1, kZoneCount, 1000, -32768}) {
        EXPECT_EQ(ValidZoneIndex(bad), kDefaultZone) << bad;
        EXPECT_EQ(ZoneOffsetSeconds(bad), 21600) << bad;
        EXPECT_EQ(ZoneName(bad), ZoneName(kDefaultZone)) << bad;
    }
    EXPECT_EQ(ValidZoneIndex(0), 0);
    EXPECT_EQ(ValidZoneIndex(kZoneCount - 1), kZoneCount - 1);
}

} // namespace
} // namespace worldtime
