#pragma once

#include "ui/draw/Colour.h"

#include <cstdint>

namespace map {

// A display with this many colours or fewer is drawn in black and white.
inline constexpr std::int16_t kMonochromeColourLimit = 2;

inline constexpr ui::Colour kBorderColour = ui::RGB(80, 80, 80);
inline constexpr ui::Colour kGridColour = ui::RGB(128, 128, 128);

// The colours of the base map for one display and day intensity.
struct BaseMapColours {
    ui::Colour sea;     // the whole view, and the lakes' fill
    ui::Colour land;    // the land's fill
    ui::Colour outline; // the lakes' outline (the land keeps the surface's default black pen)
    ui::Colour border;  // national borders
    ui::Colour grid;    // latitude and longitude lines and the equator
};

bool IsMonochromeDisplay(std::int16_t numColors);

// On a colour display the sea is RGB(0, 0, d) and the land RGB(0, d, 0) for
// d = dayColor. On a monochrome display land and sea are both white and only
// the black outlines show the coasts; the borders keep their grey on both.
BaseMapColours BaseMapColoursFor(std::uint8_t dayColor, std::int16_t numColors);

} // namespace map
