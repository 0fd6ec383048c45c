#pragma once

#include "map/SunTable.h"
#include "ui/resource/Resource.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

// Builds the bytes of a sun table, so that a test knows every value the sun
// position is computed from. Every day starts as declination 0, equation of
// time 0.
class SunTableBytes {
public:
    explicit SunTableBytes(int days = map::kSunTableDays)
        : bytes_(static_cast<std::size_t>(days) * map::kSunTableEntryBytes, 0)
    {
    }

    SunTableBytes& Day(int dayOfYear, float declination, float equationOfTime)
    {
        const auto offset = static_cast<std::size_t>(dayOfYear - 1) * map::kSunTableEntryBytes;
        Float(offset, declination);
        Float(offset + 4, equationOfTime);
        return *this;
    }
    // Every day d gets declination d / 100 and equation of time −d / 100, so
    // that the entry a computation used can be read back from its result.
    SunTableBytes& NumberEveryDay()
    {
        for (int d = 1; d <= static_cast<int>(bytes_.size() / map::kSunTableEntryBytes); ++d)
            Day(d, static_cast<float>(d) / 100.0f, -static_cast<float>(d) / 100.0f);
        return *this;
    }
    SunTableBytes& Append(std::uint8_t byte)
    {
        bytes_.push_back(byte);
        return *this;
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    ui::ResourceHandle Resource() const
    {
        return std::make_shared<const ui::Resource>(std::string(bytes_.begin(), bytes_.end()));
    }

private:
    void Float(std::size_t offset, float value)
    {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    std::vector<std::uint8_t> bytes_;
};

// The telling days of the shipped table, exactly, for tests whose numbers
// come from them.
inline SunTableBytes TellingSunTable()
{
    SunTableBytes table;
    table.Day(1, -23.2f, -3.2f)
        .Day(60, -8.2f, -12.4f)
        .Day(80, 0.0f, -7.8f)
        .Day(172, 23.5f, -1.4f)
        .Day(266, 0.15f, 7.3f)
        .Day(267, -0.2f, 7.8f)
        .Day(305, -14.25f, 16.1f)
        .Day(355, -23.5f, 2.3f)
        .Day(366, -23.1f, -2.6f);
    return table;
}

} // namespace maptest
