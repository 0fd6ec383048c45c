// The world table of cities: what the program pays for it at start (opening
// the table and finding the twelve clockSlots' cities), what Choose City pays to
// open (every name, sorted, into its list) and per keystroke (a search over
// the whole table and its matches into the list).
#include "time/CitySearch.h"
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "ui/resource/Resource.h"

#include <QListWidget>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

const ui::ResourceHandle& ClassicCities()
{
    static const ui::ResourceHandle resource = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    return resource;
}

// Twelve clocks of a settings file: classic names and world names.
const std::array<const char*, 12> kStoredCities{
    "London, England",    "Helsinki, Finland", "São Paulo, Brazil",     "Tokyo, Japan",
    "Lagos, Nigeria",     "Seattle, United States", "Manila, Philippines", "Sydney, Australia",
    "Kathmandu, Nepal",   "Ponta Delgada, Portugal", "Zurich, Switzerland", "None",
};

void BM_CityTableAtStart(benchmark::State& state)
{
    for (auto _ : state) {
        const worldtime::CityTable table(ClassicCities()->Lock(), worldtime::WorldCityData());
        worldtime::ClockSlotArray clockSlots;
        for (std::size_t i = 0; i < clockSlots.size(); ++i)
            clockSlots[i].City = kStoredCities[i];
        worldtime::RefreshClockSlots(table, clockSlots);
        benchmark::DoNotOptimize(clockSlots);
    }
}
BENCHMARK(BM_CityTableAtStart)->Unit(benchmark::kMicrosecond);

void FillList(QListWidget& list, const std::vector<std::string>& names)
{
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        entries.push_back(QString::fromStdString(name));
    list.setUpdatesEnabled(false);
    list.clear();
    list.addItems(entries);
    list.setUpdatesEnabled(true);
}

// The data side of opening Choose City, without its window: every name read
// and sorted letter case aside (as the Clocks dialog does), then put into a
// list in one pass (as Choose City does).
void BM_AllCityNamesSortedIntoAList(benchmark::State& state)
{
    QListWidget list;
    list.setUniformItemSizes(true);
    for (auto _ : state) {
        const worldtime::CityTable table(ClassicCities()->Lock(), worldtime::WorldCityData());
        std::vector<std::string> names = table.Names();
        std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
            });
        });
        FillList(list, names);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["cities"] = static_cast<double>(list.count());
}
BENCHMARK(BM_AllCityNamesSortedIntoAList)->Unit(benchmark::kMillisecond);

// One keystroke: the whole table searched and the best matches shown. The
// texts run from one letter (the most matches) to a country's name.
void BM_ChooseCityKeystroke(benchmark::State& state)
{
    static const std::array<const char*, 6> kTyped{"a", "h", "hels", "sao", "finland", "zz"};
    const char* typed = kTyped[static_cast<std::size_t>(state.range(0))];
    const worldtime::CityTable table(ClassicCities()->Lock(), worldtime::WorldCityData());
    QListWidget list;
    list.setUniformItemSizes(true);
    std::size_t shown = 0;
    for (auto _ : state) {
        std::vector<std::string> names;
        for (const int index : worldtime::SearchCities(table, typed, 500))
            names.emplace_back(table.NameAt(index));
        FillList(list, names);
        shown = names.size();
    }
    state.SetLabel(typed);
    state.counters["matches"] = static_cast<double>(shown);
}
BENCHMARK(BM_ChooseCityKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
