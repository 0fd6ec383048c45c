// The render tool's work after Qt's start: an off-screen main window with
// twelve clocks, the grid, the borders and the date line is made at a size,
// painted and saved as a PNG, either painted whole and then written, or
// painted a band of rows at a time as it is written (the tool's way).
// peak_rise_MB is how far the process's peak resident memory rose above
// what it held before the window was made: the frame, the base map and the
// writing's buffers.
#include "DetachedWindows.h"
#include "ResidentMemory.h"

#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "resources/InstallResources.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/WindowCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr const char* kSettings =
    "[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\n[TimeZone]\nTimeZone=19\nDayLight=0\n"
    "[Clocks]\nCity0=Athens, Greece\nCity1=Bangkok, Thailand\nCity2=Beijing, China\nCity3=Berlin, Germany\n"
    "City4=Bombay, India\nCity5=Chicago, Illinois\nCity6=Frankfort, Germany\nCity7=Hong Kong\n"
    "City8=Honolulu, Hawaii\nCity9=Jerusalem, Israel\nCity10=Johannesburg, South Africa\nCity11=London, England\n";

// The process's peak resident memory in bytes, and a fresh start for it.
double PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024.0;
    return 0;
}

void ResetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

void SettleEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Makes, paints and saves one window; false when it could not.
bool SaveOneWindow(int width, int height, bool inBands, const std::string& path)
{
    if (inBands)
        ui::DrawWindowsOffScreenInBands();
    else
        ui::DrawWindowsOffScreen();
    auto window = std::make_unique<app::TMapWindow>("Orla Vex");
    window->Attr.X = window->Attr.Y = 0;
    window->Attr.W = width;
    window->Attr.H = height;
    const bool made = window->Create();
    ui::NativeWindow::SetOffScreen(false);
    ui::NativeWindow::SetDrawnInBands(false);
    if (!made)
        return false;
    window->ShowWindow(ui::SW_SHOWNORMAL);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ui::Rect client = window->GetClientRect();
        if (client.Width() == width && client.Height() == height)
            break;
        const ui::Rect frame = window->GetWindowRect();
        window->MoveWindow(frame.left, frame.top, width + frame.Width() - client.Width(),
                           height + frame.Height() - client.Height(), false);
    }
    SettleEvents();
    const bool saved = ui::SaveClientArea(*window, path).empty();
    window.reset();
    DeleteDestroyedWindows();
    return saved;
}

void SaveWindowPicture(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toUtf8().constData(), 1);
    QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
    QFile ini(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ini.write(kSettings);
    ini.close();
    app::LoadProgramNames();
    app::TimeZone = 19;
    app::DayLight = 0;
    ui::FixedClock clock{2026, 6, 21, 12, 30, 0};
    app::SetProgramClock(&clock);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool inBands = state.range(2) != 0;
    const std::string path = config.filePath("picture.png").toStdString();

    double peakRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ResidentBytes();
        ResetPeakResident();
        state.ResumeTiming();
        if (!SaveOneWindow(width, height, inBands, path)) {
            state.SkipWithError("the window could not be made or saved");
            break;
        }
        state.PauseTiming();
        peakRise = std::max(peakRise, PeakResidentBytes() - before);
        state.ResumeTiming();
    }
    state.counters["peak_rise_MB"] = peakRise / (1024.0 * 1024.0);
    app::SetProgramClock(nullptr);
}

} // namespace

BENCHMARK(SaveWindowPicture)
    ->ArgNames({"width", "height", "bands"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Args({7680, 4320, 0})
    ->Args({7680, 4320, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
