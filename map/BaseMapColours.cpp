/*
 * Picks the base map's five colours from the display's colour count and the day intensity, which
 * plays no part at 2 colours or fewer.
 */
#include "map/BaseMapColours.h"

namespace map {

bool IsMonochromeDisplay(std::int16_t numColors) { return numColors <= kMonochromeColourLimit; }

BaseMapColours BaseMapColoursFor(std::uint8_t dayColor, std::int16_t numColors)
{
    if (IsMonochromeDisplay(numColors))
        return BaseMapColours{ui::kWhite, ui::kWhite, ui::kBlack, kBorderColour, ui::kBlack};
    return BaseMapColours{ui::RGB(0, 0, dayColor), ui::RGB(0, dayColor, 0), ui::kBlack, kBorderColour,
                          kGridColour};
}

} // namespace map
