#pragma once

#include "map/MapUnits.h"
#include "ui/resource/Resource.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

// Builds the bytes of a geodata resource record by record, so that tests can
// lay out exactly the data (and the damage) that a case needs.
class GeoBytes {
public:
    GeoBytes& Record(std::initializer_list<map::MapPoint> points)
    {
        Header(static_cast<std::int16_t>(points.size()));
        for (const map::MapPoint& p : points) {
            Int16(p.x);
            Int16(p.y);
        }
        return *this;
    }
    // A header alone, claiming any count, with no points after it.
    GeoBytes& Header(std::int16_t count, std::int16_t reserved = 0)
    {
        Int16(count);
        Int16(reserved);
        return *this;
    }
    GeoBytes& Terminator() { return Header(-1, -1); }
    GeoBytes& Int16(std::int16_t value)
    {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
        return *this;
    }
    // Drops the last n bytes, as a cut-off resource would.
    GeoBytes& Truncate(std::size_t n)
    {
        bytes_.resize(bytes_.size() > n ? bytes_.size() - n : 0);
        return *this;
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    ui::ResourceHandle Resource() const
    {
        return std::make_shared<const ui::Resource>(std::string(bytes_.begin(), bytes_.end()));
    }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace maptest
