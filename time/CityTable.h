#pragma once

#include "time/CityRecord.h"
#include "time/ClockSlot.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace worldtime {

// The built-in table of cities, read straight from the bytes of the locked
// "CITYDATA_1" resource. The table holds 29 records back to back; the count
// is a constant of the program, not read from the data, and a resource too
// short for all of them yields only the records that fit whole.
class CityTable {
public:
    static constexpr int kCityCount = 29;

    // The bytes must stay valid (the resource locked) while the table is used.
    explicit CityTable(std::span<const std::uint8_t> bytes);

    int Count() const { return count_; }

    // The record at a position 0..Count()-1; nothing for any other position.
    std::optional<CityRecord> At(int index) const;

    // The first record, in table order, whose name equals the text exactly,
    // byte for byte and in letter case.
    std::optional<CityRecord> FindCity(std::string_view name) const;

    // Every city name in table order, as the clock dialogs offer them.
    std::vector<std::string> Names() const;

private:
    std::span<const std::uint8_t> bytes_;
    int count_ = 0;
};

// Brings the twelve slots into line with the table: a slot whose city is in
// it takes the city's zone and rule; any other slot (including "None") gets
// the city "None" and keeps its other fields.
void RefreshClockSlots(const CityTable& table, ClockSlotSpan clockSlots);

} // namespace worldtime
