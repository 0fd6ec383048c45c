// The world table as it is built in: what the generator promises of it, and
// how the city table reads it beside the classic cities.
#include "time/CityTable.h"
#include "time/ClassicCityZones.h"
#include "time/WorldCityData.h"
#include "time/WorldCityTable.h"

#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace worldtime {
namespace {

// Counts characters as UTF-8 code points: a byte of the form 10xxxxxx continues the character
// before it and is skipped. "Zürich" takes 7 bytes, as ü needs two, and counts as 6.
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

class WorldCityTableTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so Table() never reaches through a
    // handle that did not load. The world data is checked as well, since an empty span would leave
    // only the classic cities to test.
    void SetUp() override
    {
        classic_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(classic_);
        ASSERT_FALSE(WorldCityData().empty());
    }
    CityTable Table() const { return CityTable(classic_->Lock(), WorldCityData()); }

    ui::ResourceHandle classic_;
};

TEST_F(WorldCityTableTest, EveryNameIsUniqueFitsAClockSlotAndIsWholeUtf8)
{
    const CityTable table = Table();
    // World data that is refused leaves just the classic cities, and the loop below could pass on
    // those alone. The floor of 20000 proves that the world rows were read.
    ASSERT_GT(table.Count(), 20000);
    std::set<std::string> names;
    for (int i = 0; i < table.Count(); ++i) {
        const std::string name(table.NameAt(i));
        // insert() reports false in second when the name is already in the set, so a duplicate is
        // named at its later index. Names must be unique because FindCity has nothing but the name
        // to go by.
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        // A slot and the settings file hold 39 characters, and the Clocks
        // dialog reads a row's city back into 38: a name that fits them all
        // is never cut, so two names can never become one.
        EXPECT_LE(Characters(name), static_cast<std::size_t>(kCityBufferSize - 2)) << name;
        EXPECT_FALSE(name.empty());
    }
}

// Checks both directions: a zone the table uses must be a file in the system's database, and a
// zone the system lists must have at least one city.
TEST_F(WorldCityTableTest, EveryZoneExistsOnTheSystemAndEveryZoneOfItsListHasACity)
{
    const CityTable table = Table();
    // Many cities share a zone. The set reduces them to one entry each, so a missing zone file is
    // reported once and not per city.
    std::set<std::string> zones;
    for (int i = 0; i < table.Count(); ++i)
        zones.insert(table.At(i)->Zone);
    // An empty zone would leave the path of the directory itself, which is no regular file, so a
    // city without a zone fails here too.
    for (const std::string& zone : zones)
        EXPECT_TRUE(std::filesystem::is_regular_file("/usr/share/zoneinfo/" + zone)) << zone;

    std::ifstream list("/usr/share/zoneinfo/zone1970.tab");
    ASSERT_TRUE(list) << "the system has no zone1970.tab";
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream columns(line);
        std::string countries, position, zone;
        std::getline(columns, countries, '\t');
        std::getline(columns, position, '\t');
        // The zone is the third tab-separated column. This read stops at the next tab or, in a row
        // without a comment column, at the end of the line.
        std::getline(columns, zone, '\t');
        EXPECT_TRUE(zones.count(zone)) << "no city in " << zone;
    }
}

TEST_F(WorldCityTableTest, TheClassicCitiesComeFirstUnchangedAndAreNotListedTwice)
{
    // Built without world data, this table is the reference for what the classic rows hold on
    // their own.
    const CityTable classicOnly(classic_->Lock());
    const CityTable table = Table();
    ASSERT_EQ(classicOnly.Count(), CityTable::kCityCount);
    for (int i = 0; i < CityTable::kCityCount; ++i) {
        const CityRecord before = *classicOnly.At(i);
        // The same index is used in both tables, so this also proves that the world rows follow
        // the classic ones and shift none of them.
        const CityRecord after = *table.At(i);
        EXPECT_EQ(after.Name, before.Name);
        EXPECT_EQ(after.Latitude, before.Latitude);
        EXPECT_EQ(after.Longitude, before.Longitude);
        EXPECT_EQ(after.ZoneIndex, before.ZoneIndex);
        EXPECT_EQ(after.DstRule, before.DstRule);
        // Zone, population and country are not compared with the classic-only row. The zone must
        // match what ClassicCityZone gives for the name, and the other two need only be filled in.
        EXPECT_EQ(after.Zone, ClassicCityZone(before.Name));
        EXPECT_GT(after.Population, 0u) << after.Name;
        EXPECT_FALSE(after.Country.empty()) << after.Name;
    }
    // The same places under their GeoNames names are not there again.
    for (const char* name : {"Zürich, Switzerland", "Mumbai, India", "Frankfurt am Main, Germany", "London, United Kingdom",
                             "Tokyo, Japan, Japan", "Milwaukee, United States"})
        EXPECT_FALSE(table.FindCity(name)) << name;
}

TEST_F(WorldCityTableTest, FindsCitiesOfTheWorldWithTheirPlaceZoneAndSize)
{
    struct Case {
        const char* name;
        const char* zone;
        const char* country;
        // Degrees, positive to the north and east: São Paulo, south and west, has -23.55 and
        // -46.64.
        float latitude;
        float longitude;
    };
    // Some rows rule out shortcuts. Ponta Delgada belongs to Portugal but keeps Azores time, so a
    // country does not settle the zone, and Springfield carries its state in the name between city
    // and country.
    const Case cases[] = {
        {"Helsinki, Finland", "Europe/Helsinki", "Finland", 60.17f, 24.94f},
        {"São Paulo, Brazil", "America/Sao_Paulo", "Brazil", -23.55f, -46.64f},
        {"Ponta Delgada, Portugal", "Atlantic/Azores", "Portugal", 37.74f, -25.67f},
        {"Lagos, Nigeria", "Africa/Lagos", "Nigeria", 6.45f, 3.39f},
        {"Seattle, United States", "America/Los_Angeles", "United States", 47.61f, -122.33f},
        {"Kathmandu, Nepal", "Asia/Kathmandu", "Nepal", 27.70f, 85.32f},
        {"Springfield, Illinois, United States", "America/Chicago", "United States", 39.80f, -89.64f},
    };
    const CityTable table = Table();
    for (const Case& c : cases) {
        const std::optional<CityRecord> found = table.FindCity(c.name);
        // Must be fatal, because the lines below dereference the optional.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->Name, c.name);
        EXPECT_EQ(found->Zone, c.zone) << c.name;
        EXPECT_EQ(found->Country, c.country) << c.name;
        // A tenth of a degree, about 11 km of latitude, allows for sources that place a city's
        // centre differently. Helsinki passes from about 60.07 to 60.27.
        EXPECT_NEAR(found->Latitude, c.latitude, 0.1f) << c.name;
        EXPECT_NEAR(found->Longitude, c.longitude, 0.1f) << c.name;
        EXPECT_GE(found->Population, 15000u) << c.name;
    }
    // A classic name is still found, and the label's part alone is not.
    EXPECT_TRUE(table.FindCity("Bombay, India"));
    EXPECT_FALSE(table.FindCity("Helsinki"));
}

TEST(WorldCityTable, DamagedDataReadsAsNoWorldTableAndNeverPastItsBytes)
{
    const std::span<const std::uint8_t> whole = WorldCityData();
    // span::first() requires a count no larger than the span, so the slice one byte short of the
    // header below depends on this check.
    ASSERT_GT(whole.size(), WorldCityTable::kHeaderSize);
    const ui::ResourceHandle classic = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    ASSERT_TRUE(classic);
    // The built-in bytes are read-only, so the damage is done in a copy.
    std::vector<std::uint8_t> badMagic(whole.begin(), whole.begin() + 4096);
    badMagic[0] = 'X';
    // Four kinds of damage: no bytes at all, a header one byte short, data cut in half, and a
    // changed first byte.
    for (const std::span<const std::uint8_t> bytes :
         {whole.first(0), whole.first(WorldCityTable::kHeaderSize - 1), whole.first(whole.size() / 2),
          std::span<const std::uint8_t>(badMagic)}) {
        // Reading is all or nothing: half of the data gives 0 cities, not half of them.
        EXPECT_EQ(WorldCityTable(bytes).Count(), 0) << bytes.size() << " bytes";
        // The classic cities stay whole without it.
        const CityTable table(classic->Lock(), bytes);
        EXPECT_EQ(table.Count(), CityTable::kCityCount);
        EXPECT_EQ(table.At(0)->Name, "Athens, Greece");
        EXPECT_TRUE(table.FindCity("Zurich, Switzerland"));
    }
    // A classic table that is not whole keeps the world table out, so that
    // no position means two cities.
    EXPECT_EQ(CityTable(classic->Lock().first(57 * 3), whole).Count(), 3);
}

} // namespace
} // namespace worldtime
