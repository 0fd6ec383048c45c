// The main window's map: what a paint draws it from, the paint itself with
// the clocks that follow it, and the first base map drawn ahead of it.
#include "app/ProgramGlobals.h"
#include "app/TGrayWindow.h"
#include "app/TMapWindow.h"
#include "map/BaseMapAhead.h"
#include "map/MapDescription.h"
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "ui/draw/DrawingSurface.h"

#include <memory>

namespace app {

void TMapWindow::InvalidateBaseMap() { MapCache.BaseMapValid = false; }

map::FramePaintInputs TMapWindow::FrameInputs()
{
    RefreshClockView();
    ClientRect = GetClientRect();
    map::FramePaintInputs inputs;
    inputs.ClientSize = ui::Size{ClientRect.Width(), ClientRect.Height()};
    inputs.ClockStripHeight = ClockStripHeight();
    inputs.Look = Look;
    if (Look.ShowCities && !Look.NoFeatures) {
        const worldtime::CityTable cities(CityRes ? CityRes->Lock() : std::span<const std::uint8_t>{},
                                          worldtime::WorldCityData());
        inputs.Cities = map::ClockCityPlaces(cities, ClockSlots);
    }
    inputs.NumColors = NumColors;
    inputs.Geo = Geo;
    inputs.View = MapView;
    inputs.SunRes = SunRes;
    inputs.Clock = &ProgramClock();
    inputs.TimeZone = TimeZone;
    inputs.DayLight = DayLight;
    inputs.FollowsSystem = ZoneFollowsSystem;
    inputs.Intl = &Intl;
    inputs.LowMemoryKB = LowMemoryKB;
    return inputs;
}

void TMapWindow::Paint(ui::DrawingSurface& dc, bool, ui::Rect& paintRect)
{
    map::FramePaintInputs inputs = FrameInputs();
    if (paintRect != ClientRect)
        inputs.PaintArea = paintRect;
    // The start's first paint comes as the window first appears, before the
    // pointer could have been seen over it: a wait cursor then would only
    // put the reading of the cursor theme ahead of the first picture.
    if (!firstPaintDone_)
        inputs.ShowWaitCursor = nullptr;

    // The clocks follow every paint that did not fail, also one that had no
    // map area to draw (a client area no taller than the strip).
    const map::FramePaintOutcome outcome = map::PaintFrame(inputs, MapCache, dc);
    firstPaintDone_ = firstPaintDone_ || outcome.painted;
    if (outcome.painted) {
        MapRegion.SetRect(ui::Rect{0, 0, inputs.ClientSize.cx, map::MapHeightOf(inputs)});
        MapRegion.SetDescription(map::DescribeMap(inputs, outcome));
    }
    if (!outcome.failed) {
        bool clocksTold = false;
        for (worldtime::TClockWindow* clock : Clocks) {
            if (clock) {
                clock->InvalidateRect(false);
                clocksTold = true;
            }
        }
        if (clocksTold && GrayStripPending && GrayWindow) {
            GrayWindow->InvalidateRect(false);
            GrayStripPending = false;
        }
    }
    if (outcome.failed)
        ui::PostMessage(HWindow, ui::WM_LOWMEMORY, 0, 0);
}

void TMapWindow::StartBaseMapAhead()
{
    MapCache.Ahead = std::make_shared<map::BaseMapAhead>(FrameInputs(), CreateCompatibleSurface());
}

} // namespace app
