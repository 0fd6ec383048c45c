#pragma once

#include "ui/draw/Selection.h"

#include <cstdint>

namespace ui {
class DrawingSurface;
}

namespace map {

// What decides how the map's texts (date-line labels, title) stand out.
struct TextColourSettings {
    std::int16_t NumColors = 256;   // colours of the display; 2 or fewer is monochrome
    bool CityBackground = false;    // texts on boxes of the night colour's blue
    std::uint8_t NightMask = 65;    // the night mask, whose value tints those boxes
};

// The surface state SetTextColours replaced; it comes back when this leaves scope.
struct TextColourSelections {
    ui::Selection textColour;
    ui::Selection backgroundMode;
    ui::Selection backgroundColour;
};

// White text. On a monochrome display it stands on opaque black boxes; on a
// colour display on opaque RGB(0, 0, NightMask) boxes when CityBackground is
// set, and straight on the map otherwise.
[[nodiscard]] TextColourSelections SetTextColours(ui::DrawingSurface& surface,
                                                  const TextColourSettings& settings);

} // namespace map
