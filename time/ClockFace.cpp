#include "time/ClockFace.h"

#include "time/ClockTimeFormat.h"
#include "time/DaylightSaving.h"
#include "time/UniversalTime.h"
#include "time/ZoneClock.h"
#include "ui/system/SystemClock.h"

namespace worldtime {

namespace {

// A clock on a display with more colours than this is drawn in colour.
constexpr int kTwoColourCount = 2;

// The oval's box relative to the letter "X": its right edge four tenths of
// a letter in from the right, half a letter wide, its top a quarter of a
// letter down and 0.267 of a letter high.
constexpr double kOvalRightInset = 0.4;
constexpr double kOvalTopInset = 0.25;
constexpr double kOvalWidth = 0.5;
constexpr double kOvalHeight = 0.267;

// The label line starts nine tenths of a letter below the top.
constexpr double kLabelLineOffset = 0.9;

int Truncate(double value) { return static_cast<int>(value); }

} // namespace

ui::Colour ClockBackground(int numColors, std::uint8_t nightMask)
{
    return numColors > kTwoColourCount ? ui::RGB(0, 0, nightMask) : ui::kBlack;
}

ClockFace ComputeClockFace(const ClockDisplay& display, int slotIndex)
{
    ClockFace face;
    face.Background = ClockBackground(display.NumColors, display.NightMask);
    if (!display.Complete() || slotIndex < 0 || slotIndex >= kClockSlotCount)
        return face;

    const ClockSlot& slot = (*display.Slots)[static_cast<std::size_t>(slotIndex)];
    // One reading of the clock serves the date and the time of day, so that
    // a paint across midnight cannot show one day's oval with the other's time.
    const ui::FixedClock now(display.Clock->Now());
    const ui::LocalDateTime reading = now.Now();
    const ComputerOffset offset =
        ComputerOffsetAt(reading, display.TimeZone, display.DayLight, display.FollowsSystem);
    if (const std::optional<ZoneClockTime> zoned =
            ZoneClockAt(slot.Zone, UniversalInstant(reading, offset), slot.DSTChoice)) {
        face.DaylightSaving = zoned->summerTime;
        face.TimeText = FormatClockTime(zoned->localSeconds, *display.Intl);
    } else {
        // A city without a zone the system knows keeps the table's zone and rule.
        face.DaylightSaving = InDaylightSaving(slot, now);
        face.TimeText = FormatClockTime(
            LocalSecondsOfDay(UtcSecondsOfDay(reading, offset), slot.ZoneIndex, face.DaylightSaving), *display.Intl);
    }
    face.Label = slot.Label;
    return face;
}

ClockFaceGeometry LayOutClockFace(const ui::Rect& client, ui::Size letter)
{
    // Each value is cut to whole pixels as soon as it is computed, and the
    // later ones build on the cut values.
    ClockFaceGeometry geometry;
    geometry.Oval.right = Truncate(client.right - kOvalRightInset * letter.cx);
    geometry.Oval.top = Truncate(client.top + kOvalTopInset * letter.cy);
    geometry.Oval.left = Truncate(geometry.Oval.right - kOvalWidth * letter.cx);
    geometry.Oval.bottom = Truncate(geometry.Oval.top + kOvalHeight * letter.cy);
    geometry.TextX = (client.left + client.right) / 2;
    geometry.TimeY = 0;
    geometry.LabelY = Truncate(kLabelLineOffset * letter.cy);
    return geometry;
}

} // namespace worldtime
