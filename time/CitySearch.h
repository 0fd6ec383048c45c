#pragma once

#include "time/CityTable.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace worldtime {

// The cities that match what the user typed, best first, as positions in the
// table: letter case and accents aside ("sao" finds "São Paulo"), first the
// cities whose name begins with the text, then those where a word of the
// name, the region or the country begins with it ("finland" lists Finland's
// cities), then those that hold it anywhere; within each, larger places
// first. At most `limit` of them; none for a text of blanks only.
std::vector<int> SearchCities(const CityTable& table, std::string_view text, std::size_t limit);

} // namespace worldtime
