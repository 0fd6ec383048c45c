// The real main window with three clocks, repainted as its 15-second timer
// makes it: the map frame, then each clock. TimerRepaintWithClocks sits next
// to TimerRepaint (the map alone) and FrameCopyBaseline; the soak drives
// 100,000 such repaints and reports how much the resident memory moved after
// the first 1,000.
//
// LiveTick is the whole tick of the shown window with twelve clocks, as the
// event loop runs it: the timer's message, the scheduled paint drawn into the
// window's part of the backing store, and Qt's paint and flush of what
// changed. MainWindowFirstPaint makes, shows and first paints the window, as
// the program's start does after Qt's own.
#include "DetachedWindows.h"
#include "ResidentMemory.h"

#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "resources/InstallResources.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kTimerSeconds = 15;
constexpr int kSoakRepaints = 100000;
constexpr int kSoakWarmUp = 1000;

constexpr const char* kThreeCities = "[Clocks]\nCity0=London, England\nCity1=Paris, France\nCity2=Tokyo, Japan\n";
constexpr const char* kTwelveCities =
    "[Clocks]\nCity0=Athens, Greece\nCity1=Bangkok, Thailand\nCity2=Beijing, China\nCity3=Berlin, Germany\n"
    "City4=Bombay, India\nCity5=Chicago, Illinois\nCity6=Frankfort, Germany\nCity7=Hong Kong\n"
    "City8=Honolulu, Hawaii\nCity9=Jerusalem, Israel\nCity10=Johannesburg, South Africa\nCity11=London, England\n";

void WriteSettings(const char* cities)
{
    QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
    QFile ini(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ini.write(cities);
        ini.write("[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\n[TimeZone]\nTimeZone=19\nDayLight=0\n");
    }
}

// Runs what the event loop has queued, paints included.
void RunEventLoop()
{
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A main window in a settings directory of its own, naming three cities
// (or twelve).
class MainWindowRig {
public:
    MainWindowRig(int width, int height, const char* cities = kThreeCities)
    {
        static const bool installed = (resources::InstallResources(), true);
        benchmark::DoNotOptimize(installed);
        setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
        WriteSettings(cities);
        app::LoadProgramNames();
        app::TimeZone = 19;
        app::DayLight = 0;
        app::SetProgramClock(&clock_);
        window_ = std::make_unique<app::TMapWindow>("Orla Vex");
        ok_ = window_->Create();
        if (!ok_)
            return;
        window_->ShowWindow(ui::SW_SHOWNORMAL);
        QCoreApplication::processEvents();
        const ui::Rect client = window_->GetClientRect();
        const ui::Rect frame = window_->GetWindowRect();
        window_->MoveWindow(frame.left, frame.top, width + frame.Width() - client.Width(),
                            height + frame.Height() - client.Height(), true);
        QCoreApplication::processEvents();
        Repaint(); // the first repaint after the resize rebuilds the base map
    }
    ~MainWindowRig()
    {
        window_.reset();
        DeleteDestroyedWindows();
        app::SetProgramClock(nullptr);
    }

    bool Ok() const { return ok_; }
    bool OnScreen() const { return window_->HWindow->DrawsOnScreen(); }

    void Tick()
    {
        NextMoment();
        ui::SendMessage(window_->HWindow, ui::WM_TIMER, 0, 0);
        RunEventLoop();
    }

    void Repaint()
    {
        NextMoment();
        ui::SendMessage(window_->HWindow, ui::WM_TIMER, 0, 0);
        window_->UpdateWindow();
        for (ui::TWindow* clock : window_->Clocks)
            if (clock)
                clock->UpdateWindow();
    }

private:
    void NextMoment()
    {
        moment_.second += kTimerSeconds;
        if (moment_.second >= 60) {
            moment_.second -= 60;
            moment_.minute = (moment_.minute + 1) % 60;
        }
        clock_.Set(moment_);
    }

    QTemporaryDir config_;
    ui::LocalDateTime moment_{2026, 6, 21, 0, 9, 0, 0, 0};
    ui::FixedClock clock_{moment_};
    std::unique_ptr<app::TMapWindow> window_;
    bool ok_ = false;
};

void TimerRepaintWithClocks(benchmark::State& state)
{
    MainWindowRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!rig.Ok()) {
        state.SkipWithError("the main window could not be made");
        return;
    }
    for (auto _ : state)
        rig.Repaint();
}

void LiveTick(benchmark::State& state)
{
    MainWindowRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kTwelveCities);
    RunEventLoop();
    if (!rig.Ok() || !rig.OnScreen()) {
        state.SkipWithError("the main window could not be made, or does not draw into its backing store");
        return;
    }
    for (auto _ : state)
        rig.Tick();
}

void MainWindowFirstPaint(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toUtf8().constData(), 1);
    WriteSettings(kTwelveCities);
    app::LoadProgramNames();
    ui::FixedClock clock{2026, 6, 21, 12, 0, 0};
    app::SetProgramClock(&clock);
    for (auto _ : state) {
        auto window = std::make_unique<app::TMapWindow>("Orla Vex");
        window->Attr.X = window->Attr.Y = 0;
        window->Attr.W = static_cast<int>(state.range(0));
        window->Attr.H = static_cast<int>(state.range(1));
        if (!window->Create()) {
            state.SkipWithError("the main window could not be made");
            break;
        }
        window->ShowWindow(ui::SW_SHOWNORMAL);
        while (!window->MapCache.BaseMapValid)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        window.reset();
        DeleteDestroyedWindows();
        state.ResumeTiming();
    }
    app::SetProgramClock(nullptr);
}

void TimerRepaintSoak(benchmark::State& state)
{
    MainWindowRig rig(800, 450);
    if (!rig.Ok()) {
        state.SkipWithError("the main window could not be made");
        return;
    }
    double afterWarmUp = 0;
    double atEnd = 0;
    for (auto _ : state) {
        for (int repaint = 1; repaint <= kSoakRepaints; ++repaint) {
            rig.Repaint();
            if (repaint % 100 == 0)
                QCoreApplication::processEvents();
            if (repaint == kSoakWarmUp)
                afterWarmUp = ResidentBytes();
        }
        atEnd = ResidentBytes();
    }
    ReportResidentGrowth(state, afterWarmUp, atEnd);
}

} // namespace

BENCHMARK(TimerRepaintWithClocks)
    ->Args({1280, 800})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTick)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(MainWindowFirstPaint)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(TimerRepaintSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
