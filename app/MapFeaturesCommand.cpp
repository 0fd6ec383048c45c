// The Map Features command: the map's feature switches and the clocks'
// visibility. Nothing is written here; the switches are saved at exit.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "dialogs/TMapOptDlg.h"
#include "resources/DialogTemplates.h"
#include "ui/window/Messages.h"

#include <array>
#include <iterator>

namespace app {

namespace {

constexpr std::uint32_t kMapFeaturesTopic = 100;

// The display switches in the order of the dialog's record.
constexpr bool map::MapLook::*kSwitches[] = {
    &map::MapLook::NoFeatures,   &map::MapLook::ShowCities, &map::MapLook::ShowGrid,
    &map::MapLook::ShowBorders,  &map::MapLook::ShowDateline, &map::MapLook::ShowClocks,
    &map::MapLook::DatelineDate, &map::MapLook::DatelineDay, &map::MapLook::Twilight,
};
static_assert(std::size(kSwitches) == std::tuple_size_v<dialogs::MapOptTransferRecord>);

} // namespace

void TMapWindow::CMMapFeatures(ui::TMessage&)
{
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        MapOptTransfer[i] = Look.*kSwitches[i] ? 1 : 0;

    CurrentHelpContext = kMapFeaturesTopic;
    const int result = ui::ExecDialog(
        new dialogs::TMapOptDlg(this, resources::kMapOptDlg.name, &HelpFilePath, kMapFeaturesTopic, MapOptTransfer));
    if (result != ui::IDOK)
        return;

    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        Look.*kSwitches[i] = MapOptTransfer[i] != 0;

    // Both the style a clock keeps for making its window and its window's
    // own style carry the visibility; the layout then shows or hides it.
    const bool visible = Look.ShowClocks && !Look.NoFeatures;
    for (worldtime::TClockWindow* clock : Clocks) {
        if (!clock)
            continue;
        if (visible)
            clock->Attr.Style |= ui::WS_VISIBLE;
        else
            clock->Attr.Style &= ~ui::WS_VISIBLE;
        clock->SetStyle(clock->Attr.Style);
    }
    LayoutClocks();
    InvalidateBaseMap();
}

} // namespace app
