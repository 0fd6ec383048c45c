/*
 * Maps the resource on each call and hands back its bytes unparsed.
 */
#include "time/WorldCityData.h"

#include "ui/resource/MappedResource.h"
#include "ui/resource/Resource.h"

namespace worldtime {

std::span<const std::uint8_t> WorldCityData() { return ui::MapResource("CITYDATA_WORLD", ui::RT_RCDATA); }

} // namespace worldtime
