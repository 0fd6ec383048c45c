#pragma once

#include <string>

namespace worldtime {

// Capacities of the regional texts, in characters; each is read into a
// buffer one larger.
inline constexpr int kTimeSeparatorCapacity = 1;
inline constexpr int kDesignatorCapacity = 5;
inline constexpr int kDateSeparatorCapacity = 1;
inline constexpr int kShortDatePatternCapacity = 12;

// The regional settings that decide how times and dates are written.
struct IntlSettings {
    int iTime = 0;                     // 0 = 12-hour clock, any other value = 24-hour clock
    std::string sTime = ":";           // between hours and minutes
    std::string s1159 = "AM";          // before noon, on a 12-hour clock
    std::string s2359 = "PM";          // noon and after, on a 12-hour clock
    int iTLZero = 0;                   // non-zero: hours below 10 get a leading zero
    std::string sDate = "/";           // between the fields of a date
    std::string sShortDate = "m/d/yyyy"; // short-date pattern
};

// Reads the seven settings from the "intl" section of the regional settings;
// a missing key takes its default from the string table.
IntlSettings ReadIntlSettings();

} // namespace worldtime
