#pragma once

#include "map/MapUnits.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace map {

// The byte layout of the geodata resources (land, lakes, borders, date line).
// A resource is a sequence of records with no gaps between them:
//
//   offset 0  int16 count     number of points that follow; 0 or less ends the list
//   offset 2  int16 reserved  always 0
//   offset 4  count × MapPoint, each int16 x then int16 y
//
// All values are little-endian. The shipped resources end with a record header
// of FF FF FF FF (count −1) followed by zero padding.
struct GeoRecordHeader {
    std::int16_t count = 0;
    std::int16_t reserved = 0;
};

inline constexpr std::size_t kGeoRecordHeaderSize = 4;
inline constexpr std::size_t kGeoPointSize = 4;

// The walker hands out the points of a record as MapPoints that lie in the
// resource's bytes, so the in-memory layout of a MapPoint must be exactly the
// stored one: two packed little-endian int16 values, 2-byte aligned.
static_assert(sizeof(GeoRecordHeader) == kGeoRecordHeaderSize);
static_assert(sizeof(MapPoint) == kGeoPointSize);
static_assert(alignof(MapPoint) == 2);
static_assert(offsetof(MapPoint, x) == 0 && offsetof(MapPoint, y) == 2);
static_assert(std::is_trivially_copyable_v<MapPoint> && std::is_standard_layout_v<MapPoint>);
static_assert(std::endian::native == std::endian::little,
              "geodata points are used in place and are stored little-endian");

} // namespace map
