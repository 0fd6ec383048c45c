// Finding a city by what the user types: letter case and accents aside,
// best matches first.
#include "time/CitySearch.h"
#include "time/WorldCityData.h"

#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace worldtime {
namespace {

class CitySearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource is loaded anew for each test; if that fails, the fatal assertion keeps the
        // test body from running.
        classic_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(classic_);
    }
    // Searches the classic cities joined with the world data and turns the resulting indexes into
    // names, keeping their order, so a test can check ranking by position. The names are strings
    // of their own and outlast the local table.
    std::vector<std::string> Search(std::string_view text, std::size_t limit = 500) const
    {
        const CityTable table(classic_->Lock(), WorldCityData());
        std::vector<std::string> names;
        for (const int index : SearchCities(table, text, limit))
            names.emplace_back(table.NameAt(index));
        return names;
    }

    ui::ResourceHandle classic_;
};

TEST_F(CitySearchTest, TheFirstMatchIsTheCityPeopleMean)
{
    struct Case {
        const char* typed;
        const char* first;
    };
    // Accents are ignored in both directions: "sao" finds "São Paulo" and "zürich" finds "Zurich".
    // Blanks around the text are dropped, while the one inside "ponta d" still counts.
    const Case cases[] = {
        {"hels", "Helsinki, Finland"},        {"HELS", "Helsinki, Finland"},
        {"sao", "São Paulo, Brazil"},         {"são p", "São Paulo, Brazil"},
        {"zurich", "Zurich, Switzerland"},    {"zürich", "Zurich, Switzerland"},
        {"  lagos ", "Lagos, Nigeria"},       {"ponta d", "Ponta Delgada, Portugal"},
        {"bombay", "Bombay, India"},          {"copenh", "Copenhagen, Denmark"},
        {"reykjav", "Reykjavik, Iceland"},    {"malmo", "Malmö, Sweden"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = Search(c.typed);
        // Calling front() on an empty vector is undefined, so an empty result must end the test
        // here.
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front(), c.first) << c.typed;
    }
}

TEST_F(CitySearchTest, NamesThatBeginWithTheTextComeFirstThenLargerPlaces)
{
    const std::vector<std::string> found = Search("york");
    ASSERT_GE(found.size(), 3u);
    // "York, United Kingdom" begins with the text; "New York, New York" only
    // holds it at a word, however much larger it is.
    const auto at = [&](const std::string& name) { return std::find(found.begin(), found.end(), name) - found.begin(); };
    EXPECT_LT(at("York, United Kingdom"), at("New York, New York"));
    // A missing name gets the position found.size(), which would let the check above pass without
    // New York; this one proves that it was found.
    EXPECT_LT(at("New York, New York"), static_cast<long>(found.size()));

    // Within the names that begin with it, the larger place first.
    const std::vector<std::string> san = Search("san");
    ASSERT_GE(san.size(), 2u);
    EXPECT_EQ(san.front(), "Santiago, Chile");
}

TEST_F(CitySearchTest, ACountryOrARegionListsItsCities)
{
    const std::vector<std::string> finland = Search("finland");
    ASSERT_GE(finland.size(), 10u);
    EXPECT_EQ(finland.front(), "Helsinki, Finland");
    for (const std::string& name : finland)
        EXPECT_NE(name.find("Finland"), std::string::npos) << name;

    // "Munich, Germany" does not contain the typed word, so this match has to come from region
    // data kept beside the name.
    const std::vector<std::string> bavaria = Search("bavaria");
    ASSERT_FALSE(bavaria.empty());
    EXPECT_EQ(bavaria.front(), "Munich, Germany");
}

TEST_F(CitySearchTest, BlankTextFindsNothingAndTheLimitHolds)
{
    EXPECT_TRUE(Search("").empty());
    EXPECT_TRUE(Search("   ").empty());
    EXPECT_TRUE(Search("qqqqzzzz").empty());
    // Exactly 20 results show that the limit cuts the list and that the search fills it up to
    // there.
    EXPECT_EQ(Search("a", 20).size(), 20u);
}

TEST_F(CitySearchTest, WithoutTheWorldTableTheClassicCitiesAreSearched)
{
    // Built from the classic bytes alone, which is why the Search helper, with its world data, is
    // not used.
    const CityTable table(classic_->Lock());
    const std::vector<int> found = SearchCities(table, "CALIF", 10);
    // Two results under a limit of 10 mean that nothing was cut off. The text matches inside the
    // name, after the comma, and the fatal check protects the two index reads below.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(table.NameAt(found[0]), "Los Angeles, California");
    EXPECT_EQ(table.NameAt(found[1]), "Palm Desert, California");
}

} // namespace
} // namespace worldtime
