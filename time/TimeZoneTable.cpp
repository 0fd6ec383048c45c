/*
 * Looks up a zone's offset and name by one shared index. Both lookups pass it through
 * ValidZoneIndex, so an index out of range yields the default zone's offset and name together.
 */
#include "time/TimeZoneTable.h"

#include "ui/resource/StringTable.h"

#include <array>

namespace worldtime {

namespace {

// Hours west of Greenwich for each zone, index for index with the names.
constexpr std::array<float, kZoneCount> kZoneOffsets{
    -12.0f, -11.0f, -10.0f, -9.5f, -9.0f, -8.5f, -8.0f, -7.5f, -7.0f, -6.5f, -6.0f, -5.5f,
    -5.0f,  -4.5f,  -4.0f,  -3.5f, -3.0f, -2.0f, -1.0f, 0.0f,  1.0f,  2.0f,  3.0f,  3.5f,
    4.0f,   5.0f,   6.0f,   7.0f,  8.0f,  9.0f,  10.0f, 10.5f, 11.0f, 12.0f,
};

} // namespace

int ValidZoneIndex(int zoneIndex)
{
    return zoneIndex >= 0 && zoneIndex < kZoneCount ? zoneIndex : kDefaultZone;
}

float ZoneOffsetHours(int zoneIndex)
{
    return kZoneOffsets[static_cast<std::size_t>(ValidZoneIndex(zoneIndex))];
}

int ZoneOffsetSeconds(int zoneIndex)
{
    // Offsets are whole or half hours, so truncation drops nothing: index 23, at 3.5 hours, gives
    // 12600.
    return static_cast<int>(ZoneOffsetHours(zoneIndex) * 3600.0f);
}

std::string ZoneName(int zoneIndex)
{
    // The string entries must stay consecutive and in the offsets' order: index 26 reads entry
    // 122.
    return ui::LoadString(kFirstZoneNameString + ValidZoneIndex(zoneIndex), kZoneNameBufferSize);
}

std::vector<std::string> ZoneNames()
{
    std::vector<std::string> names;
    names.reserve(kZoneCount);
    for (int zone = 0; zone < kZoneCount; ++zone)
        names.push_back(ZoneName(zone));
    return names;
}

} // namespace worldtime
