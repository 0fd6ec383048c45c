#pragma once

#include "app/SettingsFile.h"

namespace settings_test {

// Two exit sets that differ in every key, so that any mix of the two shows.
inline app::ExitSettings ExitSet(char which)
{
    const bool a = which == 'A';
    app::ExitSettings s;
    s.placement = a ? ui::Rect{11, 12, 311, 212} : ui::Rect{-21, -22, 479, 378};
    s.maximized = a;
    s.look = a ? map::MapLook{.NoFeatures = true, .ShowGrid = true, .ShowBorders = true, .ShowDateline = true,
                              .ShowClocks = false, .DatelineDate = false, .DatelineDay = true}
               : map::MapLook{.NoFeatures = false, .ShowGrid = false, .ShowBorders = false, .ShowDateline = false,
                              .ShowClocks = true, .DatelineDate = true, .DatelineDay = false};
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        s.clocks.cities[i] = a ? "London, England" : "Paris, France";
        s.clocks.dstChoices[i] = a ? 1 : 2;
    }
    return s;
}

} // namespace settings_test
