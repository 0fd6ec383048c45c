#pragma once

#include <cstdint>

namespace map {

// The rectangle of map units that the map area shows, and the spacing of the
// latitude and longitude grid. y grows northwards, so top is greater than
// bottom. The default value is the one view the program has: the whole world
// from 180° W to 180° E and from 85° N to 82° S, with a grid every 30°.
struct MapView {
    std::int16_t left = -16000;
    std::int16_t top = 15111;
    std::int16_t right = 16000;
    std::int16_t bottom = -14577;
    std::int16_t GridStep = 30; // degrees

    friend bool operator==(const MapView&, const MapView&) = default;
};

inline constexpr MapView kWorldView{};

} // namespace map
