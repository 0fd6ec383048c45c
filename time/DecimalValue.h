#pragma once

#include <string_view>

namespace worldtime {

// A decimal text-to-integer conversion: leading blanks, an optional sign, then
// digits up to the first other character; 0 when no digit follows.
int DecimalValue(std::string_view text);

} // namespace worldtime
