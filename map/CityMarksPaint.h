#pragma once

#include "map/CityMarks.h"
#include "map/Dateline.h"
#include "map/MapView.h"
#include "map/TextColours.h"
#include "ui/draw/Colour.h"
#include "ui/draw/Geometry.h"

#include <span>
#include <string>
#include <vector>

namespace ui {
class DrawingSurface;
}

namespace map {

// The sizes of a city's mark, in pixels: a round dot (a white core inside a
// dark rim), the gap between the dot and its label, what is kept free inside
// the map's edges and between two labels.
inline constexpr int kCityDotPixels = 7;
inline constexpr int kCityDotCorePixels = 5;
inline constexpr int kCityLabelGapPixels = 3;
inline constexpr int kCityMarginPixels = 3;
inline constexpr int kCitySpacePixels = 2;

// What the city marks are drawn from.
struct CityMarkInputs {
    std::span<const CityPlace> Cities;
    TextColourSettings Colours;
    MapView View;
    // The date line's, when its labels are drawn, so that no city's label
    // covers them; null when they are not.
    const DatelineInputs* Dateline = nullptr;
};

// The dot's rim: the text boxes' colour when the texts stand on boxes, black
// otherwise; the core is the texts' white.
ui::Colour CityDotRimColour(const TextColourSettings& colours);

// Measures the labels in the surface's current font and places the marks
// for the seam at seamX, clear of the title and the date line's labels. The
// surface carries the map transform.
std::vector<CityMark> LayOutCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs);

// The cities' dots and labels on the frame surface, in the texts' colours,
// each where LayOutCityMarks puts it in the turned window: a mark that
// reaches past an edge of the unturned frame is drawn once more one frame
// width round, so that its two parts meet in the window.
void DrawCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs);
// The same for marks laid out already: the layout is in map units, so one
// serves every surface that carries the same map transform and font.
void DrawCityMarks(ui::DrawingSurface& surface, std::span<const CityMark> marks, const CityMarkInputs& inputs);

// What decides the pixels the marks draw, in the surface's device pixels:
// each mark's label (empty when it has no place) and where its dot and its
// label are anchored.
struct CityMarkAnchors {
    std::vector<std::string> labels;
    std::vector<ui::Point> anchors;
    friend bool operator==(const CityMarkAnchors&, const CityMarkAnchors&) = default;
};
CityMarkAnchors AnchorCityMarks(ui::DrawingSurface& surface, int seamX, const CityMarkInputs& inputs);
CityMarkAnchors AnchorCityMarks(ui::DrawingSurface& surface, std::span<const CityMark> marks);

} // namespace map
