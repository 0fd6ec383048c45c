#include "map/MapDescription.h"

#include "map/CityMarks.h"
#include "map/Dateline.h"
#include "time/Calendar.h"
#include "time/TimeZoneTable.h"
#include "time/UniversalTime.h"
#include "ui/resource/Translation.h"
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
    //: The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.
    return ui::WithArgument(degrees > 0 ? ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1 N"))
                                        : ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1 S")),
                            Degrees(std::labs(degrees)));
}

std::string FormatLongitude(double lon)
{
    // Rounded first, then brought into −180 … 179, so that 179.6° E reads
    // as the antimeridian rather than 180° E.
    long degrees = std::lround(lon);
    degrees = ((degrees + kHalfTurn) % kFullTurn + kFullTurn) % kFullTurn - kHalfTurn;
    if (degrees == 0 || degrees == -kHalfTurn)
        return Degrees(std::labs(degrees));
    //: The longitude east or west of Greenwich: %1 is the degrees.
    return ui::WithArgument(degrees > 0 ? ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1 E"))
                                        : ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1 W")),
                            Degrees(std::labs(degrees)));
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
    const std::string sunLatitude = FormatLatitude(sun.SunDeclination);
    const std::string sunLongitude = FormatLongitude(sun.SunLongitude);
    const std::string midnight = FormatLongitude(sun.SunLongitude + kHalfTurn);
    std::string sentence;
    if (!dateline)
        //: The map as a screen reader speaks it: %1, %2 the sun's latitude and longitude, %3 the longitude of midnight.
        sentence = ui::WithArguments(
            ui::Translate("MapDescription",
                          QT_TRANSLATE_NOOP("MapDescription", "The sun is overhead at %1, %2, and local midnight lies "
                                                              "at %3 along the left and right edges.")),
            {sunLatitude, sunLongitude, midnight});
    else
        //: As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.
        sentence = ui::WithArguments(
            ui::Translate("MapDescription",
                          QT_TRANSLATE_NOOP("MapDescription",
                                            "The sun is overhead at %1, %2, local midnight lies at %3 along the left "
                                            "and right edges, and the date line has %4 to its west and %5 to its "
                                            "east.")),
            {sunLatitude, sunLongitude, midnight, dateline->west, dateline->east});
    if (cities.empty())
        return sentence;
    std::string list = cities.front();
    for (std::size_t i = 1; i < cities.size(); ++i)
        //: Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by " and ".
        list = ui::WithArguments(i + 1 == cities.size()
                                     ? ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1 and %2"))
                                     : ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "%1, %2")),
                                 {list, cities[i]});
    //: %1 the cities whose marks the map shows.
    return sentence + " " +
           ui::WithArgument(ui::Translate("MapDescription", QT_TRANSLATE_NOOP("MapDescription", "The map marks %1.")),
                            list);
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
