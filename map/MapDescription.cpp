#include "map/MapDescription.h"

#include "map/CityMarks.h"
#include "map/Dateline.h"
#include "time/Calendar.h"
#include "time/TimeZoneTable.h"
#include "time/UniversalTime.h"
#include "ui/system/SystemClock.h"

#include <cmath>

namespace map {

namespace {

constexpr char kDegree[] = "\u00B0";
constexpr long kHalfTurn = 180;
constexpr long kFullTurn = 360;

std::string Degrees(long value) { return std::to_string(value) + kDegree; }

} // namespace

std::string FormatLatitude(double lat)
{
    const long degrees = std::lround(lat);
    if (degrees == 0)
        return Degrees(0);
    return Degrees(std::labs(degrees)) + (degrees > 0 ? " N" : " S");
}

std::string FormatLongitude(double lon)
{
    // Rounded first, then brought into −180 … 179, so that 179.6° E reads
    // as the antimeridian rather than 180° E.
    long degrees = std::lround(lon);
    degrees = ((degrees + kHalfTurn) % kFullTurn + kFullTurn) % kFullTurn - kHalfTurn;
    if (degrees == 0 || degrees == -kHalfTurn)
        return Degrees(std::labs(degrees));
    return Degrees(std::labs(degrees)) + (degrees > 0 ? " E" : " W");
}

DatelineTexts DescribeDateline(const ui::LocalDateTime& now, int timeZone, int dayLight, bool datelineDate,
                               const worldtime::IntlSettings& intl)
{
    return DescribeDateline(now, worldtime::ComputerOffset{worldtime::ZoneOffsetSeconds(timeZone), dayLight},
                            datelineDate, intl);
}

DatelineTexts DescribeDateline(const ui::LocalDateTime& now, const worldtime::ComputerOffset& offset,
                               bool datelineDate, const worldtime::IntlSettings& intl)
{
    // The same standard date and time of day as the drawn labels, so the
    // sentence never names a day the picture does not show.
    const DatelineMoment moment = DatelineStandardMoment(now, offset.WestHours(), offset.dayLight);
    DatelineTexts texts;
    for (const DatelineLabel& label : DatelineLabels(moment.westSeconds)) {
        std::string text = DatelineLabelText(ShiftDate(moment.date, label.dayShift), datelineDate, intl);
        (label.side == DatelineSide::West ? texts.west : texts.east) = std::move(text);
    }
    return texts;
}

std::string DescribeMap(const SunPosition& sun, const std::optional<DatelineTexts>& dateline,
                        const std::vector<std::string>& cities)
{
    std::string sentence = "The sun is overhead at " + FormatLatitude(sun.SunDeclination) + ", " +
                           FormatLongitude(sun.SunLongitude);
    const std::string midnight =
        "local midnight lies at " + FormatLongitude(sun.SunLongitude + kHalfTurn) + " along the left and right edges";
    if (!dateline)
        sentence += ", and " + midnight + ".";
    else
        sentence += ", " + midnight + ", and the date line has " + dateline->west + " to its west and " +
                    dateline->east + " to its east.";
    if (cities.empty())
        return sentence;
    sentence += " The map marks ";
    for (std::size_t i = 0; i < cities.size(); ++i) {
        if (i > 0)
            sentence += i + 1 == cities.size() ? " and " : ", ";
        sentence += cities[i];
    }
    return sentence + ".";
}

std::string DescribeMap(const FramePaintInputs& inputs, const FramePaintOutcome& frame)
{
    std::optional<DatelineTexts> dateline;
    if (inputs.Look.ShowDateline && !inputs.Look.NoFeatures) {
        const worldtime::IntlSettings defaults;
        const worldtime::ComputerOffset offset =
            worldtime::ComputerOffsetAt(frame.moment, inputs.TimeZone, inputs.DayLight, inputs.FollowsSystem);
        dateline = DescribeDateline(frame.moment, offset, inputs.Look.DatelineDate,
                                    inputs.Intl ? *inputs.Intl : defaults);
    }
    // The cities whose marks the frame shows: those within the view.
    std::vector<std::string> cities;
    if (inputs.Look.ShowCities && !inputs.Look.NoFeatures)
        for (const CityPlace& place : inputs.Cities)
            if (OnMap(place, inputs.View))
                cities.push_back(place.label);
    return DescribeMap(frame.sun, dateline, cities);
}

} // namespace map
