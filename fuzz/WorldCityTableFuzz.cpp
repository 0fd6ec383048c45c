// Any world table of cities beside the built-in classic one: every field of
// every record read, names looked up, texts folded and searched, and the
// slots refreshed, never outside the bytes.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSession.h"
#include "time/CitySearch.h"
#include "time/CityTable.h"
#include "time/ClockSlot.h"
#include "time/WorldCityTable.h"
#include "ui/resource/Resource.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ui::ResourceHandle classic = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    fuzz::Check(classic != nullptr, "no classic city table");

    fuzz::FuzzInput input(data, size);
    const std::string query = input.Text(worldtime::kCityBufferSize);
    const std::string bytes = input.RestAsText();
    const std::span<const std::uint8_t> world(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    const worldtime::WorldCityTable table(world);
    fuzz::Check(table.Count() >= 0 && table.ClassicCount() <= table.Count(), "counts out of range");
    // A table claims as many records as its bytes hold; reading them all is
    // the point, but a large claim is sampled.
    const int step = std::max(1, table.Count() / 4096);
    for (int i = 0; i < table.Count(); i += step) {
        const std::string_view name = table.Name(i);
        (void)table.SearchKey(i), (void)table.Region(i), (void)table.Country(i), (void)table.Zone(i);
        (void)table.Latitude(i), (void)table.Longitude(i), (void)table.Population(i), (void)table.TableZoneIndex(i);
        const int ranked = table.InSizeOrder(i);
        fuzz::Check(ranked >= 0 && ranked < table.Count(), "a size rank outside the table");
        if (const std::optional<int> found = table.FindName(name))
            fuzz::Check(table.Name(*found) == name, "a name found at a record of another name");
    }
    (void)table.FoldForSearch(query);

    const worldtime::CityTable cities(classic->Lock(), world);
    fuzz::Check(cities.Count() >= worldtime::CityTable::kCityCount, "the classic cities went missing");
    for (const int index : worldtime::SearchCities(cities, query, 50))
        fuzz::Check(index >= 0 && index < cities.Count(), "a match outside the table");

    worldtime::ClockSlotArray slots;
    slots[0].City = std::string(cities.NameAt(cities.Count() - 1));
    slots[1].City = query;
    slots[2].City = "Athens, Greece";
    worldtime::RefreshClockSlots(cities, slots);
    fuzz::Check(slots[2].City == "Athens, Greece" && slots[2].Zone == "Europe/Athens", "a classic city lost");
    for (const worldtime::ClockSlot& slot : slots)
        fuzz::Check(slot.City == "None" || cities.FindCity(slot.City).has_value(), "a slot kept an unknown city");
    return 0;
}
