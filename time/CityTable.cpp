#include "time/CityTable.h"

#include "time/ClassicCityZones.h"
#include "ui/resource/StringTable.h"

#include <algorithm>

namespace worldtime {

namespace {

constexpr int kNoneString = 163;

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

CityTable::CityTable(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> world)
    : bytes_(bytes),
      count_(static_cast<int>(std::min<std::size_t>(kCityCount, bytes.size() / CityRecord::kSize))),
      world_(world)
{
    // The world table extends this one only when its classic records are
    // these cities: a table of other classic cities would shift every index.
    hasWorld_ = count_ == kCityCount && world_.ClassicCount() == count_;
    for (int index = 0; hasWorld_ && index < count_; ++index)
        hasWorld_ = world_.Name(index) == ClassicName(index);
    if (hasWorld_)
        count_ = world_.Count();
}

std::string_view CityTable::ClassicName(int index) const
{
    const auto field = bytes_.subspan(static_cast<std::size_t>(index) * CityRecord::kSize, CityRecord::kNameSize);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(field.data()), static_cast<std::size_t>(end - field.begin())};
}

int CityTable::WorldIndex(int index) const { return hasWorld_ ? index : -1; }

std::optional<CityRecord> CityTable::At(int index) const
{
    if (index < 0 || index >= count_)
        return std::nullopt;
    CityRecord record;
    if (index < kCityCount) {
        const auto offset = static_cast<std::size_t>(index) * CityRecord::kSize;
        record = CityRecord::Parse(bytes_.subspan(offset).first<CityRecord::kSize>());
        record.Zone = std::string(ClassicCityZone(record.Name));
    } else {
        // A world city keeps no daylight-saving rule of its own: its clock
        // follows the time-zone database, and the fixed zone of nearest
        // standard offset stands in where the system lacks its zone.
        record.Name = std::string(world_.Name(index));
        record.Latitude = world_.Latitude(index);
        record.Longitude = world_.Longitude(index);
        record.ZoneIndex = world_.TableZoneIndex(index);
        record.Zone = std::string(world_.Zone(index));
    }
    if (const int world = WorldIndex(index); world >= 0) {
        record.Region = std::string(world_.Region(world));
        record.Country = std::string(world_.Country(world));
        record.Population = world_.Population(world);
    }
    return record;
}

std::string_view CityTable::NameAt(int index) const
{
    if (index < 0 || index >= count_)
        return {};
    return index < kCityCount ? ClassicName(index) : world_.Name(index);
}

std::optional<CityRecord> CityTable::FindCity(std::string_view name) const
{
    // The classic names are compared in place first (a stored classic name
    // is found even without the world table); the rest by binary search.
    for (int index = 0; index < std::min(count_, kCityCount); ++index)
        if (ClassicName(index) == name)
            return At(index);
    if (hasWorld_)
        if (const std::optional<int> index = world_.FindName(name); index && *index >= kCityCount)
            return At(*index);
    return std::nullopt;
}

std::vector<std::string> CityTable::Names() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count_));
    for (int index = 0; index < count_; ++index)
        names.emplace_back(NameAt(index));
    return names;
}

std::string CityTable::SearchKey(int index) const
{
    if (index < 0 || index >= count_)
        return {};
    if (hasWorld_)
        return std::string(world_.SearchKey(index));
    // Without the world table a classic name ("Chicago, Illinois") is its
    // own key: the city, then the rest as its region.
    const std::string name = AsciiLower(ClassicName(index));
    const std::size_t comma = name.find(", ");
    return comma == std::string::npos ? name : name.substr(0, comma) + '\t' + name.substr(comma + 2);
}

int CityTable::InSizeOrder(int rank) const
{
    if (rank < 0 || rank >= count_)
        return -1;
    return hasWorld_ ? world_.InSizeOrder(rank) : rank;
}

std::string CityTable::FoldForSearch(std::string_view text) const
{
    return hasWorld_ ? world_.FoldForSearch(text) : AsciiLower(text);
}

void RefreshClockSlots(const CityTable& table, ClockSlotSpan clockSlots)
{
    for (ClockSlot& slot : clockSlots) {
        if (const std::optional<CityRecord> record = table.FindCity(slot.City)) {
            slot.ZoneIndex = record->ZoneIndex;
            slot.DstRule = record->DstRule;
            slot.Zone = record->Zone;
        } else {
            slot.City = ui::LoadString(kNoneString, kCityBufferSize);
            slot.Zone.clear();
        }
    }
}

} // namespace worldtime
