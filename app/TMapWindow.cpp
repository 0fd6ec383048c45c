/*
 * Runs the main window from construction to exit, around state that the paint, the clock windows
 * and the dialogs share. The constructor loads the resources, applies the stored settings and
 * fills the dialogs' transfer records; WMCreate then builds the band, the clock windows, the timer
 * and the menu handles. Timer, time and regional-settings messages refresh the zone or the formats
 * and ask for a repaint or a new clock layout. Both ways of closing go through PrepareExit, which
 * must run while the window still exists. A separate path saves the same settings from memory when
 * the display has gone.
 */
#include "app/TMapWindow.h"

#include "app/DesktopPlacement.h"
#include "app/ProgramGlobals.h"
#include "app/TGrayWindow.h"
#include "dialogs/TBaseDialog.h"
#include "map/MapDescription.h"
#include "map/MapUnits.h"
#include "map/MapView.h"
#include "resources/CommandIds.h"
#include "time/CityTable.h"
#include "time/ClockLayout.h"
#include "time/TimeZoneTable.h"
#include "time/WorldCityData.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/help/HelpEngine.h"
#include "ui/resource/StringTable.h"
#include "ui/resource/Translation.h"
#include "ui/system/DisplayInfo.h"
#include "ui/system/ProgramStart.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/MessageBox.h"
#include "ui/window/WindowClass.h"

#include <algorithm>
#include <cstdlib>

namespace app {

namespace {

constexpr unsigned kTimerId = 0;
// Four ticks a minute, so a change of minute reaches the frame at most about 15 seconds late.
constexpr unsigned kTimerMilliseconds = 15000;
constexpr std::uint32_t kFramedStyle = 0x12CF0000; // overlapped window, clipping children, visible
constexpr int kNoTimersString = 154;
constexpr int kBufferForHelpName = 40;
constexpr ui::Colour kWindowBackground = ui::RGB(0, 0, 255);

// The date-and-time tool and its failure.
constexpr int kDateTimeToolString = 176;
constexpr int kCannotRunToolString = 150;
constexpr int kToolBuffer = 100;
constexpr int kToolMessageBuffer = 200; // the message, before the tools are put in

// The message that no date-and-time tool could be started: it names what
// was tried (the command the variable gives, or else the desktops' tools)
// and the variable that chooses another.
std::string NoDateTimeToolMessage()
{
    std::string tried;
    // A variable that is set but empty counts as unset. Otherwise the first word of each desktop
    // command is joined with commas: commands starting with "a" and "b" give "a, b".
    if (const char* variable = std::getenv("ORLAVEX_DATETIME_TOOL"); variable && *variable)
        tried = variable;
    else
        for (const std::vector<std::string>& panel : ui::DesktopDateTimePanels())
            tried += (tried.empty() ? "" : ", ") + panel.front();
    return ui::WithArgument(ui::LoadString(kCannotRunToolString, kToolMessageBuffer), tried);
}
constexpr unsigned kFirstStartedCode = 32; // WinExec's results below this are failures
constexpr std::uint32_t kTopicCheckTime = 204;

// Help topics picked by highlighting the menu's popups.
constexpr std::uint32_t kTopicMenuClosed = 400;
constexpr std::uint32_t kTopicFileMenu = 302;
constexpr std::uint32_t kTopicDisplayMenu = 303;
constexpr std::uint32_t kTopicTimeMenu = 301;
constexpr std::uint32_t kTopicHelpMenu = 300;

} // namespace

TMapWindow::TMapWindow(const std::string& title)
    : ui::TWindow(nullptr, title), MapRegion(*this, ui::AccessibleRole::Graphic, map::kMapAccessibleName)
{
    // Loaded before the slots are touched: the None text below marks an unused slot, and
    // InitClockTransfer needs the texts too.
    choiceTexts_ = dialogs::LoadClockChoiceTexts();
    zoneNames_ = worldtime::ZoneNames();
    TimeChanged = false;

    SunRes = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    CityRes = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
    Geo = map::LoadGeoData();

    FramedStyle = kFramedStyle;
    MenuName = resources::kMainMenuName;

    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        Clocks[i] = nullptr;
        ClockSlots[i].City = choiceTexts_.None;
        ClockSlots[i].DSTChoice = worldtime::kDstChoiceDefault;
    }

    const StoredSettings stored = ReadStoredSettings(SettingsFileName);
    PlacementRect = stored.placement;
    Attr.X = PlacementRect.left;
    Attr.Y = PlacementRect.top;
    Attr.W = PlacementRect.Width();
    Attr.H = PlacementRect.Height();
    Look = stored.look;

    // Needs PlacementRect from the stored settings and rewrites both it and Attr, so it has to run
    // before the window is created from Attr.
    ClampToDesktop();

    MapCache.BaseMapValid = false;

    // A slot is in use when its city differs from the None text. With four slots holding two
    // cities and two None texts, the count is 2; at 0 the strip stays hidden whatever the display
    // switches say.
    ClockCount = 0;
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        ClockSlots[i].City = stored.clocks.cities[i];
        if (ClockSlots[i].City != choiceTexts_.None)
            ++ClockCount;
        ClockSlots[i].Label = LabelOf(ClockSlots[i].City);
        ClockSlots[i].DSTChoice = stored.clocks.dstChoices[i];
    }
    // Comes after the stored settings have been applied, so that they cannot overwrite what the
    // first start sets up.
    if (FirstStart)
        PrepareFirstStart();

    MapView = map::MapView{};
    Intl = worldtime::ReadIntlSettings();

    dialogs::InitClockTransfer(ClockTransfer, choiceTexts_);
    MapOptTransfer.fill(0);
    ZoneTransfer.DaylightCheck = 0;
    ZoneTransfer.ZoneList = std::make_unique<ui::ListData>();
    for (const std::string& name : zoneNames_)
        ZoneTransfer.ZoneList->AddString(name);
    ColorTransfer = ColorTransferRecord{};
    ColorTransfer.Day.Low = ColorTransfer.Night.Low = 0;
    ColorTransfer.Day.High = ColorTransfer.Night.High = 255;
}

TMapWindow::~TMapWindow() = default;

const ui::ResponseTable& TMapWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TMapWindow, ui::TWindow>({
        {ui::Message(ui::WM_CREATE), &TMapWindow::WMCreate},
        {ui::Message(ui::WM_SIZE), &TMapWindow::WMSize},
        {ui::Message(ui::WM_MOVE), &TMapWindow::WMMove},
        {ui::Message(ui::WM_MENUSELECT), &TMapWindow::WMMenuSelect},
        {ui::Message(ui::WM_TIMER), &TMapWindow::WMTimer},
        {ui::Message(ui::WM_TIMECHANGE), &TMapWindow::WMTimeChange},
        {ui::Message(ui::WM_WININICHANGE), &TMapWindow::WMWinIniChange},
        {ui::Message(ui::WM_HELPREQUEST), &TMapWindow::WMHelpRequest},
        {ui::Message(ui::WM_LOWMEMORY), &TMapWindow::HandleLowMemory},
        {ui::Message(ui::WM_LBUTTONDBLCLK), &TMapWindow::WMLButtonDblClk},
        {ui::Message(ui::WM_NCLBUTTONDBLCLK), &TMapWindow::WMNCLButtonDblClk},
        {ui::Message(ui::WM_NCHITTEST), &TMapWindow::WMNCHitTest},
        {ui::Message(ui::WM_CLOSE), &TMapWindow::WMClose},
        {ui::Command(resources::CM_FILEEXIT), &TMapWindow::CMFileExit},
        {ui::Command(resources::CM_MAPFEATURES), &TMapWindow::CMMapFeatures},
        {ui::Command(resources::CM_COLORS), &TMapWindow::CMColors},
        {ui::Command(resources::CM_CLOCKS), &TMapWindow::CMClocks},
        {ui::Command(resources::CM_TIMEZONE), &TMapWindow::CMTimeZone},
        {ui::Command(resources::CM_SETDATETIME), &TMapWindow::CMSetDateTime},
        {ui::Command(resources::CM_HELPCONTENTS), &TMapWindow::CMHelpContents},
        {ui::Command(resources::CM_HELPONHELP), &TMapWindow::CMHelpOnHelp},
        {ui::Command(resources::CM_ABOUT), &TMapWindow::CMAbout},
    });
    return table;
}

void TMapWindow::GetWindowClass(ui::WindowClass& windowClass)
{
    ui::TWindow::GetWindowClass(windowClass);
    windowClass.IconName = resources::kIconName;
    windowClass.MenuName = MenuName;
    windowClass.Style |= ui::CS_DBLCLKS;
    windowClass.Background = kWindowBackground;
}

void TMapWindow::ClampToDesktop()
{
    // A stored size larger than the desktop would make a window that nobody
    // can see whole, and costs its bitmaps' memory at every repaint.
    const ui::Rect desktop = ui::GetDesktopWindowRect();
    // The size is limited first and the result is then clamped. The app:: prefix is needed because
    // this method hides the free function of the same name.
    PlacementRect = app::ClampToDesktop(LimitToDesktopSize(PlacementRect, desktop), desktop);
    Attr.X = PlacementRect.left;
    Attr.Y = PlacementRect.top;
    Attr.W = PlacementRect.Width();
    Attr.H = PlacementRect.Height();
}

void TMapWindow::WMCreate(ui::TMessage&)
{
    MainWindowHandle = HWindow;
    GrayWindow = new TGrayWindow(this, Look.ShowClocks && !Look.NoFeatures && ClockCount != 0);
    GrayWindow->Create();

    Clocks.fill(nullptr);
    // GrayWindow must exist by now, as WithClockStrip hands it to the layout step.
    UpdateClockWindows();

    NumColors = static_cast<std::int16_t>(ui::DisplayColourCount());
    // UpdateClockWindows has already refreshed ClockView, but while NumColors was still 0; this
    // second refresh passes on the real colour count.
    RefreshClockView();

    if (!SetTimer(kTimerId, kTimerMilliseconds)) {
        const std::string text = ui::LoadString(kNoTimersString, 120);
        ui::MessageBox(HWindow, text, AppName, ui::MB_ICONEXCLAMATION);
        // Posted rather than sent, so the rest of the creation finishes before the window handles
        // its own close.
        ui::PostMessage(HWindow, ui::WM_CLOSE, 0, 0);
    }
    ApplyFrameAndMenu();
    if (FirstStart)
        PlaceFirstWindow();
    // Comes last because the drawing ahead takes the client area as it stands; a first-start
    // placement or a new frame after it could leave a bitmap of the wrong size.
    if (DrawBaseMapAhead)
        StartBaseMapAhead();
}

void TMapWindow::ApplyFrameAndMenu()
{
    // SetStyle gets a whole new style and FramedStyle has no maximised bit, so the bit is carried
    // over from the present style; without it a maximised window would lose that state.
    std::uint32_t style = FramedStyle;
    if (GetStyle() & ui::WS_MAXIMIZE)
        style |= ui::WS_MAXIMIZE;
    Attr.Style = style;
    SetStyle(style);
    AssignMenu(MenuName);
    InvalidateRect(false);
    SetFocus();
    MenuBar = GetMenu();
    // The positions follow the order of the menu bar: file, display, time, help. WMMenuSelect
    // compares popups with these handles, so a reordered menu, or one assigned anew, needs them
    // fetched again.
    FileMenu = ui::GetSubMenu(MenuBar, 0);
    DisplayMenu = ui::GetSubMenu(MenuBar, 1);
    TimeMenu = ui::GetSubMenu(MenuBar, 2);
    HelpMenu = ui::GetSubMenu(MenuBar, 3);
}

bool TMapWindow::StripShown() const { return Look.ShowClocks && !Look.NoFeatures && ClockCount != 0; }

int TMapWindow::ClockStripHeight() const
{
    if (!StripShown())
        return 0;
    // The first clock window found stands for the whole strip; the heights of the others are not
    // compared.
    for (const worldtime::TClockWindow* clock : Clocks)
        if (clock)
            return clock->GetWindowRect().Height();
    return 0;
}

void TMapWindow::RefreshClockView()
{
    // The plain values are copies and go stale until the next refresh, while Clock, Intl and Slots
    // are pointers that show changes at once.
    ClockView.NumColors = NumColors;
    ClockView.NightMask = Look.NightMask;
    ClockView.Clock = &ProgramClock();
    ClockView.TimeZone = TimeZone;
    ClockView.DayLight = DayLight;
    ClockView.FollowsSystem = ZoneFollowsSystem;
    ClockView.Intl = &Intl;
    ClockView.Slots = &ClockSlots;
}

void TMapWindow::WithClockStrip(void (*step)(const worldtime::ClockStrip&))
{
    RefreshClockView();
    // Without CityRes, as after PrepareExit has released it, the table is built over an empty
    // span. It lives only until the step returns, so a step must not keep a reference to it.
    const worldtime::CityTable cities(CityRes ? CityRes->Lock() : std::span<const std::uint8_t>{},
                                      worldtime::WorldCityData());
    step({*this, GrayWindow, Clocks, ClockSlots, Look.ShowClocks, Look.NoFeatures, ClockCount, ClockView, cities});
}

void TMapWindow::UpdateClockWindows() { WithClockStrip(&worldtime::UpdateClockWindows); }

void TMapWindow::LayoutClocks() { WithClockStrip(&worldtime::LayoutClocks); }

void TMapWindow::WMSize(ui::TMessage& msg)
{
    const auto sizeType = static_cast<unsigned>(msg.WParam);
    maximized_ = sizeType == ui::SIZE_MAXIMIZED;
    // PlacementRect keeps the last normal rectangle. Storing the maximised or minimised one would
    // lose the size to go back to, and the exit settings are written from it.
    if (sizeType != ui::SIZE_MINIMIZED && sizeType != ui::SIZE_MAXIMIZED)
        PlacementRect = GetWindowRect();
    ui::TWindow::WMSize(msg);
    LayoutClocks();
    InvalidateBaseMap();
}

void TMapWindow::WMMove(ui::TMessage& msg)
{
    if (!IsZoomed() && !IsIconic())
        PlacementRect = GetWindowRect();
    ui::TWindow::WMMove(msg);
}

void TMapWindow::WMMenuSelect(ui::TMessage& msg)
{
    if (!ui::MenuSelectMenu(msg))
        CurrentHelpContext = kTopicMenuClosed;
    // The closed marker is ruled out before the popup bit is tested, so that closing a menu is
    // never taken for opening one. Plain items and unknown popups leave the topic as it was.
    if (ui::MenuSelectFlags(msg) != ui::kMenuClosedFlags && (ui::MenuSelectFlags(msg) & ui::MF_POPUP)) {
        const ui::HMENU popup = ui::MenuSelectPopup(msg);
        if (popup == FileMenu)
            CurrentHelpContext = kTopicFileMenu;
        else if (popup == DisplayMenu)
            CurrentHelpContext = kTopicDisplayMenu;
        else if (popup == TimeMenu)
            CurrentHelpContext = kTopicTimeMenu;
        else if (popup == HelpMenu)
            CurrentHelpContext = kTopicHelpMenu;
    }
}

// Both take the computer's zone from the system again first (while none is
// stored), so that the frame shows the time as the system now keeps it.
void TMapWindow::WMTimer(ui::TMessage&)
{
    FollowSystemZone();
    InvalidateRect(false);
}

void TMapWindow::WMTimeChange(ui::TMessage&)
{
    FollowSystemZone();
    InvalidateRect(false);
}

void TMapWindow::WMWinIniChange(ui::TMessage&)
{
    Intl = worldtime::ReadIntlSettings();
    LayoutClocks();
}

void TMapWindow::WMHelpRequest(ui::TMessage&)
{
    ui::WinHelp(HWindow, HelpFilePath, ui::HELP_CONTEXT, CurrentHelpContext);
}

// A maximised window is restored, any other is halved by integer division: 801 by 601 becomes 400
// by 300. The sizes are then measured again, and both must have shrunk. If a minimum size holds
// even one of them, the result is false and HandleLowMemory closes the window.
bool TMapWindow::ShrinkWindow()
{
    const ui::Rect before = GetWindowRect();
    const int w = before.Width();
    const int h = before.Height();
    if (IsZoomed())
        ui::SendMessage(HWindow, ui::WM_SYSCOMMAND, ui::SC_RESTORE, 0);
    else
        MoveWindow(before.left, before.top, w / 2, h / 2, true);
    const ui::Rect after = GetWindowRect();
    return after.Width() < w && after.Height() < h;
}

void TMapWindow::HandleLowMemory(ui::TMessage&)
{
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    if (ShrinkWindow())
        return;
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    ui::SendMessage(HWindow, ui::WM_CLOSE, 0, 0);
}

void TMapWindow::WMLButtonDblClk(ui::TMessage&) {}

// Nothing is handed to DefWndProc, so a double-click on the title bar does not get its default
// action from here.
void TMapWindow::WMNCLButtonDblClk(ui::TMessage&) {}

void TMapWindow::WMNCHitTest(ui::TMessage& msg) { DefWndProc(msg); }

void TMapWindow::WMClose(ui::TMessage& msg)
{
    // A second request to close while the exit routine waits for its prompt
    // is the same way out: the first one ends the program.
    if (exitRunning_)
        return;
    PrepareExit();
    DefWndProc(msg);
}

void TMapWindow::CMFileExit(ui::TMessage&)
{
    if (exitRunning_)
        return;
    // Runs before CloseWindow, since it still needs the window's handle, zoom state and timer. If
    // the close comes back as WM_CLOSE, exitPrepared_ makes the second call return at once.
    PrepareExit();
    CloseWindow();
}

void TMapWindow::CMHelpContents(ui::TMessage&)
{
    ui::WinHelp(HWindow, HelpFilePath, ui::HELP_INDEX, 0);
}

void TMapWindow::CMHelpOnHelp(ui::TMessage&)
{
    ui::WinHelp(HWindow, ui::LoadString(kHelpOnHelpString, kBufferForHelpName), ui::HELP_INDEX, 0);
}

void TMapWindow::PrepareExit()
{
    if (exitPrepared_)
        return;
    // Both flags are set before the prompt, whose message loop can bring in another close request.
    // exitPrepared_ stays set for good, while exitRunning_ holds off WMClose and CMFileExit only
    // until this routine ends.
    exitPrepared_ = true;
    exitRunning_ = true;

    if (TimeChanged && !ExitFromOutside)
        AskToCheckDateAndTime();
    WriteExitSet();
    ui::WinHelp(HWindow, HelpFilePath, ui::HELP_QUIT, 0);
    // The timer stops before the map data goes, so no later tick asks for a repaint that would
    // draw from it.
    KillTimer(kTimerId);

    Geo = map::GeoData{};
    SunRes.reset();
    CityRes.reset();
    MapCache.Ahead.reset();
    MapCache.BaseBitmap = ui::Bitmap{};
    exitRunning_ = false;
}

void TMapWindow::AskToCheckDateAndTime()
{
    CurrentHelpContext = kTopicCheckTime;
    const int answer = ui::ExecDialog(new dialogs::TBaseDialog(this, "CheckTimeDlg", &HelpFilePath, kTopicCheckTime));
    // Any other answer just lets the exit go on; the prompt cannot cancel it, and neither does a
    // tool that fails to start.
    if (answer == ui::IDOK)
        StartDateTimeTool();
}

void TMapWindow::WriteExitSet()
{
    // The flag is set but not tested here. If RequestExit has already saved the settings under an
    // open dialog, the close that follows writes them again with whatever has changed since.
    exitWritten_ = true;
    WriteExitSettings(SettingsFileName, CurrentExitSettings(IsZoomed()));
}

bool TMapWindow::StartDateTimeTool()
{
    const std::string command = ui::LoadString(kDateTimeToolString, kToolBuffer);
    // A result of 31 is a failure and 32 a success.
    if (ui::WinExec(command, ui::SW_SHOW) >= kFirstStartedCode)
        return true;
    ui::MessageBox(HWindow, NoDateTimeToolMessage(), AppName, ui::MB_ICONEXCLAMATION);
    return false;
}

ExitSettings TMapWindow::CurrentExitSettings(bool maximized) const
{
    ExitSettings out;
    // The normal rectangle is saved even for a maximised window, with that state in a field of its
    // own. Labels are left out because the constructor derives them from the cities.
    out.placement = PlacementRect;
    out.maximized = maximized;
    out.look = Look;
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        out.clocks.cities[i] = ClockSlots[i].City;
        out.clocks.dstChoices[i] = ClockSlots[i].DSTChoice;
    }
    return out;
}

void TMapWindow::SaveExitSettingsWithoutDisplay()
{
    // The exit routine may be waiting in its prompt when the display goes:
    // what counts is whether the settings were written, not whether it began.
    if (exitWritten_)
        return;
    exitWritten_ = true;
    // Takes the maximised state from the last WM_SIZE, because IsZoomed would have to ask a window
    // whose display may be gone.
    WriteExitSettings(SettingsFileName, CurrentExitSettings(maximized_));
}

} // namespace app
