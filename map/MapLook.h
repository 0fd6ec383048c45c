#pragma once

#include <cstdint>

namespace map {

// The map's colours and display switches as the user sets them, in one
// shape from the settings file through the main window to the frame. The
// defaults are those the settings file gives for missing keys.
struct MapLook {
    std::uint8_t DayColor = 192;  // intensity of the day side's land and sea
    std::uint8_t NightMask = 65;  // the night is darkened by AND with RGB(m, m, m); also tints text boxes and clocks
    bool CityBackground = false;  // texts on boxes of the night colour's blue
    bool NoFeatures = false;      // the plain map: no borders, grid, date line or clocks, whatever their switches
    bool ShowCities = false;      // the clocks' cities marked on the map, each a dot with the clock's label
    bool ShowGrid = false;        // lines of latitude and longitude
    bool ShowBorders = false;     // national borders
    bool ShowDateline = false;    // the date line and its two labels
    bool ShowClocks = true;       // the strip of clocks along the bottom
    bool DatelineDate = true;     // the date line's labels show dates (set) or weekday names
    bool DatelineDay = false;     // the other choice of the pair, stored as the dialog left it
    bool Twilight = false;        // the night's edge shaded in three twilight bands instead of one hard line

    friend bool operator==(const MapLook&, const MapLook&) = default;
};

} // namespace map
