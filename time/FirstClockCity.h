#pragma once

#include "time/CityTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace worldtime {

// The city of the table that stands for a zone of the time-zone database, as
// the one clock of a first start: of the cities in that very zone, the one
// the zone is named after ("Berlin" for Europe/Berlin), else the first; with
// none in it, the first city whose zone keeps the same offset at the
// instant, else the one nearest that offset. Nothing for an empty table or
// a zone the system lacks.
std::optional<std::string> CityForZone(const CityTable& table, std::string_view zone, std::int64_t instant);

} // namespace worldtime
