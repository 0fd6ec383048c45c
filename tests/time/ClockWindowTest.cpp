// The clock window: its colours on colour and two-colour displays, the
// daylight-saving oval, where its two lines of text go, what it shows from
// one minute to the next, the mouse passing through it, and a paint that
// leaves the surface as it found it.
#include "ClockWindowFixture.h"
#include "MainWindowStandIn.h"
#include "time/ClockFace.h"
#include "time/TClockWindow.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using worldtime::ClockDisplay;
using worldtime::TClockWindow;

constexpr std::int16_t kTrueColour = 32767;

struct InkBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1; // exclusive
    int bottom = -1;
    bool Empty() const { return right < 0; }
    int CentreX2() const { return left + right; } // twice the centre, to stay in integers
};

// Text and the oval are white and the background and outline have no red,
// so any red at all is ink, antialiased edges included.
bool IsInk(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)) > 0; }

// The box around the pixels that are ink in `now` and were not in `before`
// (an empty image counts as no ink anywhere).
InkBox NewInk(const QImage& now, const QImage& before = QImage())
{
    InkBox box;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            if (!IsInk(now, x, y) || (!before.isNull() && IsInk(before, x, y)))
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

class ClockWindow : public ClockWindowFixture {
protected:
    void SetUp() override
    {
        ClockWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        display.NumColors = kTrueColour;
        display.NightMask = 65;
        display.DayLight = 0;
    }

    // Paints the clock now and gives a copy of what it shows.
    static QImage PaintedImage(TClockWindow& clockWindow)
    {
        clockWindow.InvalidateRect(false);
        clockWindow.UpdateWindow();
        return clockWindow.GetDC()->SelectedBitmap().Image().copy();
    }

    static ui::Colour Pixel(const QImage& image, int x, int y)
    {
        const QRgb rgb = image.pixel(x, y);
        return ui::RGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                       static_cast<std::uint8_t>(qBlue(rgb)));
    }

    static ui::Size Letter(TClockWindow& clockWindow) { return clockWindow.GetDC()->GetTextExtent("X"); }
};

TEST_F(ClockWindow, BackgroundFollowsTheDisplayAndNightSettingWithABlackOutline)
{
    struct Case {
        std::int16_t numColors;
        std::uint8_t nightMask;
        ui::Colour background;
        const char* why;
    };
    const Case cases[] = {
        {kTrueColour, 65, ui::RGB(0, 0, 65), "the default night setting on a true-colour display"},
        {256, 200, ui::RGB(0, 0, 200), "a palette display takes the setting as it is"},
        {3, 65, ui::RGB(0, 0, 65), "three colours is the fewest that count as colour"},
        {2, 65, ui::kBlack, "a two-colour display is black whatever the setting"},
        {2, 255, ui::kBlack, "even with the brightest setting"},
        {-1, 65, ui::kBlack, "a count the display could not give compares as two colours"},
    };
    TClockWindow* clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceNo);
    for (const Case& c : cases) {
        display.NumColors = c.numColors;
        display.NightMask = c.nightMask;
        const QImage image = PaintedImage(*clockWindow);
        EXPECT_EQ(Pixel(image, kClockWidth - 3, kClockHeight - 3), c.background) << c.why;
        EXPECT_EQ(Pixel(image, 2, kClockHeight - 2), c.background) << c.why;
        EXPECT_EQ(Pixel(image, 0, 0), ui::kBlack) << c.why << ": outline, top left";
        EXPECT_EQ(Pixel(image, kClockWidth - 1, kClockHeight - 1), ui::kBlack) << c.why << ": outline, bottom right";
        EXPECT_EQ(Pixel(image, kClockWidth / 2, kClockHeight - 1), ui::kBlack) << c.why << ": outline, bottom";
    }
}

TEST_F(ClockWindow, OvalShowsExactlyWhileTheCityIsOnDaylightSavingTime)
{
    struct Case {
        int dstChoice;
        int month;
        bool oval;
        const char* why;
    };
    const Case cases[] = {
        {worldtime::kDstChoiceYes, 1, true, "Yes shows it even in winter"},
        {worldtime::kDstChoiceNo, 7, false, "No hides it even in summer"},
        {worldtime::kDstChoiceDefault, 7, true, "Paris's own rule in July"},
        {worldtime::kDstChoiceDefault, 1, false, "Paris's own rule in January"},
    };
    TClockWindow* clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceDefault);
    const ui::Rect oval = worldtime::LayOutClockFace(clockWindow->GetClientRect(), Letter(*clockWindow)).Oval;
    ASSERT_FALSE(oval.IsEmpty());
    const int centreX = (oval.left + oval.right) / 2;
    const int centreY = (oval.top + oval.bottom) / 2;
    for (const Case& c : cases) {
        clockSlots[0].DSTChoice = c.dstChoice;
        clock.Set(ui::LocalDateTime{1993, c.month, 15, ui::WeekdayOf(1993, c.month, 15), 12, 0, 0, 0});
        const QImage image = PaintedImage(*clockWindow);
        EXPECT_EQ(Pixel(image, centreX, centreY), c.oval ? ui::kWhite : ui::RGB(0, 0, 65)) << c.why;
        EXPECT_EQ(Pixel(image, oval.right + 1, centreY), ui::RGB(0, 0, 65)) << c.why << ": right of the oval";
        EXPECT_EQ(Pixel(image, centreX, oval.bottom + 1), ui::RGB(0, 0, 65)) << c.why << ": below the oval";
    }
}

TEST_F(ClockWindow, OvalBoxIsCutToWholePixelsStepByStep)
{
    // A letter 11 by 19 in a 100-wide clock: right = trunc(100 - 4.4) = 95,
    // top = trunc(4.75) = 4, left = trunc(95 - 5.5) = 89, bottom = trunc(4 +
    // 5.073) = 9; cutting only at the end would give left 90 and bottom 9.
    const worldtime::ClockFaceGeometry geometry =
        worldtime::LayOutClockFace(ui::Rect{0, 0, 100, 40}, ui::Size{11, 19});
    EXPECT_EQ(geometry.Oval, (ui::Rect{89, 4, 95, 9}));
    EXPECT_EQ(geometry.TextX, 50);
    EXPECT_EQ(geometry.TimeY, 0);
    EXPECT_EQ(geometry.LabelY, 17); // trunc(17.1)
    // An odd width halves toward zero.
    EXPECT_EQ(worldtime::LayOutClockFace(ui::Rect{0, 0, 101, 40}, ui::Size{11, 19}).TextX, 50);
}

TEST_F(ClockWindow, DaylightSavingChoiceMovesTheTimeByAnHour)
{
    SetCity("Paris, France", worldtime::kDstChoiceNo);
    const worldtime::ClockFace standard = worldtime::ComputeClockFace(display, 0);
    EXPECT_EQ(standard.TimeText, "1:00 PM");
    EXPECT_EQ(standard.Label, "Paris");
    EXPECT_FALSE(standard.DaylightSaving);

    clockSlots[0].DSTChoice = worldtime::kDstChoiceYes;
    const worldtime::ClockFace summer = worldtime::ComputeClockFace(display, 0);
    EXPECT_EQ(summer.TimeText, "2:00 PM");
    EXPECT_TRUE(summer.DaylightSaving);
}

TEST_F(ClockWindow, TimeAndLabelAreCentredLinesOneBelowTheOther)
{
    TClockWindow* clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceNo);
    const ui::Size letter = Letter(*clockWindow);
    const int labelY = static_cast<int>(0.9 * letter.cy);

    clockSlots[0].Label.clear();
    const QImage timeOnly = PaintedImage(*clockWindow);
    const InkBox time = NewInk(timeOnly);
    ASSERT_FALSE(time.Empty());
    EXPECT_GE(time.top, 0);
    EXPECT_LE(time.bottom, letter.cy) << "the time line starts at the top";
    EXPECT_NEAR(time.CentreX2(), kClockWidth, 4) << "the time line is centred";

    clockSlots[0].Label = "Paris";
    const InkBox label = NewInk(PaintedImage(*clockWindow), timeOnly);
    ASSERT_FALSE(label.Empty());
    // Digits and capitals stand equally high, so the label's ink starts as
    // far below its line's top as the time's ink below the clock's top.
    EXPECT_NEAR(label.top - labelY, time.top, 1) << "the label line starts nine tenths of a letter down";
    EXPECT_LE(label.bottom, labelY + letter.cy);
    EXPECT_GT(label.top, time.top + letter.cy / 2) << "the label is a line below the time";
    EXPECT_NEAR(label.CentreX2(), kClockWidth, 4) << "the label line is centred";
}

TEST_F(ClockWindow, ShowsNoSecondsSoPaintsWithinAMinuteAgree)
{
    TClockWindow* clockWindow = MakeClock("Tokyo, Japan", worldtime::kDstChoiceDefault);
    clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 0, 5, 0});
    const QImage early = PaintedImage(*clockWindow);
    clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 0, 59, 99});
    const QImage late = PaintedImage(*clockWindow);
    EXPECT_TRUE(early == late) << "12:00:05 and 12:00:59 look the same";

    clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 1, 0, 0});
    EXPECT_FALSE(PaintedImage(*clockWindow) == late) << "the next minute shows";
}

// The tick repaints every clock four times a minute; a clock whose face is
// what its image already shows leaves the image alone, and every change of
// what it would show, or an erasing paint, draws it again.
TEST_F(ClockWindow, ARepaintDrawsOnlyWhenTheFaceOrItsImageChanged)
{
    TClockWindow* clockWindow = MakeClock("Tokyo, Japan", worldtime::kDstChoiceDefault);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool erase;
        bool drawn;
    };
    const Case cases[] = {
        {"the same minute", [this] { clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 0, 30, 0}); }, false, false},
        {"the next minute", [this] { clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 1, 0, 0}); }, false, true},
        {"another night setting", [this] { display.NightMask = 128; }, false, true},
        {"another label", [this] { clockSlots[0].Label = "Edo"; }, false, true},
        {"an erasing paint", [] {}, true, true},
    };
    for (const Case& c : cases) {
        clock.Set(ui::LocalDateTime{1993, 1, 15, 5, 12, 0, 5, 0});
        display.NightMask = 65;
        clockSlots[0].Label.clear();
        PaintedImage(*clockWindow);
        // A mark where the clock's background is, which only a drawing paint covers.
        clockWindow->GetDC()->FillRect(ui::Rect{3, 3, 5, 5}, ui::Brush{ui::RGB(255, 0, 255), false});
        c.change();
        clockWindow->InvalidateRect(c.erase);
        clockWindow->UpdateWindow();
        const bool marked = clockWindow->GetDC()->GetPixel(3, 3) == ui::RGB(255, 0, 255);
        EXPECT_EQ(marked, !c.drawn) << c.what;
    }
}

TEST_F(ClockWindow, LetsTheMouseThroughToTheMainWindow)
{
    TClockWindow* clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceNo);
    EXPECT_EQ(ui::SendMessage(clockWindow->HWindow, ui::WM_NCHITTEST, 0, 0), ui::HTTRANSPARENT);
    // Qt finds no child under a point of the clock, so the main window gets the click.
    EXPECT_EQ(main->HWindow->childAt(kClockWidth / 2, kClockHeight / 2), nullptr);
}

TEST_F(ClockWindow, PaintPutsThePreviousDrawingStateBack)
{
    TClockWindow* clockWindow = MakeClock("Paris, France", worldtime::kDstChoiceYes);
    ui::DrawingSurface dc(ui::Bitmap::Create(kClockWidth, kClockHeight));
    ui::Rect area = clockWindow->GetClientRect();
    clockWindow->Paint(dc, false, area);

    // The surface's own defaults: white brush, black pen, black text on an
    // opaque white background, aligned at its left and top.
    dc.Rectangle(100, 30, 120, 45);
    EXPECT_EQ(dc.GetPixel(110, 38), ui::kWhite) << "brush";
    EXPECT_EQ(dc.GetPixel(100, 38), ui::kBlack) << "pen";
    dc.TextOut(20, 30, "X");
    EXPECT_EQ(dc.GetPixel(21, 31), ui::kWhite) << "opaque background, left-aligned";
    EXPECT_EQ(dc.GetPixel(18, 31), ui::RGB(0, 0, 65)) << "the text is not centred on its point";
}

TEST_F(ClockWindow, MissingPiecesPaintAnEmptyClockRatherThanFail)
{
    struct Case {
        int slot;
        bool withDisplay;
        bool withClock;
        const char* why;
    };
    const Case cases[] = {
        {0, false, true, "no display at all"},
        {0, true, false, "a display without its clock"},
        {12, true, true, "a slot past the last"},
        {-1, true, true, "a negative slot"},
    };
    SetCity("Paris, France", worldtime::kDstChoiceYes);
    for (const Case& c : cases) {
        ClockDisplay partial = display;
        if (!c.withClock)
            partial.Clock = nullptr;
        auto* clockWindow = new TClockWindow(main.get(), c.slot, c.withDisplay ? &partial : nullptr, true);
        ASSERT_TRUE(clockWindow->Create());
        clockWindow->MoveWindow(0, 0, kClockWidth, kClockHeight, false);
        const QImage image = PaintedImage(*clockWindow);
        EXPECT_TRUE(NewInk(image).Empty()) << c.why << ": no text and no oval";
        EXPECT_EQ(Pixel(image, 0, 0), ui::kBlack) << c.why;
        const ui::Colour expected = c.withDisplay ? ui::RGB(0, 0, 65) : ui::kBlack;
        EXPECT_EQ(Pixel(image, kClockWidth / 2, kClockHeight / 2), expected) << c.why;
        clockWindow->CloseWindow();
    }
}

} // namespace
