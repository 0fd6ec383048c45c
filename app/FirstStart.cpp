// A first start, with no settings file at all: the window at half the
// primary screen's width and the map's proportions, centred, with one clock
// for the city of the system's zone.
#include "app/DesktopPlacement.h"
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "map/MapUnits.h"
#include "map/MapView.h"
#include "time/CityTable.h"
#include "time/FirstClockCity.h"
#include "time/WorldCityData.h"
#include "ui/system/SystemInfo.h"
#include "ui/system/SystemTimeZone.h"

#include <optional>
#include <span>
#include <string>

namespace app {

double TMapWindow::MapProportion()
{
    // The world view in degrees: its height over its width, as the map's
    // own plate carrée draws it.
    const double width = (map::kWorldView.right - map::kWorldView.left) / map::kMapXPerDegreeLon;
    const double height = (map::kWorldView.top - map::kWorldView.bottom) / map::kMapYPerDegreeLat;
    return height / width;
}

void TMapWindow::PrepareFirstStart()
{
    // One clock: the city of the system's zone.
    const worldtime::CityTable cities(CityRes ? CityRes->Lock() : std::span<const std::uint8_t>{},
                                      worldtime::WorldCityData());
    const std::int64_t instant = ui::InstantOf(ProgramClock().Now()).value_or(0);
    if (const std::optional<std::string> city = worldtime::CityForZone(cities, ui::SystemTimeZoneName(), instant)) {
        ClockSlots[0].City = *city;
        ClockSlots[0].Label = LabelOf(*city);
        ClockCount = 1;
    }
    // The frame, the menu and the clock strip are measured once the window
    // exists; until then the map's proportions alone place it.
    PlacementRect = FirstStartPlacement(ui::GetPrimaryScreenRect(), ui::Size{0, 0}, 0, MapProportion());
    Attr.X = PlacementRect.left;
    Attr.Y = PlacementRect.top;
    Attr.W = PlacementRect.Width();
    Attr.H = PlacementRect.Height();
}

void TMapWindow::PlaceFirstWindow()
{
    const ui::Rect window = GetWindowRect();
    const ui::Rect client = GetClientRect();
    const ui::Size frame{window.Width() - client.Width(), window.Height() - client.Height()};
    const ui::Rect placement =
        FirstStartPlacement(ui::GetPrimaryScreenRect(), frame, ClockStripHeight(), MapProportion());
    MoveWindow(placement.left, placement.top, placement.Width(), placement.Height(), true);
    PlacementRect = GetWindowRect();
}

} // namespace app
