// What each timer tick and time change adds to the repaint while the
// computer's zone follows the system: a look at the settings file and, when
// it holds no zone, the system's zone at the clock's moment. Both cases sit
// next to TimerRepaintWithClocks, which they precede on every tick.
#include "app/ProgramGlobals.h"
#include "resources/InstallResources.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void FollowSystemZone(benchmark::State& state)
{
    static const bool installed = (resources::InstallResources(), true);
    benchmark::DoNotOptimize(installed);
    const QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toUtf8().constData(), 1);
    QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
    const bool stored = state.range(0) != 0;
    QFile ini(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(stored ? "[Clocks]\nCity0=London, England\n[TimeZone]\nTimeZone=19\nDayLight=0\n"
                         : "[Clocks]\nCity0=London, England\n");
    ini.close();
    app::LoadProgramNames();
    const ui::FixedClock clock(2026, 6, 21, 12, 0, 0);
    app::SetProgramClock(&clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(app::FollowSystemZone());
    app::SetProgramClock(nullptr);
    state.SetLabel(stored ? "zone stored" : "zone follows the system");
}

} // namespace

BENCHMARK(FollowSystemZone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
