#include "time/CityRecord.h"

#include <algorithm>
#include <bit>

namespace worldtime {

namespace {

std::uint32_t LittleEndian32(std::span<const std::uint8_t, 4> bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

CityRecord CityRecord::Parse(std::span<const std::uint8_t, kSize> bytes)
{
    CityRecord record;

    // The name ends at its first zero byte; a name that fills all 40 bytes
    // without one is taken whole rather than read beyond its field.
    const auto name = bytes.first<kNameSize>();
    const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
    record.Name.assign(name.begin(), end);

    record.Latitude = std::bit_cast<float>(LittleEndian32(bytes.subspan<kLatitudeOffset, 4>()));
    record.Longitude = std::bit_cast<float>(LittleEndian32(bytes.subspan<kLongitudeOffset, 4>()));
    record.ZoneIndex = bytes[kZoneOffset] | bytes[kZoneOffset + 1] << 8;
    record.DstRule = worldtime::DstRule::FromBytes(bytes.subspan<kRuleOffset, DstRule::kSize>());
    return record;
}

} // namespace worldtime
