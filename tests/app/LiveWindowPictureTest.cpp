// The running main window against a render of the same moment: after a run
// of 15-second ticks, each drawn into the window's part of the backing store
// and sent to the screen only where it changed, what the window shows for its
// client area is pixel for pixel what an off-screen window of the same
// settings, size and moment draws whole; and every pixel a tick changed lies
// in the area Qt painted for it, which is the area it sends to the screen.
#include "MainWindowFixture.h"

#include "ui/system/SystemInfo.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/WindowCapture.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Twelve clocks, the grid, the borders and the date line, and the clocks'
// cities on the map when asked for.
std::string EveryFeatureSettings(bool marked)
{
    std::string text = std::string("[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\nCities=") +
                       (marked ? "1" : "0") + "\n[TimeZone]\nTimeZone=19\nDayLight=0\n[Clocks]\n";
    const char* cities[] = {"Athens, Greece",        "Bangkok, Thailand", "Beijing, China",    "Berlin, Germany",
                            "Bombay, India",         "Chicago, Illinois", "Frankfort, Germany", "Hong Kong",
                            "Honolulu, Hawaii",      "Jerusalem, Israel", "Johannesburg, South Africa", "London, England"};
    for (int slot = 0; slot < 12; ++slot)
        text += "City" + std::to_string(slot) + "=" + cities[slot] + "\n";
    return text;
}

void Settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void SizeClientArea(app::TMapWindow& window, int width, int height)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ui::Rect client = window.GetClientRect();
        if (client.Width() == width && client.Height() == height)
            return;
        const ui::Rect frame = window.GetWindowRect();
        window.MoveWindow(frame.left, frame.top, width + frame.Width() - client.Width(),
                          height + frame.Height() - client.Height(), false);
        Settle();
    }
}

std::unique_ptr<app::TMapWindow> MakeWindowOfClientSize(int width, int height)
{
    auto window = std::make_unique<app::TMapWindow>("Orla Vex");
    window->Attr.X = window->Attr.Y = 0;
    EXPECT_TRUE(window->Create());
    window->ShowWindow(ui::SW_SHOWNORMAL);
    SizeClientArea(*window, width, height);
    Settle();
    return window;
}

// What Qt has sent to the screen for the window's client area, clocks included.
QImage ShownClientArea(const app::TMapWindow& window)
{
    ui::NativeWindow& native = *window.HWindow;
    const QPoint origin = native.mapTo(native.Frame(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(native.Frame()->winId(), origin.x(), origin.y(), native.width(), native.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window's client area in its frame's backing store, in device pixels:
// what the screen is sent at any pixel ratio. (A grab of the screen of the
// test's platform is exact only at a ratio of 1.)
QImage StoredClientArea(const app::TMapWindow& window)
{
    ui::NativeWindow& native = *window.HWindow;
    QBackingStore* store = native.Frame()->backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto& buffer = *static_cast<const QImage*>(store->paintDevice());
    const double ratio = buffer.devicePixelRatio();
    const QPointF origin = QPointF(native.mapTo(native.Frame(), QPoint(0, 0))) * ratio;
    const QRect area(origin.toPoint(), QSize(static_cast<int>(std::ceil(native.width() * ratio - 1e-9)),
                                            static_cast<int>(std::ceil(native.height() * ratio - 1e-9))));
    return buffer.copy(area).convertToFormat(QImage::Format_RGB32);
}

// The areas Qt paints, and so sends to the screen, of one widget.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& widget) { widget.installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The map area's pixels that differ between two pictures and lie outside the area.
int ChangedOutside(const QImage& before, const QImage& after, int mapHeight, const QRegion& area)
{
    int outside = 0;
    for (int y = 0; y < mapHeight; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            if (a[x] != b[x] && !area.contains(QPoint(x, y)))
                ++outside;
    }
    return outside;
}

struct PictureCase {
    QSize size;
    bool cities = false;
};

class LiveWindowPictureTest : public MainWindowFixture, public ::testing::WithParamInterface<PictureCase> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ui::SetScreenSizeForTesting(ui::Size{4000, 2400});
        WriteSettings(EveryFeatureSettings(GetParam().cities));
    }
};

TEST_P(LiveWindowPictureTest, AfterTicksAcrossAMinuteTheScreenShowsWhatARenderOfTheMomentDraws)
{
    const QSize size = GetParam().size;
    const auto live = MakeWindowOfClientSize(size.width(), size.height());
    ASSERT_TRUE(live->HWindow->DrawsOnScreen()) << "the window composes in the backing store";
    ASSERT_GT(live->ClockStripHeight(), 0);

    // Ticks from 11:58:45 to 12:00:15: at these widths the turn moves a
    // column on some of them and only the night's edges creep on the others.
    // Each tick's changed pixels are in what Qt paints and sends to the screen.
    ui::LocalDateTime moment{};
    const int mapHeight = size.height() - live->ClockStripHeight();
    QImage shown = ShownClientArea(*live);
    for (int tick = 0; tick <= 6; ++tick) {
        const int seconds = 11 * 3600 + 58 * 60 + 45 + 15 * tick;
        moment = ui::FixedClock(2026, 6, 21, seconds / 3600, seconds / 60 % 60, seconds % 60).Now();
        clock_.Set(moment);
        PaintedArea painted(*live->HWindow);
        ui::SendMessage(live->HWindow, ui::WM_TIMER, 0, 0);
        Settle();
        const QImage before = shown;
        shown = ShownClientArea(*live);
        EXPECT_EQ(ChangedOutside(before, shown, mapHeight, painted.area), 0) << "tick " << tick;
    }

    // A render draws the window whole, or a band of rows at a time as the
    // render tool does; both give what the screen shows.
    ASSERT_EQ(shown.size(), size);
    for (const bool inBands : {false, true}) {
        if (inBands)
            ui::DrawWindowsOffScreenInBands();
        else
            ui::DrawWindowsOffScreen();
        const auto render = MakeWindowOfClientSize(size.width(), size.height());
        ui::NativeWindow::SetOffScreen(false);
        ui::NativeWindow::SetDrawnInBands(false);
        ASSERT_FALSE(render->HWindow->DrawsOnScreen());
        ASSERT_EQ(render->HWindow->DrawnInBands(), inBands);
        const QTemporaryDir folder;
        const std::string path = folder.filePath("render.png").toStdString();
        ASSERT_EQ(ui::SaveClientArea(*render, path), "");
        const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == drawn) << "the screen differs from a render " << (inBands ? "in bands" : "whole")
                                    << " of " << moment.hour << ":" << moment.minute << ":" << moment.second;
    }
}

// Run again at scales whose pixel ratio is not whole, where the window keeps
// an image of its own instead of drawing into the store: the first picture
// still reaches the screen, and it is a render's.
using LiveWindowAtAnyScaleTest = LiveWindowPictureTest;

TEST_P(LiveWindowAtAnyScaleTest, TheFirstPictureOnTheScreenIsWhatARenderDraws)
{
    const QSize size = GetParam().size;
    const auto live = MakeWindowOfClientSize(size.width(), size.height());
    const QImage shown = StoredClientArea(*live);

    ui::DrawWindowsOffScreen();
    const auto render = MakeWindowOfClientSize(size.width(), size.height());
    ui::NativeWindow::SetOffScreen(false);
    const QTemporaryDir folder;
    const std::string path = folder.filePath("render.png").toStdString();
    ASSERT_EQ(ui::SaveClientArea(*render, path), "");
    const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);

    // The map's whole device rows. (The clocks are child windows, which Qt
    // places on the store's device pixels by rounding of its own.)
    const double ratio = live->HWindow->devicePixelRatioF();
    const QRect map(0, 0, std::min(shown.width(), drawn.width()),
                    static_cast<int>((size.height() - live->ClockStripHeight()) * ratio));
    ASSERT_GT(map.width(), 0);
    ASSERT_LE(map.height(), std::min(shown.height(), drawn.height()));
    EXPECT_TRUE(shown.copy(map) == drawn.copy(map)) << "at a pixel ratio of " << ratio;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LiveWindowAtAnyScaleTest, ::testing::Values(PictureCase{QSize(977, 613), true}),
                         [](const auto&) { return std::string("977x613Cities"); });

INSTANTIATE_TEST_SUITE_P(Sizes, LiveWindowPictureTest,
                         ::testing::Values(PictureCase{QSize(1280, 800)}, PictureCase{QSize(3840, 2160)},
                                           PictureCase{QSize(1280, 800), true}, PictureCase{QSize(977, 613), true},
                                           PictureCase{QSize(3840, 2160), true}),
                         [](const auto& info) {
                             return std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height()) + (info.param.cities ? "Cities" : "");
                         });

} // namespace
