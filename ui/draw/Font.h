#pragma once

#include <string>

namespace ui {

// A font description. height is in logical units of the surface it is
// selected into (0 = the default size); an empty face is the default face.
struct Font {
    int height = 0;
    int weight = 0;
    std::string face;
};

} // namespace ui
