#pragma once

#include <cstdint>
#include <span>

namespace worldtime {

// The bytes of the built-in world table of cities ("CITYDATA_WORLD"), in
// place; empty when the program has none.
std::span<const std::uint8_t> WorldCityData();

} // namespace worldtime
