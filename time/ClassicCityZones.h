#pragma once

#include <string_view>

namespace worldtime {

// The time-zone database's zone of each city of the classic 29-city table,
// by its exact name; empty for any other name.
std::string_view ClassicCityZone(std::string_view cityName);

} // namespace worldtime
