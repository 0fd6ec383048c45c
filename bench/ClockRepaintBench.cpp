// The clocks' share of the 15-second repaint: one clock window painting its
// time and label, and a soak of many repaints of a strip of three clocks
// that checks the paints hold on to no memory.
#include "DetachedWindows.h"
#include "ResidentMemory.h"

#include "resources/InstallResources.h"
#include "time/CityTable.h"
#include "time/ClockDisplay.h"
#include "time/TClockWindow.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kGreenwich = 19;
constexpr int kTimerSeconds = 15;
constexpr int kClockWidth = 110;
constexpr int kClockHeight = 44;
constexpr int kSoakPaints = 100000;
constexpr int kSoakWarmUp = 1000;

// A main window with clock windows for London, Paris and Tokyo side by side,
// reading a clock that the benchmark moves on.
class ClockStripRig {
public:
    ClockStripRig()
    {
        static const bool installed = (resources::InstallResources(), true);
        benchmark::DoNotOptimize(installed);

        main_ = std::make_unique<ui::TWindow>(nullptr, "main");
        main_->Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
        main_->Attr.X = main_->Attr.Y = 0;
        main_->Attr.W = 640;
        main_->Attr.H = 480;
        ok_ = main_->Create();

        const char* cities[] = {"London, England", "Paris, France", "Tokyo, Japan"};
        for (int i = 0; i < 3; ++i) {
            const std::string city = cities[i];
            slots_[static_cast<std::size_t>(i)].City = city;
            slots_[static_cast<std::size_t>(i)].Label = city.substr(0, city.find(','));
        }
        cityResource_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ok_ = ok_ && cityResource_;
        if (cityResource_)
            worldtime::RefreshClockSlots(worldtime::CityTable(cityResource_->Lock()), slots_);

        display_.NumColors = 32767;
        display_.Clock = &clock_;
        display_.TimeZone = kGreenwich;
        display_.Intl = &intl_;
        display_.Slots = &slots_;
        for (int i = 0; i < 3; ++i) {
            auto* clockWindow = new worldtime::TClockWindow(main_.get(), i, &display_, true);
            ok_ = ok_ && clockWindow->Create();
            clockWindow->MoveWindow(100 + i * kClockWidth, 480 - kClockHeight, kClockWidth, kClockHeight, false);
            clocks_[static_cast<std::size_t>(i)] = clockWindow;
        }
        QCoreApplication::processEvents();
    }

    ~ClockStripRig()
    {
        main_.reset();
        DeleteDestroyedWindows();
    }

    bool Ok() const { return ok_; }

    // Moves the clock on by one timer tick.
    void Tick()
    {
        moment_.second += kTimerSeconds;
        if (moment_.second >= 60) {
            moment_.second -= 60;
            if (++moment_.minute >= 60) {
                moment_.minute = 0;
                moment_.hour = (moment_.hour + 1) % 24;
            }
        }
        clock_.Set(moment_);
    }

    // Invalidates a clock without erasing, as the main window's paint does,
    // and runs its paint at once.
    void Paint(std::size_t index)
    {
        clocks_[index]->InvalidateRect(false);
        clocks_[index]->UpdateWindow();
    }

    std::size_t Count() const { return clocks_.size(); }

private:
    bool ok_ = false;
    std::unique_ptr<ui::TWindow> main_;
    std::array<worldtime::TClockWindow*, 3> clocks_{};
    worldtime::ClockSlotArray slots_;
    ui::ResourceHandle cityResource_;
    worldtime::IntlSettings intl_;
    ui::LocalDateTime moment_{1993, 6, 21, 1, 9, 0, 0, 0};
    ui::FixedClock clock_{moment_};
    worldtime::ClockDisplay display_;
};

void ClockRepaint(benchmark::State& state)
{
    ClockStripRig rig;
    if (!rig.Ok()) {
        state.SkipWithError("the clock windows could not be made");
        return;
    }
    for (auto _ : state) {
        rig.Tick();
        rig.Paint(1);
        benchmark::ClobberMemory();
    }
    QCoreApplication::processEvents();
}

// Repaints the three clocks round after round, letting the event loop show
// them after every round as the running program does, and reports the
// resident memory after the first thousand paints and after the last.
void ClockSoak(benchmark::State& state)
{
    ClockStripRig rig;
    if (!rig.Ok()) {
        state.SkipWithError("the clock windows could not be made");
        return;
    }
    double afterWarmUp = 0;
    double atEnd = 0;
    for (auto _ : state) {
        int paints = 0;
        while (paints < kSoakPaints) {
            rig.Tick();
            for (std::size_t i = 0; i < rig.Count() && paints < kSoakPaints; ++i, ++paints)
                rig.Paint(i);
            QCoreApplication::processEvents();
            if (afterWarmUp == 0 && paints >= kSoakWarmUp)
                afterWarmUp = ResidentBytes();
        }
        atEnd = ResidentBytes();
    }
    ReportResidentGrowth(state, afterWarmUp, atEnd);
    state.counters["paints"] = kSoakPaints;
}

} // namespace

BENCHMARK(ClockRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClockSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
