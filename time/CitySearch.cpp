#include "time/CitySearch.h"

#include <array>
#include <optional>
#include <string>

namespace worldtime {

namespace {

enum Tier { kNameBegins, kWordBegins, kContains, kTierCount };

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Whether the query starts a word of the key: at its start or after a blank,
// a hyphen, an apostrophe or a tab (the start of the region and the country).
bool StartsAWord(std::string_view key, std::string_view query)
{
    for (std::size_t at = key.find(query); at != std::string_view::npos; at = key.find(query, at + 1)) {
        if (at == 0)
            return true;
        const char before = key[at - 1];
        if (before == ' ' || before == '\t' || before == '-' || before == '\'' || before == '(')
            return true;
    }
    return false;
}

std::optional<Tier> Match(std::string_view key, std::string_view query)
{
    if (key.starts_with(query))
        return kNameBegins;
    if (key.find(query) == std::string_view::npos)
        return std::nullopt;
    return StartsAWord(key, query) ? kWordBegins : kContains;
}

} // namespace

std::vector<int> SearchCities(const CityTable& table, std::string_view text, std::size_t limit)
{
    const std::string query = table.FoldForSearch(Trimmed(text));
    std::array<std::vector<int>, kTierCount> tiers;
    if (query.empty() || limit == 0)
        return {};
    // Going through the cities from the largest down keeps each tier in the
    // order it is shown in; once the first tier is full nothing can pass it.
    for (int rank = 0; rank < table.Count() && tiers[kNameBegins].size() < limit; ++rank) {
        const int index = table.InSizeOrder(rank);
        if (const std::optional<Tier> tier = Match(table.SearchKey(index), query))
            if (tiers[*tier].size() < limit)
                tiers[*tier].push_back(index);
    }
    std::vector<int> found;
    found.reserve(limit);
    for (const std::vector<int>& tier : tiers)
        for (const int index : tier)
            if (found.size() < limit)
                found.push_back(index);
    return found;
}

} // namespace worldtime
