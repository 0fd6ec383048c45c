#include "map/CityMarks.h"

#include "map/MapUnits.h"
#include "time/CityTable.h"

#include <algorithm>
#include <cmath>

namespace map {

std::vector<CityPlace> ClockCityPlaces(const worldtime::CityTable& table,
                                       std::span<const worldtime::ClockSlot> slots)
{
    std::vector<CityPlace> places;
    std::vector<std::string> cities;
    for (const worldtime::ClockSlot& slot : slots) {
        if (std::find(cities.begin(), cities.end(), slot.City) != cities.end())
            continue;
        const std::optional<worldtime::CityRecord> record = table.FindCity(slot.City);
        if (!record)
            continue;
        cities.push_back(slot.City);
        places.push_back(CityPlace{slot.Label, record->Longitude, record->Latitude});
    }
    return places;
}

ui::Point CityMapPoint(const CityPlace& place)
{
    // Longitudes past 180° either way come back into the map; a place
    // that is no number stands at 0°, 0°.
    const double lon = std::isfinite(place.lon) ? std::remainder(place.lon, 360.0) : 0.0;
    const double lat = std::isfinite(place.lat) ? std::clamp(place.lat, -90.0, 90.0) : 0.0;
    return ui::Point{LonToMapX(lon), LatToMapY(lat)};
}

bool OnMap(const CityPlace& place, const MapView& view)
{
    if (!std::isfinite(place.lon) || !std::isfinite(place.lat))
        return false;
    const int y = CityMapPoint(place).y;
    return y >= view.bottom && y <= view.top;
}

bool TooClose(const MapBox& a, const MapBox& b, int spaceX, int spaceY)
{
    return a.left < b.right + spaceX && b.left < a.right + spaceX && a.bottom < b.top + spaceY &&
           b.bottom < a.top + spaceY;
}

int TurnedX(int frameX, int seamX, const MapView& view)
{
    const int width = view.right - view.left;
    if (width <= 0)
        return frameX;
    int offset = (frameX - seamX) % width;
    if (offset < 0)
        offset += width;
    return view.left + offset;
}

namespace {

// The map's area that marks keep to, in turned coordinates.
MapBox Inside(const MapView& view, const CityMarkMetrics& metrics)
{
    return MapBox{view.left + metrics.marginX, view.bottom + metrics.marginY, view.right - metrics.marginX,
                  view.top - metrics.marginY};
}

bool Within(const MapBox& box, const MapBox& area)
{
    return box.left >= area.left && box.right <= area.right && box.bottom >= area.bottom && box.top <= area.top;
}

// A dot's box centred on its place and moved inside the area, so that a
// city at the window's edge shows whole on the side where it stands.
MapBox DotBox(int x, int y, const CityMarkMetrics& metrics, const MapBox& area)
{
    int left = x - metrics.dotWidth / 2;
    int bottom = y - metrics.dotHeight / 2;
    left = std::clamp(left, area.left, std::max(area.left, area.right - metrics.dotWidth));
    bottom = std::clamp(bottom, area.bottom, std::max(area.bottom, area.top - metrics.dotHeight));
    return MapBox{left, bottom, left + metrics.dotWidth, bottom + metrics.dotHeight};
}

// The label's box on a side of its dot. Beside it the label is centred on
// the dot's height; above and below it, centred on its width, it stands
// clear of the row that the labels beside it take, so that a label above or
// below a dot never meets one beside it. Each is moved along inside the
// area where it would reach past an edge.
MapBox LabelBox(LabelSide side, const MapBox& dot, const ui::Size& size, const CityMarkMetrics& metrics,
                const MapBox& area)
{
    const int besideBottom = std::clamp((dot.bottom + dot.top) / 2 - size.cy / 2, area.bottom,
                                        std::max(area.bottom, area.top - size.cy));
    const int besideTop = besideBottom + size.cy;
    const int centredLeft = std::clamp((dot.left + dot.right) / 2 - size.cx / 2, area.left,
                                       std::max(area.left, area.right - size.cx));
    switch (side) {
    case LabelSide::Right:
        return MapBox{dot.right + metrics.gapX, besideBottom, dot.right + metrics.gapX + size.cx, besideTop};
    case LabelSide::Left:
        return MapBox{dot.left - metrics.gapX - size.cx, besideBottom, dot.left - metrics.gapX, besideTop};
    case LabelSide::Above: {
        const int bottom = std::max(besideTop + metrics.spaceY, dot.top + metrics.gapY);
        return MapBox{centredLeft, bottom, centredLeft + size.cx, bottom + size.cy};
    }
    case LabelSide::Below:
        break;
    }
    const int top = std::min(besideBottom - metrics.spaceY, dot.bottom - metrics.gapY);
    return MapBox{centredLeft, top - size.cy, centredLeft + size.cx, top};
}

} // namespace

std::vector<CityMark> PlaceCityMarks(std::span<const CityPlace> places, std::span<const ui::Size> labelSizes,
                                     int seamX, const MapView& view, const CityMarkMetrics& metrics,
                                     std::span<const MapBox> obstacles)
{
    const MapBox area = Inside(view, metrics);
    std::vector<CityMark> marks;
    // Every dot first, so that no label covers a city placed after it.
    for (std::size_t i = 0; i < places.size() && i < labelSizes.size(); ++i) {
        if (!OnMap(places[i], view))
            continue;
        const ui::Point at = CityMapPoint(places[i]);
        const int turnedX = TurnedX(at.x, seamX, view);
        CityMark mark;
        mark.label = places[i].label;
        mark.dot = DotBox(turnedX, at.y, metrics, area);
        mark.frameShift = at.x - turnedX;
        marks.push_back(std::move(mark));
    }
    std::vector<MapBox> taken(obstacles.begin(), obstacles.end());
    std::size_t next = 0;
    for (std::size_t i = 0; i < places.size() && i < labelSizes.size(); ++i) {
        if (!OnMap(places[i], view))
            continue;
        CityMark& mark = marks[next++];
        const ui::Size size = labelSizes[i];
        if (size.cx <= 0 || size.cy <= 0)
            continue;
        for (LabelSide side : {LabelSide::Right, LabelSide::Left, LabelSide::Above, LabelSide::Below}) {
            const MapBox box = LabelBox(side, mark.dot, size, metrics, area);
            const auto clear = [&](const MapBox& other) {
                return !TooClose(box, other, metrics.spaceX, metrics.spaceY);
            };
            if (!Within(box, area) || !std::all_of(taken.begin(), taken.end(), clear) ||
                !std::all_of(marks.begin(), marks.end(), [&](const CityMark& m) { return &m == &mark || clear(m.dot); }))
                continue;
            mark.side = side;
            mark.labelBox = box;
            taken.push_back(box);
            break;
        }
    }
    return marks;
}

} // namespace map
