#pragma once

#include <string>
#include <vector>

namespace worldtime {

// The 34 time zones the program knows, in display order. Offsets are hours
// west of Greenwich: universal time = the zone's standard time + offset.
inline constexpr int kZoneCount = 34;

// The zone every index that has no meaning falls back to (Central Standard Time, +6).
inline constexpr int kDefaultZone = 26;

// Zone names are string-table entries from this number on, one per index.
inline constexpr int kFirstZoneNameString = 96;
inline constexpr int kZoneNameBufferSize = 40;

// The index itself when it names a zone, otherwise the default zone; every
// lookup below goes through this, so no index ever reaches past the table.
int ValidZoneIndex(int zoneIndex);

// The zone's offset in hours, positive west, as a 32-bit float.
float ZoneOffsetHours(int zoneIndex);

// The zone's offset in seconds: the float offset times 3600.0f, truncated toward zero.
int ZoneOffsetSeconds(int zoneIndex);

// The zone's display name from the string table.
std::string ZoneName(int zoneIndex);

// All 34 names in index order, as the Time Zone dialog lists them.
std::vector<std::string> ZoneNames();

} // namespace worldtime
