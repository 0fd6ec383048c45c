#pragma once

#include "time/DstRule.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace worldtime {

// One city of the built-in table, as laid out in the "CITYDATA_1" resource:
// a 40-byte zero-terminated name, latitude and longitude as little-endian
// 32-bit floats (degrees, north and east positive), a little-endian 16-bit
// zone index and the seven rule bytes.
struct CityRecord {
    static constexpr std::size_t kSize = 57;
    static constexpr std::size_t kNameSize = 40;
    static constexpr std::size_t kLatitudeOffset = 40;
    static constexpr std::size_t kLongitudeOffset = 44;
    static constexpr std::size_t kZoneOffset = 48;
    static constexpr std::size_t kRuleOffset = 50;

    std::string Name;
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    int ZoneIndex = 0;
    worldtime::DstRule DstRule;
    // The city's zone in the system's time-zone database ("Europe/Berlin");
    // empty when the table names none. Not part of the 57 bytes.
    std::string Zone;
    // Where the city is and how large, from the world table; empty and 0
    // when it has none. Not part of the 57 bytes either.
    std::string Region;
    std::string Country;
    std::uint32_t Population = 0;

    // Reads one record from exactly its 57 bytes.
    static CityRecord Parse(std::span<const std::uint8_t, kSize> bytes);
};

} // namespace worldtime
