/*
 * Finds a classic city's time zone by a linear search of a constant table. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "time/ClassicCityZones.h"

#include <array>
#include <utility>

namespace worldtime {

namespace {

// Names are compared byte for byte, so a changed spelling here makes that city's lookup come back
// empty. The size is fixed: a row too many does not compile, while a missing one leaves a pair of
// empty texts at the end. Zones may repeat, as for Berlin and Frankfort.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kZones{{
    {"Athens, Greece", "Europe/Athens"},
    {"Bangkok, Thailand", "Asia/Bangkok"},
    {"Beijing, China", "Asia/Shanghai"},
    {"Berlin, Germany", "Europe/Berlin"},
    {"Bombay, India", "Asia/Kolkata"},
    {"Chicago, Illinois", "America/Chicago"},
    {"Frankfort, Germany", "Europe/Berlin"},
    {"Hong Kong", "Asia/Hong_Kong"},
    {"Honolulu, Hawaii", "Pacific/Honolulu"},
    {"Jerusalem, Israel", "Asia/Jerusalem"},
    {"Johannesburg, South Africa", "Africa/Johannesburg"},
    {"London, England", "Europe/London"},
    {"Los Angeles, California", "America/Los_Angeles"},
    {"Madrid, Spain", "Europe/Madrid"},
    {"Mexico City, Mexico", "America/Mexico_City"},
    {"Corvanton, Wisconsin", "America/Chicago"},
    {"Moscow, Russia", "Europe/Moscow"},
    {"New York, New York", "America/New_York"},
    {"Palm Desert, California", "America/Los_Angeles"},
    {"Paris, France", "Europe/Paris"},
    {"Prague, Czech Republic", "Europe/Prague"},
    {"Reykjavik, Iceland", "Atlantic/Reykjavik"},
    {"Rome, Italy", "Europe/Rome"},
    {"Santiago, Chile", "America/Santiago"},
    {"Sydney, Australia", "Australia/Sydney"},
    {"Tokyo, Japan", "Asia/Tokyo"},
    {"Warsaw, Poland", "Europe/Warsaw"},
    {"Washington, DC", "America/New_York"},
    {"Zurich, Switzerland", "Europe/Zurich"},
}};

} // namespace

std::string_view ClassicCityZone(std::string_view cityName)
{
    for (const auto& [name, zone] : kZones)
        if (name == cityName)
            return zone;
    // A default view has a null data pointer, so test for empty before using its data.
    return {};
}

} // namespace worldtime
