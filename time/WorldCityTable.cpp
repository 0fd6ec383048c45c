/*
 * Reads a packed little-endian table in place. The constructor checks the header once and works
 * out where each section starts; the accessors then rely on those offsets and turn an index into a
 * record, a field and, for text, a string in the last section. Lookups by name or size first pass
 * through an index section that yields a record number. Folding of search text decodes UTF-8 and
 * looks each non-ASCII character up in the fold section. Nothing changes after construction, and
 * returned views point into the caller's bytes.
 */
#include "time/WorldCityTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace worldtime {

namespace {

constexpr std::uint16_t kVersion = 1;
// A code point word, then a word with the string offset of its fold.
constexpr std::size_t kFoldEntrySize = 8;

// Offsets of the fields within a record.
constexpr std::size_t kNameField = 0;
constexpr std::size_t kKeyField = 4;
constexpr std::size_t kRegionField = 8;
constexpr std::size_t kCountryField = 12;
constexpr std::size_t kLatitudeField = 16;
constexpr std::size_t kLongitudeField = 20;
constexpr std::size_t kPopulationField = 24;
// The two zone fields are 16 bits wide and together fill the last word of the record.
constexpr std::size_t kZoneField = 28;
constexpr std::size_t kTableZoneField = 30;

// The length of the UTF-8 sequence at the start of the text and its code
// point; a byte that starts no whole sequence counts as one byte of its own.
std::pair<std::size_t, std::uint32_t> DecodeCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    std::uint32_t codePoint = lead;
    // 0xC0 and 0xC1 could only start overlong forms and leads above 0xF4 would pass U+10FFFF, so
    // they fall to the last branch with stray continuation bytes and ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return {1, lead};
    }
    if (length > text.size())
        return {1, lead};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {1, lead};
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29, which
        // is 0xE9.
        codePoint = codePoint << 6 | (next & 0x3Fu);
    }
    return {length, codePoint};
}

} // namespace

WorldCityTable::WorldCityTable(std::span<const std::uint8_t> bytes) : bytes_(bytes)
{
    // The size test comes first because the other two read header bytes. On failure the counts
    // keep their zeros, so the table is empty.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "OVWC", 4) != 0 || Half(4) != kVersion) {
        bytes_ = {};
        return;
    }
    const std::uint64_t count = Word(8);
    const std::uint64_t zones = Word(12);
    const std::uint64_t folds = Word(16);
    const std::uint64_t records = Word(20);
    const std::uint64_t strings = Word(24);
    const std::uint64_t stringsSize = Word(28);
    // The sums are 64-bit so that 32-bit counts from the header cannot wrap past the checks. With
    // records at 32, 2 cities, 3 zones and 1 fold, the records end at 96, the zones at 108, the
    // two indexes at 124 and the folds at 132, so strings may start at 132 or later.
    const std::uint64_t recordsEnd = records + count * kRecordSize;
    const std::uint64_t zonesEnd = recordsEnd + zones * 4;
    const std::uint64_t indexEnd = zonesEnd + count * 8;
    const std::uint64_t foldsEnd = indexEnd + folds * kFoldEntrySize;
    if (records < kHeaderSize || foldsEnd > strings || strings + stringsSize > bytes.size() || count > INT32_MAX ||
        Half(6) > count) {
        bytes_ = {};
        return;
    }
    count_ = static_cast<int>(count);
    classicCount_ = Half(6);
    zoneCount_ = static_cast<std::uint32_t>(zones);
    foldCount_ = static_cast<std::uint32_t>(folds);
    recordsOffset_ = records;
    zonesOffset_ = recordsEnd;
    byNameOffset_ = zonesEnd;
    bySizeOffset_ = zonesEnd + count * 4;
    foldsOffset_ = indexEnd;
    stringsOffset_ = strings;
    stringsSize_ = stringsSize;
}

std::uint32_t WorldCityTable::Word(std::size_t offset) const
{
    // Built byte by byte, so neither the host's byte order nor the alignment of the offset
    // matters; the caller keeps all four bytes inside the data.
    return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

std::uint16_t WorldCityTable::Half(std::size_t offset) const
{
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::string_view WorldCityTable::String(std::uint32_t offset) const
{
    if (offset >= stringsSize_)
        return {};
    const char* start = reinterpret_cast<const char*>(bytes_.data() + stringsOffset_ + offset);
    const std::size_t room = stringsSize_ - offset;
    // The search stops at the section's end, so a last string without its terminator reads as
    // empty instead of running on.
    const void* end = std::memchr(start, 0, room);
    return end ? std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(end) - start))
               : std::string_view{};
}

std::uint32_t WorldCityTable::IndexEntry(std::size_t section, int position) const
{
    const std::uint32_t entry = Word(section + static_cast<std::size_t>(position) * 4);
    // An entry past the last record becomes record 0, which keeps RecordAt within the records
    // section.
    return entry < static_cast<std::uint32_t>(count_) ? entry : 0;
}

std::string_view WorldCityTable::Name(int index) const { return String(Word(RecordAt(index) + kNameField)); }
std::string_view WorldCityTable::SearchKey(int index) const { return String(Word(RecordAt(index) + kKeyField)); }
std::string_view WorldCityTable::Region(int index) const { return String(Word(RecordAt(index) + kRegionField)); }
std::string_view WorldCityTable::Country(int index) const { return String(Word(RecordAt(index) + kCountryField)); }

float WorldCityTable::Latitude(int index) const
{
    // The word holds the float's own bits, so it is reinterpreted, not converted as a number.
    return std::bit_cast<float>(Word(RecordAt(index) + kLatitudeField));
}

float WorldCityTable::Longitude(int index) const
{
    return std::bit_cast<float>(Word(RecordAt(index) + kLongitudeField));
}

std::uint32_t WorldCityTable::Population(int index) const { return Word(RecordAt(index) + kPopulationField); }

std::string_view WorldCityTable::Zone(int index) const
{
    const std::uint16_t zone = Half(RecordAt(index) + kZoneField);
    // The record holds a zone number, whose entry in the zones section is in turn a string offset.
    return zone < zoneCount_ ? String(Word(zonesOffset_ + zone * 4u)) : std::string_view{};
}

int WorldCityTable::TableZoneIndex(int index) const { return Half(RecordAt(index) + kTableZoneField); }

std::optional<int> WorldCityTable::FindName(std::string_view name) const
{
    int low = 0;
    int high = count_;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Finds the first entry not less than the name, so among equal names the first in the
        // index wins. The index must be sorted in the byte order that string_view compares by.
        if (Name(static_cast<int>(IndexEntry(byNameOffset_, middle))) < name)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < count_) {
        const int index = static_cast<int>(IndexEntry(byNameOffset_, low));
        if (Name(index) == name)
            return index;
    }
    return std::nullopt;
}

int WorldCityTable::InSizeOrder(int rank) const { return static_cast<int>(IndexEntry(bySizeOffset_, rank)); }

std::string_view WorldCityTable::FoldOf(std::uint32_t codePoint) const
{
    // The entries must ascend by code point for this search to find them.
    std::uint32_t low = 0;
    std::uint32_t high = foldCount_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::uint32_t entry = Word(foldsOffset_ + middle * kFoldEntrySize);
        if (entry == codePoint)
            return String(Word(foldsOffset_ + middle * kFoldEntrySize + 4));
        if (entry < codePoint)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

std::string WorldCityTable::FoldForSearch(std::string_view text) const
{
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        const auto [length, codePoint] = DecodeCharacter(text);
        if (codePoint < 0x80) {
            const char c = static_cast<char>(codePoint);
            folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (const std::string_view fold = FoldOf(codePoint); !fold.empty()) {
            folded += fold;
        } else {
            // A character without a fold, or with an empty one, is kept as its original bytes, so
            // folding drops no character.
            folded += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return folded;
}

} // namespace worldtime
