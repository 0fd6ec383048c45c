#pragma once

#include "map/MapLook.h"
#include "map/MapView.h"
#include "map/TextColours.h"
#include "time/Calendar.h"
#include "time/IntlSettings.h"
#include "ui/draw/Colour.h"
#include "ui/resource/Resource.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class DrawingSurface;
class SystemClock;
struct LocalDateTime;
}

namespace map {

// String-table entries of the annotations.
inline constexpr int kFirstWeekdayString = 0; // "Sunday" … "Saturday" are 0 … 6
inline constexpr int kWeekdayBufferSize = 14;
inline constexpr int kMarginString = 166;     // "X": its width is the labels' margin
inline constexpr int kMarginBufferSize = 2;

// The date line is drawn in dark red with a pen three map units wide, which
// comes out one pixel wide at any ordinary window size.
inline constexpr int kDatelinePenWidth = 3;
inline constexpr ui::Colour kDatelineColour = ui::RGB(128, 0, 0);

enum class DatelineSide { West, East };

// What the date line and its labels are drawn from; the main window owns all of it.
struct DatelineInputs {
    ui::ResourceHandle DatelineRes;           // the date line's polylines; null draws none
    const ui::SystemClock* Clock = nullptr;   // the computer's clock; null draws no labels
    int TimeZone = 26;                        // the computer's own zone
    int DayLight = 0;                         // its clock is on daylight-saving time
    bool FollowsSystem = false;               // universal time is the clock's own instant
    const worldtime::IntlSettings* Intl = nullptr; // short-date pattern; null uses the defaults
    MapLook Look;                             // its DatelineDate: labels show dates (set) or weekday names
    TextColourSettings Colours;
    MapView View;
};

// One label: which side of the line, and how many days its date lies from
// the computer's local date.
struct DatelineLabel {
    DatelineSide side = DatelineSide::West;
    int dayShift = 0;
    friend bool operator==(const DatelineLabel&, const DatelineLabel&) = default;
};

// The computer's moment taken back to standard time, as the date line's
// labels need it: the standard date, and w, the time of day just west of the
// date line (12 hours east of Greenwich) in seconds from the start of that
// date. Taking off the daylight-saving hour can take the time of day below 0,
// and a leap second can take it to 86400; the date then steps back or on a
// day with it, so that the labels never run a day ahead or behind. Clock
// fields beyond their ranges are held at the nearest valid value.
struct DatelineMoment {
    worldtime::Date date;
    int westSeconds = 0;
};
DatelineMoment DatelineStandardMoment(const ui::LocalDateTime& now, float zoneOffsetHours, int dayLight);

// The two labels in drawing order. When w has passed a day, the west side is
// already a day ahead of the computer's date and the east side holds it;
// below zero (a computer more than 12 hours east of Greenwich) the west side
// is a day behind and the east side two; otherwise the west side holds it
// and the east side is a day behind.
std::array<DatelineLabel, 2> DatelineLabels(int westSeconds);

// The date dayShift days (−2 … +1) from date, with the weekday stepped along.
worldtime::Date ShiftDate(const worldtime::Date& date, int dayShift);

// A label's text: the short date, or the weekday's name.
std::string DatelineLabelText(const worldtime::Date& date, bool datelineDate,
                              const worldtime::IntlSettings& intl);

// Where a label is anchored, in map units: the east label starts one margin
// inside the west edge of the map and the west label ends one margin inside
// its east edge (both edges are the 180° meridian).
int DatelineLabelX(DatelineSide side, int marginWidth);

// Whether the seam of the turned copy would cut a label that is anchored at x
// and textWidth wide; such a label is left out of the frame.
bool SeamCutsLabel(DatelineSide side, int x, int textWidth, int seamX);

// The date line and its two labels, on the frame surface (map transform in
// place) for the seam at seamX.
void DrawDateline(ui::DrawingSurface& surface, int seamX, const DatelineInputs& inputs);

// One label, hanging down from the top of the view in the surface's current font.
void DrawDatelineLabel(ui::DrawingSurface& surface, int seamX, DatelineSide side, int dayShift,
                       const worldtime::Date& date, const DatelineInputs& inputs);
// The texts of the labels DrawDateline would draw (those the seam does not
// cut), each after "E " or "W " for its side: with the surface's mapping,
// what decides where and what they draw.
std::vector<std::string> DatelineLabelsShown(const ui::DrawingSurface& surface, int seamX,
                                             const DatelineInputs& inputs);

} // namespace map
