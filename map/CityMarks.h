#pragma once

#include "map/MapView.h"
#include "time/ClockSlot.h"
#include "ui/draw/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace worldtime {
class CityTable;
}

namespace map {

// A clock's city as the map marks it: the clock's label at the city's place.
struct CityPlace {
    std::string label;
    double lon = 0.0; // degrees, east positive
    double lat = 0.0; // degrees, north positive
    friend bool operator==(const CityPlace&, const CityPlace&) = default;
};

// The cities of the clock slots that the table knows, in slot order; a city
// that two clocks show is marked once.
std::vector<CityPlace> ClockCityPlaces(const worldtime::CityTable& table,
                                       std::span<const worldtime::ClockSlot> slots);

// Where a city stands in the frame's unturned map units.
ui::Point CityMapPoint(const CityPlace& place);

// Whether the view's latitudes hold the city, so that the map shows its mark.
bool OnMap(const CityPlace& place, const MapView& view);

// A box in map units, y growing northwards: left <= x < right, bottom <= y < top.
struct MapBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    friend bool operator==(const MapBox&, const MapBox&) = default;
};

// Whether two boxes come closer than spaceX across or spaceY up and down.
bool TooClose(const MapBox& a, const MapBox& b, int spaceX, int spaceY);

// Turned coordinates are those of the window: the frame column seamX is the
// window's left edge, view.left, and the frame wraps round from its east
// edge to its west edge. The turned x of a frame x.
int TurnedX(int frameX, int seamX, const MapView& view);

// The sizes the placement keeps to, in map units of the frame.
struct CityMarkMetrics {
    int dotWidth = 0;  // the dot's box
    int dotHeight = 0;
    int gapX = 0;      // between a dot and the label beside it
    int gapY = 0;      // between a dot and the label above or below it
    int marginX = 0;   // kept free inside the map's edges
    int marginY = 0;
    int spaceX = 0;    // kept free between a label and any other label, dot or obstacle
    int spaceY = 0;
};

// Where a label goes, in the order they are tried.
enum class LabelSide { Right, Left, Above, Below };

// One city's mark, in turned coordinates. The dot stands at the city's
// place, moved inside the map when it would reach past an edge; the label
// has a side when a place beside, above or below the dot was free.
struct CityMark {
    std::string label;
    MapBox dot;
    std::optional<LabelSide> side;
    MapBox labelBox;
    // What takes a turned x to the frame's x: frame x = turned x + frameShift.
    int frameShift = 0;
};

// Places the marks of the cities on the map, in the given order: each dot at
// its city, each label (labelSizes[i] wide and high, for places[i]) to the
// right of its dot, else to its left, else above, else below, at the first
// of these that keeps inside the map's edges and clear of every label placed
// before it, of every dot and of the obstacles (in turned coordinates: the
// title, the date line's labels); a label with no such place is left out.
// Cities the view's latitudes do not hold get no mark.
std::vector<CityMark> PlaceCityMarks(std::span<const CityPlace> places, std::span<const ui::Size> labelSizes,
                                     int seamX, const MapView& view, const CityMarkMetrics& metrics,
                                     std::span<const MapBox> obstacles);

} // namespace map
