// The clock strip: which clock windows exist for the slots, their sizes from
// the sample time text and the labels, the centring rule, the band beneath
// them, and what shows when the strip is switched off.
#include "MainWindowStandIn.h"
#include "time/CityTable.h"
#include "time/ClockFace.h"
#include "time/ClockLayout.h"
#include "time/TClockWindow.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using worldtime::ClockStrip;
using worldtime::TClockWindow;

constexpr int kClientWidth = MainStandIn::kClientWidth;
constexpr int kClientHeight = MainStandIn::kClientHeight;

// What a clock's size should be, measured the way a clock's own context
// measures: with the default font.
struct Extents {
    // Extent of a single "X". Its width and height scale the room left around the two lines of
    // text.
    ui::Size letter;
    ui::Size time;
    ui::Size label;
};

// Fixture in which a test edits the slots, switches or regional settings, hands them to the layout
// code through Strip(), and compares the resulting windows with sizes that Measure works out
// separately. Choose goes through UpdateClockWindows, which makes and closes windows as well as
// placing them; a test calls LayoutClocks directly when the set of windows should stay as it is.
class ClockLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<MainStandIn>();
        // A failed assertion here ends SetUp, and the test framework then skips the test body, so
        // no test runs on a half-made window.
        ASSERT_TRUE(main->Create());
        band = new ui::TWindow(main.get(), "OVGray");
        // The style is set before Create and leaves out WS_VISIBLE, so a band that is visible
        // later was shown by the layout.
        band->Attr.Style = ui::WS_CHILD | ui::WS_CLIPSIBLINGS;
        ASSERT_TRUE(band->Create());
        QCoreApplication::processEvents();
        ASSERT_EQ(main->GetClientRect(), (ui::Rect{0, 0, kClientWidth, kClientHeight}));

        cityResource = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(cityResource);
        // The handle stays in a member declared before cities. Members are destroyed in reverse
        // order, so the table goes before the resource it was built from.
        cities = std::make_unique<worldtime::CityTable>(cityResource->Lock());
        display.NumColors = 32767;
        // The display holds pointers to the fixture's own members, so a test that changes intl or
        // clockSlots needs no further wiring before the next layout.
        display.Clock = &clock;
        display.TimeZone = 19;
        display.Intl = &intl;
        display.Slots = &clockSlots;
    }

    // Builds the strip anew on each call, so it has the current switches and count. The layout
    // code writes back through it: clocks receives the windows, and a slot's city can be reset to
    // "None".
    ClockStrip Strip()
    {
        return ClockStrip{*main, band, clocks, clockSlots, showClocks, noFeatures, clockCount, display, *cities};
    }

    // Sets the cities of the slots ("None" for the rest) as the Clocks
    // dialog leaves them, counts the slots in use, and updates the windows.
    void Choose(const std::vector<std::pair<int, std::string>>& chosen)
    {
        // Every slot is cleared first, so a slot left out of the list loses its city: choosing
        // slots 0 and 1 and then only slot 1 empties slot 0.
        for (worldtime::ClockSlot& slot : clockSlots)
            slot.City = slot.Label = "None";
        for (const auto& [index, city] : chosen) {
            clockSlots[index].City = city;
            // "Paris, France" gives "Paris". "Hong Kong" has no comma, so find returns npos and
            // substr keeps the whole name.
            clockSlots[index].Label = city.substr(0, city.find(','));
        }
        // Counted before Strip() is built, because the strip carries this number. A city counts by
        // not being "None", whether or not the table knows it.
        clockCount = static_cast<int>(std::count_if(clockSlots.begin(), clockSlots.end(),
                                                    [](const auto& slot) { return slot.City != "None"; }));
        worldtime::UpdateClockWindows(Strip());
        QCoreApplication::processEvents();
    }

    void ResizeClient(int width, int height)
    {
        main->MoveWindow(0, 0, width, height, true);
        QCoreApplication::processEvents();
        // Tests derive positions from the client size, so the size asked for must be the one
        // obtained. A failure returns from this helper only; the calling test goes on.
        ASSERT_EQ(main->GetClientRect(), (ui::Rect{0, 0, width, height}));
        worldtime::LayoutClocks(Strip());
        QCoreApplication::processEvents();
    }

    Extents Measure(const std::string& label) const
    {
        // Measuring draws nothing, so a one-pixel bitmap is enough to get a context with the
        // default font.
        ui::DrawingSurface dc(ui::Bitmap::Create(1, 1));
        // With ":", "AM" and "PM" on a 12-hour clock the sample is "88:8888 " plus the wider
        // designator. If both are equally wide, the evening one is taken. A 24-hour clock adds
        // neither the space nor a designator.
        std::string time = "88" + intl.sTime + "8888";
        if (intl.iTime == 0)
            time += " " + (dc.GetTextExtent(intl.s1159).cx > dc.GetTextExtent(intl.s2359).cx ? intl.s1159
                                                                                            : intl.s2359);
        return Extents{dc.GetTextExtent("X"), dc.GetTextExtent(time), dc.GetTextExtent(label)};
    }
    int ExpectedWidth(const std::string& label) const
    {
        const Extents e = Measure(label);
        // The fraction is dropped once, after the sum: a widest line of 80 and a letter 11 wide
        // give 80 + 16.5 = 96.5, so 96.
        return static_cast<int>(std::max(e.time.cx, e.label.cx) + 1.5 * e.letter.cx);
    }
    int ExpectedHeight(const std::string& label) const
    {
        const Extents e = Measure(label);
        // Both lines count in full here, unlike the width, where only the wider one does. Two
        // lines of 19 and a letter 19 high give 38 + 4.75, cut to 42.
        return static_cast<int>(e.time.cy + e.label.cy + 0.25 * e.letter.cy);
    }

    // Where a child window really is, in its parent's client area.
    static ui::Rect Placed(const ui::TWindow& window)
    {
        // QRect::right() is the last pixel inside, one less than left plus width, so the exclusive
        // edges of ui::Rect are built from the width and height.
        const QRect g = window.HWindow->geometry();
        return ui::Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    // Looks through the main window's children instead of the clocks array, so a window that was
    // dropped from the array but not closed is still counted. The cast leaves out the band.
    int ClockWindowCount() const
    {
        return static_cast<int>(std::count_if(main->Children().begin(), main->Children().end(), [](auto* child) {
            return dynamic_cast<TClockWindow*>(child) != nullptr;
        }));
    }

    std::unique_ptr<MainStandIn> main;
    ui::TWindow* band = nullptr;
    // Indexed by slot, with null for a slot that has no window. Entries do not shift when another
    // slot is emptied.
    std::array<TClockWindow*, worldtime::kClockSlotCount> clocks{};
    worldtime::ClockSlotArray clockSlots;
    bool showClocks = true;
    bool noFeatures = false;
    // Nothing in the fixture keeps this in step with clockSlots except Choose; a test that writes
    // the slots directly must look after it too.
    int clockCount = 0;
    worldtime::IntlSettings intl;
    ui::FixedClock clock{1993, 7, 1, 12, 0, 0};
    worldtime::ClockDisplay display;
    ui::ResourceHandle cityResource;
    std::unique_ptr<worldtime::CityTable> cities;
};

TEST_F(ClockLayout, OneClockIsCentredOnTheBottomEdgeOverAFullWidthBand)
{
    Choose({{0, "Paris, France"}});
    ASSERT_NE(clocks[0], nullptr);
    const int w = ExpectedWidth("Paris");
    const int h = ExpectedHeight("Paris");
    // The right edge is the left edge plus the width, so an odd pixel falls to the right: a
    // 97-wide clock in a 640-wide client runs from 271 to 368, leaving 272.
    const ui::Rect expected{(kClientWidth - w) / 2, kClientHeight - h, (kClientWidth - w) / 2 + w, kClientHeight};
    EXPECT_EQ(Placed(*clocks[0]), expected);
    EXPECT_TRUE(clocks[0]->IsWindowVisible());
    EXPECT_EQ(clocks[0]->Title, "OVClock");
    EXPECT_EQ(clocks[0]->GetClassName(), "OWLWindow31") << "the clocks share the main window's class";

    EXPECT_EQ(Placed(*band), (ui::Rect{0, kClientHeight - h, kClientWidth, kClientHeight}));
    EXPECT_TRUE(band->IsWindowVisible());
    EXPECT_TRUE(main->GetStyle() & ui::WS_CLIPCHILDREN);
    // The clock lies above the band: what the main window shows there is
    // the clock's background, not the band's.
    const QImage shown = main->HWindow->grab().toImage();
    // Three pixels in from the corner clears the clock's black outline. The fixture does not set
    // the night mask, so the blue of 65 is the display's default.
    EXPECT_EQ(shown.pixel(expected.right - 3, kClientHeight - 3), qRgb(0, 0, 65));
}

TEST_F(ClockLayout, MainWindowAndBandRepaintWithoutErasing)
{
    Choose({{0, "Paris, France"}});
    // Reset after Choose, so that only the paint caused by the next layout is counted.
    main->paints = 0;
    worldtime::LayoutClocks(Strip());
    QCoreApplication::processEvents();
    EXPECT_EQ(main->paints, 1);
    EXPECT_FALSE(main->erased);
}

TEST_F(ClockLayout, ClocksSitSideBySideInSlotOrderWithTheSameHeight)
{
    // The slots are given out of order on purpose: the row must follow the slot numbers 2, 4, 7,
    // not the order of choosing.
    Choose({{7, "Tokyo, Japan"}, {2, "London, England"}, {4, "Johannesburg, South Africa"}});
    const int total = ExpectedWidth("London") + ExpectedWidth("Johannesburg") + ExpectedWidth("Tokyo");
    // Left edge expected for the next clock. It advances by each placed width, so a gap or an
    // overlap shows up at the following clock.
    int x = (kClientWidth - total) / 2;
    for (const auto& [slot, label] : std::vector<std::pair<int, std::string>>{
             {2, "London"}, {4, "Johannesburg"}, {7, "Tokyo"}}) {
        ASSERT_NE(clocks[slot], nullptr) << label;
        const ui::Rect placed = Placed(*clocks[slot]);
        EXPECT_EQ(placed.left, x) << label;
        EXPECT_EQ(placed.Width(), ExpectedWidth(label)) << label;
        EXPECT_EQ(placed.Height(), ExpectedHeight(label)) << label;
        EXPECT_EQ(placed.bottom, kClientHeight) << label;
        x += placed.Width();
    }
    EXPECT_EQ(ClockWindowCount(), 3);
}

TEST_F(ClockLayout, RowIsCentredOnlyWhenItLeavesAMarginOfThirtyTwo)
{
    // Twelve clocks on a 24-hour clock with the shortest labels.
    intl.iTime = 1;
    const char* names[] = {"Rome, Italy", "Bombay, India", "Paris, France", "Tokyo, Japan",
                           "Madrid, Spain", "Athens, Greece", "Berlin, Germany", "Moscow, Russia",
                           "Warsaw, Poland", "Zurich, Switzerland", "Prague, Czech Republic", "Hong Kong"};
    std::vector<std::pair<int, std::string>> chosen;
    for (int i = 0; i < 12; ++i)
        chosen.push_back({i, names[i]});
    Choose(chosen);
    // Summed from the windows themselves, since each label may give another width. Resizing the
    // client does not change these widths, so one total serves all the cases.
    int total = 0;
    for (const TClockWindow* clockWindow : clocks)
        total += Placed(*clockWindow).Width();

    struct Case {
        int spare; // client width minus the row's width
        int firstX;
        const char* why;
    };
    // The margin is half the spare width in whole pixels, and only then compared with 32: 63 / 2
    // is 31, so the row starts at 0, while 64 / 2 is 32 and is used as the left edge. A spare of
    // -40 gives -20, which also falls below 32.
    const Case cases[] = {
        {62, 0, "a margin of 31 starts at the left edge"},
        {63, 0, "31 and a half is still 31"},
        {64, 32, "a margin of exactly 32 is centred"},
        {66, 33, "and so is a wider one"},
        {-40, 0, "a row wider than the window starts at the left and is cut at the right"},
    };
    for (const Case& c : cases) {
        ResizeClient(total + c.spare, 300);
        EXPECT_EQ(Placed(*clocks[0]).left, c.firstX) << c.why;
        EXPECT_EQ(Placed(*clocks[11]).right, c.firstX + total) << c.why << ": the clocks are contiguous";
        EXPECT_EQ(Placed(*band).Width(), total + c.spare) << c.why;
    }
}

TEST_F(ClockLayout, NoBandWithoutClocksOrFeatures)
{
    struct Case {
        bool showClocks;
        bool noFeatures;
        bool anyCity;
        const char* why;
    };
    const Case cases[] = {
        {true, false, false, "all twelve slots are None"},
        {true, true, true, "No Features hides the clocks whatever Clocks says"},
        {false, false, true, "the clocks are switched off"},
    };
    for (const Case& c : cases) {
        // Each case starts from a strip that is showing, so the checks at the end prove that it
        // was switched off and not merely never shown.
        showClocks = true;
        noFeatures = false;
        Choose({{0, "Paris, France"}});
        ASSERT_TRUE(band->IsWindowVisible()) << c.why << ": the strip shows first";

        showClocks = c.showClocks;
        noFeatures = c.noFeatures;
        Choose(c.anyCity ? std::vector<std::pair<int, std::string>>{{0, "Paris, France"}}
                         : std::vector<std::pair<int, std::string>>{});
        EXPECT_FALSE(band->IsWindowVisible()) << c.why;
        EXPECT_FALSE(main->GetStyle() & ui::WS_CLIPCHILDREN) << c.why;
    }
}

TEST_F(ClockLayout, SwitchingTheClocksBackOnShowsThemAtTheSamePlace)
{
    Choose({{0, "Paris, France"}});
    const ui::Rect before = Placed(*clocks[0]);
    noFeatures = true;
    // This layout takes the band away. The clock is hidden by a separate call, so its return
    // further down must come from the second layout.
    worldtime::LayoutClocks(Strip());
    // The Map Features dialog hides the clocks themselves.
    clocks[0]->ShowWindow(ui::SW_HIDE);
    EXPECT_FALSE(band->IsWindowVisible());

    noFeatures = false;
    worldtime::LayoutClocks(Strip());
    EXPECT_TRUE(clocks[0]->IsWindowVisible()) << "placing the clock shows it";
    EXPECT_TRUE(band->IsWindowVisible());
    EXPECT_EQ(Placed(*clocks[0]), before);
}

TEST_F(ClockLayout, ClockMadeWhileHiddenStaysHiddenUntilTheStripShows)
{
    noFeatures = true;
    // The window is made although the strip is off; only showing it waits for a layout with the
    // features back on.
    Choose({{3, "Tokyo, Japan"}});
    ASSERT_NE(clocks[3], nullptr);
    EXPECT_FALSE(clocks[3]->IsWindowVisible());
    noFeatures = false;
    worldtime::LayoutClocks(Strip());
    EXPECT_TRUE(clocks[3]->IsWindowVisible());
    EXPECT_EQ(Placed(*clocks[3]).Width(), ExpectedWidth("Tokyo"));
}

TEST_F(ClockLayout, ChangedCityKeepsItsWindowAndTakesTheNewWidth)
{
    Choose({{0, "Paris, France"}});
    // Both the object and its native handle are kept for comparison, since a window recreated
    // inside the same object would pass the first check alone.
    TClockWindow* const paris = clocks[0];
    const ui::HWND handle = paris->HWindow;
    Choose({{0, "Johannesburg, South Africa"}});
    EXPECT_EQ(clocks[0], paris);
    EXPECT_EQ(clocks[0]->HWindow, handle);
    const int w = ExpectedWidth("Johannesburg");
    ASSERT_NE(w, ExpectedWidth("Paris")) << "the two labels must differ in width for the test to tell";
    EXPECT_EQ(Placed(*clocks[0]), (ui::Rect{(kClientWidth - w) / 2, kClientHeight - ExpectedHeight("Johannesburg"),
                                            (kClientWidth - w) / 2 + w, kClientHeight}));
    // The face reads its label from the slot through the display, so the window need not be told
    // of the new city.
    EXPECT_EQ(worldtime::ComputeClockFace(display, 0).Label, "Johannesburg");

    Choose({{0, "Tokyo, Japan"}});
    EXPECT_EQ(clocks[0], paris);
    EXPECT_EQ(Placed(*clocks[0]).Width(), ExpectedWidth("Tokyo"));
    EXPECT_EQ(ClockWindowCount(), 1);
}

TEST_F(ClockLayout, SlotBackToNoneClosesItsWindowAndTheRestMoveUp)
{
    Choose({{0, "Paris, France"}, {1, "Tokyo, Japan"}});
    Choose({{1, "Tokyo, Japan"}});
    EXPECT_EQ(clocks[0], nullptr);
    EXPECT_EQ(ClockWindowCount(), 1) << "the closed clock's object is gone from the main window";
    const int w = ExpectedWidth("Tokyo");
    // Tokyo stays in slot 1 but is centred as if alone: an empty slot takes no room in the row.
    EXPECT_EQ(Placed(*clocks[1]).left, (kClientWidth - w) / 2);
}

TEST_F(ClockLayout, CityTheTableLacksBecomesNoneAndLosesItsWindow)
{
    Choose({{0, "Paris, France"}, {5, "Tokyo, Japan"}});
    ASSERT_NE(clocks[0], nullptr);
    const ui::Rect bandBefore = Placed(*band);

    // A settings file names a city that is not in the table.
    clockSlots[0].City = "Atlantis, Ocean";
    worldtime::UpdateClockWindows(Strip());
    EXPECT_EQ(clockSlots[0].City, "None");
    EXPECT_EQ(clocks[0], nullptr);
    EXPECT_EQ(ClockWindowCount(), 1);
    EXPECT_EQ(Placed(*band), bandBefore) << "the band keeps the height of the clocks";
}

TEST_F(ClockLayout, OnlyUnknownCitiesLeaveAnEmptyBandAfterStartUp)
{
    // The count says two clocks, but neither city is in the table: the band
    // keeps the height it was made with, 0, so nothing shows.
    clockSlots[0].City = "Atlantis, Ocean";
    clockSlots[1].City = "El Dorado";
    // Set by hand because Choose is not used here. A count above zero is what lets the layout
    // place the band at full width even though no clock gets made.
    clockCount = 2;
    worldtime::UpdateClockWindows(Strip());
    QCoreApplication::processEvents();
    EXPECT_EQ(ClockWindowCount(), 0);
    EXPECT_EQ(Placed(*band).Height(), 0);
    EXPECT_EQ(Placed(*band).Width(), kClientWidth);
}

TEST_F(ClockLayout, TwentyFourHourClockNarrowsEveryClock)
{
    // Short labels matter: the time text has to be the wider line, or dropping the designator
    // would leave the width unchanged.
    Choose({{0, "Rome, Italy"}, {1, "Tokyo, Japan"}, {2, "Hong Kong"}});
    std::array<int, 3> twelveHour{};
    for (int i = 0; i < 3; ++i)
        twelveHour[i] = Placed(*clocks[i]).Width();

    intl.iTime = 1;
    // A layout alone is enough, as it measures the sample text again and resizes the existing
    // windows.
    worldtime::LayoutClocks(Strip());
    for (int i = 0; i < 3; ++i) {
        const std::string label = clockSlots[i].Label;
        EXPECT_LT(Placed(*clocks[i]).Width(), twelveHour[i]) << label;
        EXPECT_EQ(Placed(*clocks[i]).Width(), ExpectedWidth(label)) << label;
    }
}

TEST_F(ClockLayout, SampleTimeTakesTheStrictlyWiderDesignatorAndTheSeparator)
{
    struct Case {
        std::string separator;
        std::string morning;
        std::string evening;
        const char* why;
    };
    // Each designator is the wider one in turn, so code that took the same one every time would
    // fail one of the two cases.
    const Case cases[] = {
        {":", "AM", "PM", "the usual designators"},
        {":", "vorm.", "PM", "a wider morning designator is measured"},
        {":", "AM", "nachm.", "a wider evening designator is measured"},
        {"h", "AM", "PM", "the regional separator is part of the sample"},
    };
    // A short label again, so that the sample time decides the width and a change of separator or
    // designator can be seen.
    Choose({{0, "Rome, Italy"}});
    for (const Case& c : cases) {
        intl.sTime = c.separator;
        intl.s1159 = c.morning;
        intl.s2359 = c.evening;
        worldtime::LayoutClocks(Strip());
        EXPECT_EQ(Placed(*clocks[0]).Width(), ExpectedWidth("Rome")) << c.why;
    }
}

} // namespace
