#pragma once

#include "time/CityRecord.h"
#include "time/ClockSlot.h"
#include "time/WorldCityTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace worldtime {

// The built-in table of cities, read straight from the bytes of the locked
// resources: first the classic cities of "CITYDATA_1", then the cities of
// the world table ("CITYDATA_WORLD") from the largest place down. The
// classic table holds 29 records back to back; the count is a constant of
// the program, not read from the data, and a resource too short for all of
// them yields only the records that fit whole. The world table adds the
// regions, countries and populations of the classic cities and every other
// city; without it (missing or damaged) the table is the classic one alone.
class CityTable {
public:
    static constexpr int kCityCount = 29;

    // The bytes must stay valid (the resources locked) while the table is used.
    explicit CityTable(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> world = {});

    int Count() const { return count_; }

    // The record at a position 0..Count()-1; nothing for any other position.
    std::optional<CityRecord> At(int index) const;

    // The first record, in table order, whose name equals the text exactly,
    // byte for byte and in letter case.
    std::optional<CityRecord> FindCity(std::string_view name) const;

    // Every city name in table order, as the clock dialogs offer them.
    std::vector<std::string> Names() const;

    // The name of the city at 0..Count()-1, read in place; empty otherwise.
    std::string_view NameAt(int index) const;

    // For searching: the city's "city\tregion\tcountry", folded as
    // FoldForSearch folds; the position of the rank-th largest city; and the
    // text folded (lower case, accents dropped).
    std::string SearchKey(int index) const;
    int InSizeOrder(int rank) const;
    std::string FoldForSearch(std::string_view text) const;

private:
    // The world record of a city of the table; -1 for none.
    int WorldIndex(int index) const;
    std::string_view ClassicName(int index) const;

    std::span<const std::uint8_t> bytes_;
    int count_ = 0;
    WorldCityTable world_;
    // Whether the world table's classic records are this table's classic
    // cities, one for one; the world table is used only then.
    bool hasWorld_ = false;
};

// Brings the twelve slots into line with the table: a slot whose city is in
// it takes the city's zone and rule; any other slot (including "None") gets
// the city "None" and keeps its other fields.
void RefreshClockSlots(const CityTable& table, ClockSlotSpan clockSlots);

} // namespace worldtime
