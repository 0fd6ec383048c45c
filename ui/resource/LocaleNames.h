#pragma once

#include <string>

namespace ui {

// The weekday's name (0 = Sunday … 6 = Saturday) as the locale of the
// program's language writes it on its own, its first letter a capital, as
// a label stands; empty while the program is in English (its own texts name
// the days then) or for a weekday out of range.
std::string LocalWeekdayName(int weekday);

} // namespace ui
