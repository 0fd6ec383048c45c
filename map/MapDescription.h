#pragma once

#include "map/FramePaint.h"
#include "map/SunPosition.h"
#include "time/IntlSettings.h"
#include "time/UniversalTime.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {
struct LocalDateTime;
}

namespace map {

// The name under which assistive technology lists the map area.
inline constexpr char kMapAccessibleName[] = "World map";

// A latitude in whole degrees with its hemisphere ("23° S"); the equator is
// "0°". Halves round away from zero.
std::string FormatLatitude(double lat);
// A longitude in whole degrees east or west of Greenwich ("88° E"), taken
// into −180 … 180 first; Greenwich is "0°" and the antimeridian "180°".
std::string FormatLongitude(double lon);

// What the labels either side of the date line say: the date (or weekday)
// west of the line, where the day is later, and east of it.
struct DatelineTexts {
    std::string west;
    std::string east;
    friend bool operator==(const DatelineTexts&, const DatelineTexts&) = default;
};

// The two labels' texts for the computer's local moment, its zone and
// daylight-saving flag, worked out as the date line's drawing does.
DatelineTexts DescribeDateline(const ui::LocalDateTime& now, int timeZone, int dayLight, bool datelineDate,
                               const worldtime::IntlSettings& intl);
// The same for the computer's offset at that moment.
DatelineTexts DescribeDateline(const ui::LocalDateTime& now, const worldtime::ComputerOffset& offset,
                               bool datelineDate, const worldtime::IntlSettings& intl);

// One sentence saying what a sighted reader takes from the map: where the
// sun stands overhead, the meridian of local midnight at the left and right
// edges and, when the date line is drawn, the dates either side of it; then,
// when the clocks' cities are marked, a sentence naming them.
std::string DescribeMap(const SunPosition& sun, const std::optional<DatelineTexts>& dateline,
                        const std::vector<std::string>& cities = {});

// The sentence for a frame the inputs painted, at the moment and sun
// position the paint drew it for.
std::string DescribeMap(const FramePaintInputs& inputs, const FramePaintOutcome& frame);

} // namespace map
