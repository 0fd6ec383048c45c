#include "time/CityTable.h"

#include "CityFixture.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

using testing::EncodeCity;
using testing::Rule;

TEST(CityRecord, ReadsEveryFieldFromItsOffset)
{
    const std::vector<std::uint8_t> bytes = EncodeCity("Santiago, Chile", -33.47f, -70.75f, 24, Rule(2, 0, 10, 2, 6, 3));
    const CityRecord record = CityRecord::Parse(std::span<const std::uint8_t, 57>(bytes.data(), 57));
    EXPECT_EQ(record.Name, "Santiago, Chile");
    EXPECT_FLOAT_EQ(record.Latitude, -33.47f);
    EXPECT_FLOAT_EQ(record.Longitude, -70.75f);
    EXPECT_EQ(record.ZoneIndex, 24);
    EXPECT_EQ(record.DstRule, Rule(2, 0, 10, 2, 6, 3));
}

TEST(CityRecord, ZoneIsSixteenBitsLittleEndianAndNameStopsAtItsField)
{
    std::vector<std::uint8_t> bytes = EncodeCity(std::string(40, 'A'), 0.0f, 0.0f, 0x0102, testing::NoRule());
    const CityRecord record = CityRecord::Parse(std::span<const std::uint8_t, 57>(bytes.data(), 57));
    EXPECT_EQ(record.ZoneIndex, 0x0102);
    // A name with no terminator in its 40 bytes is cut there, not read into the floats.
    EXPECT_EQ(record.Name, std::string(40, 'A'));
}

TEST(CityTable, CountsOnlyTheRecordsThatFitWhole)
{
    const std::vector<std::uint8_t> all = testing::CityTable1993Bytes();
    struct Case {
        std::size_t size;
        int count;
    };
    const Case cases[] = {
        {0, 0},             // an empty resource
        {56, 0},            // one byte short of the first record
        {57, 1},            // exactly one record
        {57 * 28 + 56, 28}, // one byte short of the last record
        {57 * 29, 29},      // the whole table
    };
    for (const Case& c : cases) {
        const CityTable table(std::span<const std::uint8_t>(all.data(), c.size));
        EXPECT_EQ(table.Count(), c.count) << c.size;
        EXPECT_EQ(table.Names().size(), static_cast<std::size_t>(c.count));
        EXPECT_FALSE(table.At(c.count).has_value());
    }

    // Padding after the 29th record is not a 30th city.
    std::vector<std::uint8_t> padded = all;
    padded.resize(2048, 0);
    EXPECT_EQ(CityTable(padded).Count(), 29);
}

TEST(CityTable, FindCityMatchesExactlyAndInTableOrder)
{
    std::vector<std::uint8_t> bytes = EncodeCity("Paris, France", 48.8f, 2.33f, 18, Rule(32, 0, 3, 32, 0, 9));
    const std::vector<std::uint8_t> second = EncodeCity("Paris, France", 0.0f, 0.0f, 5, testing::NoRule());
    bytes.insert(bytes.end(), second.begin(), second.end());
    const CityTable table(bytes);

    const std::optional<CityRecord> found = table.FindCity("Paris, France");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ZoneIndex, 18); // the first of two equal names

    EXPECT_FALSE(table.FindCity("paris, france").has_value()); // letter case counts
    EXPECT_FALSE(table.FindCity("Paris").has_value());         // a prefix is not the name
    EXPECT_FALSE(table.FindCity("Paris, France ").has_value()); // nor is a longer text
    EXPECT_FALSE(table.FindCity("").has_value());
    EXPECT_FALSE(table.FindCity("None").has_value());
}

TEST(CityTable, NamesInTableOrder)
{
    const std::vector<std::uint8_t> bytes = testing::CityTable1993Bytes();
    const std::vector<std::string> names = CityTable(bytes).Names();
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names.front(), "Athens, Greece");
    EXPECT_EQ(names[7], "Hong Kong");
    EXPECT_EQ(names.back(), "Zurich, Switzerland");
}

TEST(RefreshClockSlots, CopiesZoneAndRuleOrClearsTheCity)
{
    const std::vector<std::uint8_t> bytes = testing::CityTable1993Bytes();
    const CityTable table(bytes);

    ClockSlotArray clockSlots;
    clockSlots[0].City = "Sydney, Australia";
    clockSlots[0].Label = "Sydney";
    clockSlots[0].ZoneIndex = 19;
    clockSlots[1].City = "paris, france"; // differs from the table only in letter case
    clockSlots[1].Label = "paris";
    clockSlots[1].DSTChoice = kDstChoiceYes;
    clockSlots[1].ZoneIndex = 7;
    clockSlots[1].DstRule = Rule(1, 2, 3, 4, 5, 6);
    clockSlots[2].City = "Atlantis, Nowhere";
    clockSlots[3].City = "Hong Kong";

    RefreshClockSlots(table, clockSlots);

    EXPECT_EQ(clockSlots[0].City, "Sydney, Australia");
    EXPECT_EQ(clockSlots[0].ZoneIndex, 2);
    EXPECT_EQ(clockSlots[0].DstRule, Rule(32, 0, 10, 1, 0, 3));
    EXPECT_EQ(clockSlots[0].Label, "Sydney");

    // A city the table does not hold becomes "None"; the rest of the slot stays.
    EXPECT_EQ(clockSlots[1].City, "None");
    EXPECT_EQ(clockSlots[1].Label, "paris");
    EXPECT_EQ(clockSlots[1].DSTChoice, kDstChoiceYes);
    EXPECT_EQ(clockSlots[1].ZoneIndex, 7);
    EXPECT_EQ(clockSlots[1].DstRule, Rule(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(clockSlots[2].City, "None");

    EXPECT_EQ(clockSlots[3].ZoneIndex, 6);
    EXPECT_EQ(clockSlots[3].DstRule, testing::NoRule());
    for (std::size_t i = 4; i < clockSlots.size(); ++i)
        EXPECT_EQ(clockSlots[i].City, "None") << i;
}

TEST(RefreshClockSlots, AShortTableLeavesTheMissingCitiesOut)
{
    const std::vector<std::uint8_t> all = testing::CityTable1993Bytes();
    const CityTable firstTwo(std::span<const std::uint8_t>(all.data(), 57 * 2));
    ClockSlotArray clockSlots;
    clockSlots[0].City = "Bangkok, Thailand"; // the second record
    clockSlots[1].City = "Beijing, China";    // the third, cut off
    RefreshClockSlots(firstTwo, clockSlots);
    EXPECT_EQ(clockSlots[0].City, "Bangkok, Thailand");
    EXPECT_EQ(clockSlots[0].ZoneIndex, 8);
    EXPECT_EQ(clockSlots[1].City, "None");
}

} // namespace
} // namespace worldtime
