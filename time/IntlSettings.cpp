/*
 * Gathers the regional settings for writing times and dates. Each is looked up by key in one
 * profile section, with a string-table entry passed along as its default. Numeric defaults are
 * stored as text too, so they go through DecimalValue first.
 */
#include "time/IntlSettings.h"

#include "time/DecimalValue.h"
#include "ui/profile/SystemProfile.h"
#include "ui/resource/StringTable.h"

namespace worldtime {

namespace {

constexpr const char* kSection = "intl";

// String-table entries that hold the defaults.
constexpr int kAmDefaultString = 168;
constexpr int kPmDefaultString = 169;
constexpr int kTimeSeparatorDefaultString = 170;
constexpr int kTimeFormatDefaultString = 171;
constexpr int kLeadingZeroDefaultString = 172;
constexpr int kDateSeparatorDefaultString = 173;
constexpr int kShortDateDefaultString = 174;

// Numeric defaults are short texts; this is room enough for any of them.
constexpr int kNumberBufferSize = 8;

int ReadNumber(const char* key, int defaultString)
{
    // A default text that does not begin with a number becomes 0, which for iTime means the
    // 12-hour clock.
    const int fallback = DecimalValue(ui::LoadString(defaultString, kNumberBufferSize));
    return ui::GetProfileInt(kSection, key, fallback);
}

std::string ReadText(const char* key, int defaultString, int capacity)
{
    // Both calls get the same size, so a default is held to the same limit as a stored text: 6 for
    // a designator of 5 characters.
    const int bufferSize = capacity + 1;
    return ui::GetProfileString(kSection, key, ui::LoadString(defaultString, bufferSize), bufferSize);
}

} // namespace

IntlSettings ReadIntlSettings()
{
    IntlSettings intl;
    intl.iTime = ReadNumber("iTime", kTimeFormatDefaultString);
    intl.sTime = ReadText("sTime", kTimeSeparatorDefaultString, kTimeSeparatorCapacity);
    intl.s1159 = ReadText("s1159", kAmDefaultString, kDesignatorCapacity);
    intl.s2359 = ReadText("s2359", kPmDefaultString, kDesignatorCapacity);
    intl.iTLZero = ReadNumber("iTLZero", kLeadingZeroDefaultString);
    intl.sDate = ReadText("sDate", kDateSeparatorDefaultString, kDateSeparatorCapacity);
    intl.sShortDate = ReadText("sShortDate", kShortDateDefaultString, kShortDatePatternCapacity);
    return intl;
}

} // namespace worldtime
