#pragma once

#include "time/IntlSettings.h"

#include <string>

namespace worldtime {

// Room for a short date, terminator included.
inline constexpr int kShortDateBufferSize = 14;

// A date written after the short-date pattern: up to three fields, each
// starting with m, d or y in either case (mm and dd give a leading zero
// below 10, yyy or more the full year, anything shorter its last two digits),
// each of the first two followed by the date separator. A field the pattern
// has no separator for writes no digits.
std::string FormatShortDate(int day, int month, int year, const IntlSettings& intl);

} // namespace worldtime
