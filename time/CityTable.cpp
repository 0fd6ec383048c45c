#include "time/CityTable.h"

#include "time/ClassicCityZones.h"
#include "ui/resource/StringTable.h"

#include <algorithm>

namespace worldtime {

namespace {

constexpr int kNoneString = 163;

} // namespace

CityTable::CityTable(std::span<const std::uint8_t> bytes)
    : bytes_(bytes),
      count_(static_cast<int>(std::min<std::size_t>(kCityCount, bytes.size() / CityRecord::kSize)))
{
}

std::optional<CityRecord> CityTable::At(int index) const
{
    if (index < 0 || index >= count_)
        return std::nullopt;
    const auto offset = static_cast<std::size_t>(index) * CityRecord::kSize;
    CityRecord record = CityRecord::Parse(bytes_.subspan(offset).first<CityRecord::kSize>());
    record.Zone = std::string(ClassicCityZone(record.Name));
    return record;
}

std::optional<CityRecord> CityTable::FindCity(std::string_view name) const
{
    // Names are compared in place, so that a lookup reads only the name
    // fields and parses just the record it returns.
    for (int index = 0; index < count_; ++index) {
        const auto field =
            bytes_.subspan(static_cast<std::size_t>(index) * CityRecord::kSize, CityRecord::kNameSize);
        const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
        const std::string_view recordName(reinterpret_cast<const char*>(field.data()),
                                          static_cast<std::size_t>(end - field.begin()));
        if (recordName == name)
            return At(index);
    }
    return std::nullopt;
}

std::vector<std::string> CityTable::Names() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count_));
    for (int index = 0; index < count_; ++index)
        names.push_back(At(index)->Name);
    return names;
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
