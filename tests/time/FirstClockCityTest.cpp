// The one clock of a first start: the city of the system's zone.
#include "time/FirstClockCity.h"
#include "time/WorldCityData.h"
#include "ui/resource/Resource.h"

#include "CityFixture.h"
#include "ProcessZone.h"

#include <gtest/gtest.h>

namespace worldtime {
namespace {

using testing::EncodeCity;
using testing::NoRule;
using testing::Utc;

// A table of the given classic cities in the given order (each carries its zone).
std::vector<std::uint8_t> TableOf(std::initializer_list<const char*> names)
{
    std::vector<std::uint8_t> bytes;
    for (const char* name : names) {
        const std::vector<std::uint8_t> record = EncodeCity(name, 0.0f, 0.0f, 19, NoRule());
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

TEST(CityForZone, TheZonesOwnCityFirstThenTheNearestOffset)
{
    struct Case {
        const char* zone;
        std::int64_t at;
        const char* expected; // null: none
    };
    const std::vector<std::uint8_t> bytes = TableOf({"Frankfort, Germany", "Berlin, Germany", "Corvanton, Wisconsin",
                                                      "Washington, DC", "Bombay, India", "Sydney, Australia"});
    const CityTable table{std::span<const std::uint8_t>(bytes)};
    const std::int64_t july = Utc(2026, 7, 15, 12, 0);
    const Case cases[] = {
        {"Europe/Berlin", july, "Berlin, Germany"},       // named after it, though second
        {"America/Chicago", july, "Corvanton, Wisconsin"}, // the only one in the zone
        {"America/New_York", july, "Washington, DC"},
        {"Asia/Kathmandu", july, "Bombay, India"},         // +5:45: +5:30 is nearest
        {"Europe/Paris", july, "Frankfort, Germany"},      // the same offset: the first of it
        {"Australia/Melbourne", july, "Sydney, Australia"},
        {"Nowhere/Lemuria", july, nullptr},
        {"", july, nullptr},
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        const std::optional<std::string> city = CityForZone(table, c.zone, c.at);
        if (c.expected)
            EXPECT_EQ(city, std::optional<std::string>(c.expected)) << c.zone;
        else
            EXPECT_FALSE(city) << c.zone;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(CityForZone(CityTable(std::span<const std::uint8_t>()), "Europe/Berlin", july));
}

TEST(CityForZone, TheWorldTableGivesTheZonesNamesakeAccentsAsideOrElseItsLargestCity)
{
    const ui::ResourceHandle classic = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    ASSERT_TRUE(classic);
    const CityTable table(classic->Lock(), WorldCityData());
    const std::int64_t july = Utc(2026, 7, 15, 12, 0);
    const std::pair<const char*, const char*> cases[] = {
        {"America/Sao_Paulo", "São Paulo, Brazil"},
        {"Europe/Helsinki", "Helsinki, Finland"},
        {"Asia/Kathmandu", "Kathmandu, Nepal"},
        {"Europe/Berlin", "Berlin, Germany"},            // the classic city, not a second Berlin
        {"America/Los_Angeles", "Los Angeles, California"},
    };
    for (const auto& [zone, expected] : cases)
        EXPECT_EQ(CityForZone(table, zone, july), std::optional<std::string>(expected)) << zone;
}

} // namespace
} // namespace worldtime
