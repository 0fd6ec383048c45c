#pragma once

#include "map/CityMarks.h"
#include "map/FrameMemo.h"
#include "map/GeoData.h"
#include "map/MapLook.h"
#include "map/MapView.h"
#include "map/SunPosition.h"
#include "time/IntlSettings.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/Geometry.h"
#include "ui/draw/Selection.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Cursor.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class DrawingSurface;
class SystemClock;
}

namespace map {

class BaseMapAhead;

// Everything one frame of the map is drawn from. The main window owns these
// values and hands them over, unchanged, for one paint.
struct FramePaintInputs {
    // The client area, in logical pixels; the bitmaps cover all of it.
    ui::Size ClientSize;
    // Height of the clock strip along the bottom, 0 when it is not shown (no
    // clocks in use, clocks hidden, or "No Features"). The map fills the rest.
    int ClockStripHeight = 0;

    MapLook Look; // the colours and switches the frame is drawn with
    // The clocks' cities, marked on the map while Look.ShowCities is set and
    // Look.NoFeatures clear; the order is the order in which their labels
    // are given a place.
    std::vector<CityPlace> Cities;
    std::int16_t NumColors = 256; // colours of the display; 2 or fewer is monochrome

    GeoData Geo;
    MapView View;
    ui::ResourceHandle SunRes; // "SUNDATA_1"; null reads as a table without entries

    // The computer's clock, zone and daylight-saving flag. The paint reads the
    // clock once, and the whole frame shows that moment. Null reads as
    // midnight, 1 January 1970.
    const ui::SystemClock* Clock = nullptr;
    int TimeZone = 26;
    int DayLight = 0;
    // While set, universal time is the clock's own instant; TimeZone and
    // DayLight then only say what the system's zone is nearest to.
    bool FollowsSystem = false;
    const worldtime::IntlSettings* Intl = nullptr; // null uses the default settings

    // Free-memory floor in kilobytes, checked only when the base map is
    // rebuilt. A negative floor counts as none.
    int LowMemoryKB = 75;
    // The system's free memory in bytes; when empty, memory counts as plentiful.
    std::function<std::uint64_t()> FreeMemoryBytes = ui::GetFreeSpace;
    // Shows the wait cursor while the base map is rebuilt; the returned
    // selection puts the previous cursor back. When empty, no cursor changes.
    std::function<ui::Selection()> ShowWaitCursor = ui::ShowWaitCursor;
    // Composes the frame unturned and then turns it in place, the way a
    // paint takes anyway where the turn is not a whole number of logical
    // pixels, instead of drawing each side where it ends up. Both give the
    // same pixels; this one passes over the frame once more.
    bool TurnAfterComposing = false;
    // The part of the client area, in logical pixels, that this paint must
    // draw, when not all of it: the frame is then drawn whole there, with a
    // whole frame's pixels, and the window's image is left as it is outside
    // those rows, so that a picture can be drawn a band of rows at a time.
    // The paint after it draws the whole frame.
    std::optional<ui::Rect> PaintArea;
};

// The height of the map area: the client area above the clock strip.
inline int MapHeightOf(const FramePaintInputs& inputs)
{
    return inputs.ClientSize.cy - std::max(inputs.ClockStripHeight, 0);
}

// What outlives a paint, owned by the main window: the off-screen bitmap of
// the base map, whether it is up to date, where the last frame put the sun,
// and what it drew. (The frame is composed in the window's own image.)
struct FramePaintCache {
    ui::Bitmap BaseBitmap;
    bool BaseMapValid = false;
    // A base map being drawn ahead of the first paint, which takes it.
    std::shared_ptr<BaseMapAhead> Ahead;
    double SunLongitude = 0.0;
    double SunDeclination = 0.0;
    FrameMemo LastFrame;
};

struct FramePaintOutcome {
    // The bitmaps or the memory could not be had: nothing reached the window,
    // and the main window should post WM_LOWMEMORY to itself.
    bool failed = false;
    // A complete frame reached the window. Whenever the paint did not fail,
    // painted or not, the main window tells its clock windows (and, the first
    // time, the gray strip) to repaint: the clocks follow every refresh,
    // even one with no map area to draw.
    bool painted = false;
    // For a painted frame: the one reading of the clock it was drawn for and
    // where the sun stood then, so that what is said about the frame (its
    // accessible description) tells of the same moment without working it out again.
    ui::LocalDateTime moment{};
    SunPosition sun{};
};

// The map part of the main window's paint. Rebuilds the base bitmap when it
// is stale, computes the sun and the night for the clock's moment, composes
// the frame (base map, night shading, date line and labels, title) in the
// window's map area and turns it there about the polar axis, so that the sun
// stands in the middle and local midnight at both edges. Where the window's
// image still holds the cache's last frame, only what changed since is
// drawn again, with the same pixels as a whole frame, and the window's
// bitmap notes where (Bitmap::WrittenArea). The window's surface is left
// with the map transform in place. A map area with no pixels (a minimised
// window, or a clock strip as tall as the client area) is not painted and
// changes nothing.
FramePaintOutcome PaintFrame(const FramePaintInputs& inputs, FramePaintCache& cache,
                             ui::DrawingSurface& window);

} // namespace map
