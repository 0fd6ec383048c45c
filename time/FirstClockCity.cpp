#include "time/FirstClockCity.h"

#include "time/ZoneDatabase.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace worldtime {

namespace {

// The place a zone is named after, as a city's name writes it: the part after
// the last slash, with blanks for underscores ("New York").
std::string ZonePlace(std::string_view zone)
{
    std::string place(zone.substr(zone.rfind('/') == std::string_view::npos ? 0 : zone.rfind('/') + 1));
    for (char& c : place)
        if (c == '_')
            c = ' ';
    return place;
}

std::string_view BeforeComma(std::string_view name) { return name.substr(0, name.find(',')); }

} // namespace

std::optional<std::string> CityForZone(const CityTable& table, std::string_view zone, std::int64_t instant)
{
    const std::optional<ZoneReading> wanted = ReadZone(zone, instant);
    if (!wanted)
        return std::nullopt;

    // Names alone first: the database is read for other zones only when the
    // table has no city in this one. Of the zone's cities, the place it is
    // named after (accents aside: "Sao Paulo" is "São Paulo"), else the
    // largest.
    const std::string place = table.FoldForSearch(ZonePlace(zone));
    std::optional<CityRecord> largestInZone;
    for (int i = 0; i < table.Count(); ++i) {
        std::optional<CityRecord> city = table.At(i);
        if (!city || city->Zone != zone)
            continue;
        if (table.FoldForSearch(BeforeComma(city->Name)) == place)
            return city->Name;
        if (!largestInZone || city->Population > largestInZone->Population)
            largestInZone = std::move(city);
    }
    if (largestInZone)
        return largestInZone->Name;

    std::optional<std::string> nearest;
    long nearestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < table.Count() && nearestDistance != 0; ++i) {
        const std::optional<CityRecord> city = table.At(i);
        if (!city || city->Zone.empty())
            continue;
        if (const std::optional<ZoneReading> other = ReadZone(city->Zone, instant)) {
            const long distance = std::labs(static_cast<long>(other->offsetSeconds) - wanted->offsetSeconds);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = city->Name;
            }
        }
    }
    return nearest;
}

} // namespace worldtime
