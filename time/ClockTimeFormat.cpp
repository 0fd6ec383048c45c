/*
 * Turns seconds of a day into clock text. The slot overload works out the city's local seconds and
 * passes them to the other, which wraps them into one day, splits them and joins the parts in
 * regional style. Leftover seconds are dropped, not rounded.
 */
#include "time/ClockTimeFormat.h"

#include "time/UniversalTime.h"
#include "ui/resource/StringTable.h"
#include "ui/resource/Text.h"

namespace worldtime {

namespace {

constexpr int kBlankString = 165;
constexpr int kBlankBufferSize = 2;

} // namespace

std::string FormatClockTime(int localSeconds, const IntlSettings& intl)
{
    // The remainder keeps the sign of the dividend, so -3600 stays negative until a day is added,
    // giving 82800, or 23:00.
    int seconds = localSeconds % kSecondsPerDay;
    if (seconds < 0)
        seconds += kSecondsPerDay;
    int hours = (seconds - seconds % 3600) / 3600;
    const int minutes = seconds % 3600 / 60;

    const bool twelveHour = intl.iTime == 0;
    std::string designator;
    if (twelveHour) {
        // Chosen before the hour is reduced, since 13 and 1 both end up as 1.
        designator = hours < 12 ? intl.s1159 : intl.s2359;
        if (hours > 12)
            hours -= 12;
        if (hours == 0)
            hours = 12;
    }

    std::string text;
    if (hours <= 9 && intl.iTLZero != 0)
        text += '0';
    text += std::to_string(hours);
    text += intl.sTime;
    if (minutes <= 9)
        text += '0';
    text += std::to_string(minutes);
    if (twelveHour) {
        text += ui::LoadString(kBlankString, kBlankBufferSize);
        text += designator;
    }
    return ui::FitToBuffer(text, kClockTimeBufferSize);
}

std::string FormatClockTime(const ClockSlot& slot, const ui::SystemClock& clock, int timeZone, int dayLight,
                            const IntlSettings& intl)
{
    return FormatClockTime(ClockLocalSeconds(slot, clock, timeZone, dayLight), intl);
}

} // namespace worldtime
