#pragma once

#include "app/SettingsFile.h"
#include "dialogs/ClockTransfer.h"
#include "dialogs/ColorTransfer.h"
#include "dialogs/MapOptTransfer.h"
#include "map/FramePaint.h"
#include "map/GeoData.h"
#include "map/MapLook.h"
#include "map/MapView.h"
#include "time/ClockDisplay.h"
#include "time/ClockLayout.h"
#include "time/ClockSlot.h"
#include "time/IntlSettings.h"
#include "time/TClockWindow.h"
#include "time/ZoneTransfer.h"
#include "ui/access/AccessibleRegion.h"
#include "ui/dialog/TransferData.h"
#include "ui/resource/Resource.h"
#include "ui/window/Menu.h"
#include "ui/window/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace app {

class TGrayWindow;

// The clock slots live for the whole run, one per clock position.
inline worldtime::ClockSlotArray ClockSlots;

// The program's only top-level window and the owner of all display state:
// the settings, the loaded resources, the off-screen bitmaps of the map,
// the clock windows and the band behind them, and the dialogs' transfer records.
class TMapWindow : public ui::TWindow {
public:
    explicit TMapWindow(const std::string& title);
    ~TMapWindow() override;

    DECLARE_RESPONSE_TABLE()

    void GetWindowClass(ui::WindowClass& windowClass) override;
    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& paintRect) override;

    // Message responses.
    void WMCreate(ui::TMessage& msg);
    void WMSize(ui::TMessage& msg);
    void WMMove(ui::TMessage& msg);
    void WMMenuSelect(ui::TMessage& msg);
    void WMTimer(ui::TMessage& msg);
    void WMTimeChange(ui::TMessage& msg);
    void WMWinIniChange(ui::TMessage& msg);
    void WMHelpRequest(ui::TMessage& msg);
    void HandleLowMemory(ui::TMessage& msg);
    void WMLButtonDblClk(ui::TMessage& msg);
    void WMNCLButtonDblClk(ui::TMessage& msg);
    void WMNCHitTest(ui::TMessage& msg);
    void WMClose(ui::TMessage& msg);

    // Command responses. Each dialog command's launcher lives in a file of
    // its own (app/<Name>Command.cpp).
    void CMFileExit(ui::TMessage& msg);
    void CMMapFeatures(ui::TMessage& msg);
    void CMColors(ui::TMessage& msg);
    void CMClocks(ui::TMessage& msg);
    void CMTimeZone(ui::TMessage& msg);
    void CMSetDateTime(ui::TMessage& msg);
    void CMHelpContents(ui::TMessage& msg);
    void CMHelpOnHelp(ui::TMessage& msg);
    void CMAbout(ui::TMessage& msg);

    void ApplyFrameAndMenu();
    // What a paint of the map draws from, as the window stands now; the
    // paint adds what concerns itself alone.
    map::FramePaintInputs FrameInputs();
    void PrepareFirstStart();
    void PlaceFirstWindow();
    static double MapProportion();
    void ClampToDesktop();
    // Opens and closes clock windows to match the slots, then lays the strip out.
    void UpdateClockWindows();
    // Sizes and places the clocks and the band along the bottom of the client area.
    void LayoutClocks();
    void InvalidateBaseMap();
    // Asks whether to check the date and time when the date-and-time tool
    // was started in this run, writes the exit settings, closes help, stops
    // the timer and releases the resources and bitmaps. Runs once, on
    // whichever way out comes first.
    void PrepareExit();
    // Starts the date-and-time tool; false (after telling the user) when it
    // could not be started.
    bool StartDateTimeTool();
    // The exit settings of PrepareExit, written from memory alone, for when
    // the display has gone; does nothing once the exit set has been written.
    void SaveExitSettingsWithoutDisplay();
    // What the exit writes, as the window stands now.
    ExitSettings CurrentExitSettings(bool maximized) const;
    // Halves the window (or restores it from maximised); true when it got smaller.
    bool ShrinkWindow();

    // Whether the strip of clocks shows: clocks on, features on, and a clock in use.
    bool StripShown() const;
    // The height of the first existing clock window, 0 when there is none or the strip is hidden.
    int ClockStripHeight() const;

    // Transfer records of the dialogs.
    worldtime::ZoneTransferRecord ZoneTransfer;
    using ColorTransferRecord = dialogs::ColorTransferRecord;
    ColorTransferRecord ColorTransfer;
    dialogs::ClockTransferRecord ClockTransfer;
    dialogs::MapOptTransferRecord MapOptTransfer{};

    map::MapLook Look; // the map's colours and display switches, as stored and as the dialogs set them
    std::array<worldtime::TClockWindow*, worldtime::kClockSlotCount> Clocks{};
    TGrayWindow* GrayWindow = nullptr;
    ui::ResourceHandle CityRes;
    std::int16_t NumColors = 0;
    int ClockCount = 0;
    ui::Rect ClientRect;
    map::GeoData Geo; // MapRes, BordersRes, LakeRes and DatelineRes
    ui::ResourceHandle SunRes;
    // BaseBitmap, BaseMapValid and the last SunLongitude and
    // SunDeclination. The drawing surfaces of a paint live only inside it.
    map::FramePaintCache MapCache;
    map::MapView MapView;
    std::uint32_t FramedStyle = 0;
    std::string MenuName;
    ui::Rect PlacementRect;
    ui::HMENU MenuBar = nullptr;
    ui::HMENU FileMenu = nullptr;
    ui::HMENU DisplayMenu = nullptr;
    ui::HMENU TimeMenu = nullptr;
    ui::HMENU HelpMenu = nullptr;
    bool TimeChanged = false;

    worldtime::IntlSettings Intl; // the regional settings, read at construction and on every change
    // What every clock window reads through its parent; refreshed before the clocks are laid out or painted.
    worldtime::ClockDisplay ClockView;

    // The clock windows' view of this window's state, as it stands now.
    void RefreshClockView();

    // Set before the window is made when it is shown at the size it is made
    // with: its first base map is then drawn while it is being shown.
    bool DrawBaseMapAhead = false;
    // Starts drawing the base map for the client area as it stands, on the
    // painters' threads; the next paint that rebuilds the base map takes it
    // when it still suits.
    void StartBaseMapAhead();

    // The map area as assistive technology sees it: named "World map" and
    // described, at every repaint, by what the frame shows.
    ui::AccessibleRegion MapRegion;

private:
    // The date-and-time prompt of the exit routine.
    void AskToCheckDateAndTime();
    // The settings written on every way out, in their order.
    void WriteExitSet();
    // Runs a step of the clock strip over this window's clocks, band, slots and switches.
    void WithClockStrip(void (*step)(const worldtime::ClockStrip&));

    std::vector<std::string> zoneNames_;
    dialogs::ClockChoiceTexts choiceTexts_; // "Default", "Yes", "No", "None", ","
    bool firstPaintDone_ = false; // a frame has reached the window
    bool exitPrepared_ = false;
    bool exitRunning_ = false; // PrepareExit is under way (its prompt may be up)
    bool maximized_ = false; // as the last WM_SIZE said, for an exit without the display
    bool exitWritten_ = false; // the exit set has been written (or the display went and it was saved then)
};

} // namespace app
