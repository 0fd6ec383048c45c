/*
 * Draws the date line and the date or weekday on either side of it, and can list those labels as
 * text. One clock reading becomes standard time and then the time on the line's west side, counted
 * in seconds from midnight of the computer's standard date; that number selects the day shift of
 * each side. Drawing and listing share one placement step, so a label that the seam cuts is
 * missing from both.
 */
#include "map/Dateline.h"

#include "map/GeoWalk.h"
#include "map/MapUnits.h"
#include "map/SunPosition.h"
#include "time/ShortDateFormat.h"
#include "time/TimeZoneTable.h"
#include "time/UniversalTime.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/LocaleNames.h"
#include "ui/resource/StringTable.h"
#include "ui/resource/Text.h"
#include "ui/system/SystemClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace map {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kDaysPerWeek = 7;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 60; // a leap second
// The date line's side of Greenwich lies 12 hours east of it.
constexpr double kHoursToDateline = 12.0;
// 180° in computed map units, 16000.2 before truncation.
constexpr double kEdgeX = 180.0 * kMapXPerDegreeLon;

} // namespace

// Offsets count hours west of Greenwich as positive. At 10:00 standard time with offset 5,
// westSeconds is 36000 + 17 * 3600 = 97200, which is 03:00 on the day after the returned date.
DatelineMoment DatelineStandardMoment(const ui::LocalDateTime& now, float zoneOffsetHours, int dayLight)
{
    int standardSeconds = std::clamp(now.hour, 0, kLastHour) * kSecondsPerHour +
                          std::clamp(now.minute, 0, kLastMinute) * kSecondsPerMinute +
                          std::clamp(now.second, 0, kLastSecond);
    // Daylight time can fall back over midnight: 00:30 gives 1800 - 3600 = -1800, which becomes
    // 23:30 of the previous day.
    if (dayLight)
        standardSeconds -= kSecondsPerHour;
    worldtime::Date date = worldtime::DateOf(now);
    if (standardSeconds < 0) {
        standardSeconds += kSecondsPerDay;
        date = worldtime::PreviousDay(date);
    } else if (standardSeconds >= kSecondsPerDay) {
        // Reached by 23:59:60 without daylight time, which becomes 0 seconds of the next day.
        standardSeconds -= kSecondsPerDay;
        date = worldtime::NextDay(date);
    }
    const double west =
        standardSeconds + (static_cast<double>(zoneOffsetHours) + kHoursToDateline) * kSecondsPerHour;
    return DatelineMoment{date, static_cast<int>(std::trunc(west))};
}

// The shifts are relative to the computer's standard date, and the west side is one day ahead of
// the east in each case. 97200 gives east 0 and west +1; 46800 gives west 0 and east -1; -3600
// gives west -1 and east -2.
std::array<DatelineLabel, 2> DatelineLabels(int westSeconds)
{
    if (westSeconds > kSecondsPerDay)
        return {DatelineLabel{DatelineSide::East, 0}, DatelineLabel{DatelineSide::West, +1}};
    // A computer more than 12 hours east of Greenwich (+13:45, +14) is
    // ahead of both sides.
    if (westSeconds < 0)
        return {DatelineLabel{DatelineSide::West, -1}, DatelineLabel{DatelineSide::East, -2}};
    return {DatelineLabel{DatelineSide::West, 0}, DatelineLabel{DatelineSide::East, -1}};
}

worldtime::Date ShiftDate(const worldtime::Date& date, int dayShift)
{
    // At most one of the loops runs, a day at a time, which leaves month and year ends to
    // PreviousDay and NextDay.
    worldtime::Date shifted = date;
    for (; dayShift < 0; ++dayShift)
        shifted = worldtime::PreviousDay(shifted);
    for (; dayShift > 0; --dayShift)
        shifted = worldtime::NextDay(shifted);
    return shifted;
}

std::string DatelineLabelText(const worldtime::Date& date, bool datelineDate,
                              const worldtime::IntlSettings& intl)
{
    if (datelineDate)
        return worldtime::FormatShortDate(date.day, date.month, date.year, intl);
    // A weekday out of range still names a day rather than another string.
    const int weekday = ((date.weekday % kDaysPerWeek) + kDaysPerWeek) % kDaysPerWeek;
    // In the locale of the program's language when it is translated, as
    // its calendar writes the day; the label keeps its room.
    if (const std::string local = ui::LocalWeekdayName(weekday); !local.empty())
        return ui::FitToBuffer(local, kWeekdayBufferSize);
    // The weekday strings must have consecutive numbers, in the order of the weekday index.
    return ui::LoadString(kFirstWeekdayString + weekday, kWeekdayBufferSize);
}

// East labels start at the map's left edge and west labels end at its right edge, each one margin
// inside. A margin of 200 gives -15800 and 15800, since truncation towards zero keeps the two
// symmetrical.
int DatelineLabelX(DatelineSide side, int marginWidth)
{
    if (side == DatelineSide::East)
        return static_cast<int>(std::trunc(marginWidth - kEdgeX));
    return static_cast<int>(std::trunc(kEdgeX - marginWidth));
}

// x is the text's left end on the east side and its right end on the west. Both ends count as cut:
// an east label at -15800, 900 wide, is dropped for seams from -15800 to -14900.
bool SeamCutsLabel(DatelineSide side, int x, int textWidth, int seamX)
{
    if (side == DatelineSide::East)
        return x <= seamX && seamX <= x + textWidth;
    return x - textWidth <= seamX && seamX <= x;
}

namespace {

// A label's text and its anchor, x in map units; none when the seam cuts it.
struct PlacedLabel {
    std::string text;
    int x = 0;
};

std::optional<PlacedLabel> PlaceDatelineLabel(const ui::DrawingSurface& surface, int seamX, DatelineSide side,
                                              int dayShift, const worldtime::Date& date, const DatelineInputs& inputs)
{
    // Widths come from the surface's current font and mapping, so both must be set before
    // placement.
    const int marginWidth = surface.GetTextExtent(ui::LoadString(kMarginString, kMarginBufferSize)).cx;
    const worldtime::IntlSettings defaults;
    std::string text = DatelineLabelText(ShiftDate(date, dayShift), inputs.Look.DatelineDate,
                                         inputs.Intl ? *inputs.Intl : defaults);
    const int textWidth = surface.GetTextExtent(text).cx;
    const int x = DatelineLabelX(side, marginWidth);
    if (SeamCutsLabel(side, x, textWidth, seamX))
        return std::nullopt;
    return PlacedLabel{std::move(text), x};
}

// The labels that the clock's moment gives, each once.
template <class Each>
void ForEachDatelineLabel(const DatelineInputs& inputs, Each&& each)
{
    // Without a clock there are no labels, though DrawDateline still draws the line itself.
    if (!inputs.Clock)
        return;
    // One reading serves the date and the time of day, so that the labels
    // cannot mix the dates of two readings taken either side of midnight.
    const ui::LocalDateTime now = inputs.Clock->Now();
    const worldtime::ComputerOffset offset =
        worldtime::ComputerOffsetAt(now, inputs.TimeZone, inputs.DayLight, inputs.FollowsSystem);
    // The daylight flag comes from the computed offset, not from the inputs, so that it belongs to
    // the same moment as the hours.
    const DatelineMoment moment = DatelineStandardMoment(now, offset.WestHours(), offset.dayLight);
    for (const DatelineLabel& label : DatelineLabels(moment.westSeconds))
        each(label, moment.date);
}

} // namespace

void DrawDatelineLabel(ui::DrawingSurface& surface, int seamX, DatelineSide side, int dayShift,
                       const worldtime::Date& date, const DatelineInputs& inputs)
{
    const std::optional<PlacedLabel> label = PlaceDatelineLabel(surface, seamX, side, dayShift, date, inputs);
    if (!label)
        return;
    // The alignment must agree with DatelineLabelX and SeamCutsLabel, or the text would cover
    // other columns than those tested against the seam.
    const unsigned horizontal = side == DatelineSide::East ? ui::TA_LEFT : ui::TA_RIGHT;
    const ui::Selection align = surface.SetTextAlign(horizontal | ui::TA_TOP);
    surface.TextOut(label->x, inputs.View.top, label->text);
}

std::vector<std::string> DatelineLabelsShown(const ui::DrawingSurface& surface, int seamX,
                                             const DatelineInputs& inputs)
{
    std::vector<std::string> shown;
    ForEachDatelineLabel(inputs, [&](const DatelineLabel& label, const worldtime::Date& date) {
        // DatelineLabelBoxes reads the side from this prefix and strips its two characters before
        // measuring, so the two must change together.
        if (const auto placed = PlaceDatelineLabel(surface, seamX, label.side, label.dayShift, date, inputs))
            shown.push_back((label.side == DatelineSide::East ? "E " : "W ") + placed->text);
    });
    return shown;
}

void DrawDateline(ui::DrawingSurface& surface, int seamX, const DatelineInputs& inputs)
{
    // DrawDatelineLabel sets only the alignment, so the text colours have to be chosen before the
    // labels are drawn.
    const TextColourSelections colours = SetTextColours(surface, inputs.Colours);
    if (inputs.DatelineRes) {
        const ui::Selection pen =
            surface.SelectPen(ui::Pen{ui::PenStyle::Solid, kDatelinePenWidth, kDatelineColour});
        WalkGeoData(inputs.DatelineRes->Lock(),
                    [&surface](std::span<const MapPoint> points) { surface.Polyline(points); });
    }
    ForEachDatelineLabel(inputs, [&](const DatelineLabel& label, const worldtime::Date& date) {
        DrawDatelineLabel(surface, seamX, label.side, label.dayShift, date, inputs);
    });
}

} // namespace map
