#pragma once

#include "time/DstRule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace worldtime::testing {

// The seven rule bytes from the six boundary bytes, with kind 'v'.
DstRule Rule(int startOrdinal, int startWeekday, int startMonth, int endOrdinal, int endWeekday, int endMonth);

// A rule whose six boundary bytes are all 'c': no daylight saving.
DstRule NoRule();

// One 57-byte city record as the resource lays it out.
std::vector<std::uint8_t> EncodeCity(const std::string& name, float latitude, float longitude, int zoneIndex,
                                     const DstRule& rule);

// The 29 cities with the daylight-saving rules of 1993, back to back,
// as a stand-in for the resource.
std::vector<std::uint8_t> CityTable1993Bytes();

} // namespace worldtime::testing
