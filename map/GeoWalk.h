#pragma once

#include "map/GeoRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace map {

// Steps through the records of a geodata resource in place. Each record's
// points are handed out as a span over the resource's own bytes: nothing is
// copied and nothing is allocated, so a drawing routine can pass the span
// straight to one polygon or polyline call.
//
// The walk ends at the first record whose count is 0 or less, and also at
// the first record whose header or points would run past the end of the
// bytes: a truncated resource draws what it holds completely and never makes
// the walker read beyond it.
class GeoWalker {
public:
    explicit GeoWalker(std::span<const std::uint8_t> bytes);

    // Sets points to the next record's points and returns true, or returns
    // false when the walk has ended (and keeps returning false).
    bool Next(std::span<const MapPoint>& points);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool ended_ = false;
};

// Calls onRecord(std::span<const MapPoint>) for every record of the resource,
// in order, and returns how many records it handed out.
template <class OnRecord>
int WalkGeoData(std::span<const std::uint8_t> bytes, OnRecord&& onRecord)
{
    GeoWalker walker(bytes);
    std::span<const MapPoint> points;
    int records = 0;
    while (walker.Next(points)) {
        onRecord(points);
        ++records;
    }
    return records;
}

} // namespace map
