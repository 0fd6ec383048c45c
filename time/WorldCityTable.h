#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace worldtime {

// The world table of cities in the "CITYDATA_WORLD" resource, read in place:
// nothing is parsed or copied when it is opened, a city's fields are read
// from its record when asked for, and a name is found by binary search over
// an index sorted by name. The first ClassicCount() records are the classic
// cities (same names, in the same order as "CITYDATA_1"); the others follow
// from the largest place down.
//
// Damaged data never reads outside the bytes: a header that does not fit
// gives an empty table, and a field that points outside its section reads as
// empty (a string) or as the first zone.
class WorldCityTable {
public:
    static constexpr std::size_t kHeaderSize = 32;
    static constexpr std::size_t kRecordSize = 32;

    WorldCityTable() = default;
    // The bytes must stay valid (the resource locked) while the table is used.
    explicit WorldCityTable(std::span<const std::uint8_t> bytes);

    int Count() const { return count_; }
    int ClassicCount() const { return classicCount_; }

    // Fields of the record at 0..Count()-1 (the caller keeps to that range).
    std::string_view Name(int index) const;
    // "city\tregion\tcountry", each part folded as FoldForSearch folds.
    std::string_view SearchKey(int index) const;
    std::string_view Region(int index) const;
    std::string_view Country(int index) const;
    float Latitude(int index) const;
    float Longitude(int index) const;
    std::uint32_t Population(int index) const;
    std::string_view Zone(int index) const;
    // The nearest of the fixed zones to the zone's standard offset.
    int TableZoneIndex(int index) const;

    // The record whose name equals the text byte for byte.
    std::optional<int> FindName(std::string_view name) const;
    // The record of the rank-th largest place, 0..Count()-1.
    int InSizeOrder(int rank) const;

    // The text as the search keys hold it: lower case, accents dropped.
    std::string FoldForSearch(std::string_view text) const;

private:
    std::uint32_t Word(std::size_t offset) const;
    std::uint16_t Half(std::size_t offset) const;
    std::size_t RecordAt(int index) const { return recordsOffset_ + static_cast<std::size_t>(index) * kRecordSize; }
    std::string_view String(std::uint32_t offset) const;
    std::uint32_t IndexEntry(std::size_t section, int position) const;
    std::string_view FoldOf(std::uint32_t codePoint) const;

    std::span<const std::uint8_t> bytes_;
    int count_ = 0;
    int classicCount_ = 0;
    std::uint32_t zoneCount_ = 0;
    std::uint32_t foldCount_ = 0;
    std::size_t recordsOffset_ = 0;
    std::size_t zonesOffset_ = 0;
    std::size_t byNameOffset_ = 0;
    std::size_t bySizeOffset_ = 0;
    std::size_t foldsOffset_ = 0;
    std::size_t stringsOffset_ = 0;
    std::size_t stringsSize_ = 0;
};

} // namespace worldtime
