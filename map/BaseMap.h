#pragma once

#include "map/BaseMapColours.h"
#include "map/GeoData.h"
#include "map/MapLook.h"
#include "map/MapView.h"
#include "ui/resource/Resource.h"

#include <cstdint>

namespace ui {
class DrawingSurface;
}

namespace map {

// What the base map depends on. The main window owns these values and hands
// them over for one rebuild.
struct BaseMapInputs {
    MapLook Look; // the day colour and the borders, grid and no-features switches
    std::int16_t NumColors = 256;
    GeoData Geo;
    MapView View;
    friend bool operator==(const BaseMapInputs&, const BaseMapInputs&) = default;
};

// Draws everything on the map that does not change with the time of day:
// the sea, the land, the lakes and, when switched on and features are not
// suppressed, the national borders and the grid, in that order. The surface
// must already carry SetMapTransform's mapping, so all coordinates are map
// units. Each step puts back the surface state it changed.
void DrawBaseMap(ui::DrawingSurface& surface, const BaseMapInputs& inputs);

// The five steps of DrawBaseMap, for callers and tests that need one alone.
// A null resource draws nothing.
void DrawSea(ui::DrawingSurface& surface, const MapView& view, const BaseMapColours& colours);
void DrawLand(ui::DrawingSurface& surface, const ui::ResourceHandle& land, const BaseMapColours& colours);
void DrawLakes(ui::DrawingSurface& surface, const ui::ResourceHandle& lakes, const BaseMapColours& colours);
void DrawBorders(ui::DrawingSurface& surface, const ui::ResourceHandle& borders, const BaseMapColours& colours);
void DrawGrid(ui::DrawingSurface& surface, const MapView& view, const BaseMapColours& colours);

// Marks the cached base map stale, so that the next paint redraws it. The
// flag lives in the main window.
inline void InvalidateBaseMap(bool& baseMapValid) { baseMapValid = false; }

} // namespace map
