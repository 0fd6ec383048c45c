#include "map/GeoWalk.h"

namespace map {

namespace {

// The count is assembled from its two bytes so that reading it makes no
// demand on the alignment of the header.
std::int16_t ReadInt16(const std::uint8_t* bytes)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

} // namespace

GeoWalker::GeoWalker(std::span<const std::uint8_t> bytes) : bytes_(bytes)
{
    // The points are used in place as MapPoints, which need 2-byte alignment.
    // Records are whole multiples of 4 bytes long, so every record's points
    // are aligned when the first byte is. Resources come from heap buffers,
    // which are far more strictly aligned than that; bytes that are not
    // aligned cannot have come from a resource and are treated as empty.
    if (reinterpret_cast<std::uintptr_t>(bytes_.data()) % alignof(MapPoint) != 0)
        ended_ = true;
}

bool GeoWalker::Next(std::span<const MapPoint>& points)
{
    if (ended_)
        return false;
    const std::size_t remaining = bytes_.size() - offset_;
    if (remaining < kGeoRecordHeaderSize) {
        ended_ = true;
        return false;
    }
    const std::int16_t count = ReadInt16(bytes_.data() + offset_);
    const std::size_t pointBytes = static_cast<std::size_t>(count) * kGeoPointSize;
    if (count <= 0 || pointBytes > remaining - kGeoRecordHeaderSize) {
        ended_ = true;
        return false;
    }
    // MapPoint has exactly the stored layout (see GeoRecord.h) and the address
    // is 2-byte aligned (see the constructor), so the stored points are read
    // as MapPoints where they lie. A resource's bytes are never written
    // while it is loaded, so nothing can change them behind this read-only
    // view.
    const auto* first = reinterpret_cast<const MapPoint*>(bytes_.data() + offset_ + kGeoRecordHeaderSize);
    points = std::span<const MapPoint>(first, static_cast<std::size_t>(count));
    offset_ += kGeoRecordHeaderSize + pointBytes;
    return true;
}

} // namespace map
