// The real main window with three clocks, repainted as its 15-second timer
// makes it: the map frame, then each clock. TimerRepaintWithClocks sits next
// to TimerRepaint (the map alone) and FrameCopyBaseline; the soak drives
// 100,000 such repaints and reports how much the resident memory moved after
// the first 1,000.
#include "DetachedWindows.h"
#include "ResidentMemory.h"

#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "resources/InstallResources.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/window/Messages.h"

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

// A main window in a settings directory of its own, naming three cities.
class MainWindowRig {
public:
    MainWindowRig(int width, int height)
    {
        static const bool installed = (resources::InstallResources(), true);
        benchmark::DoNotOptimize(installed);
        setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
        QFile ini(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Clocks]\nCity0=London, England\nCity1=Paris, France\nCity2=Tokyo, Japan\n"
                      "[Display]\nDateline=1\nLat=1\nBorders=1\n[TimeZone]\nTimeZone=19\nDayLight=0\n");
        ini.close();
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

    void Repaint()
    {
        moment_.second += kTimerSeconds;
        if (moment_.second >= 60) {
            moment_.second -= 60;
            moment_.minute = (moment_.minute + 1) % 60;
        }
        clock_.Set(moment_);
        ui::SendMessage(window_->HWindow, ui::WM_TIMER, 0, 0);
        window_->UpdateWindow();
        for (ui::TWindow* clock : window_->Clocks)
            if (clock)
                clock->UpdateWindow();
    }

private:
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
BENCHMARK(TimerRepaintSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
