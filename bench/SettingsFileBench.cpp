// The settings file at its worst size: a 10 MB file of foreign lines with the
// program's keys in it. One start reads every key the program reads (the
// start-up flags and the main window's settings); one exit writes the exit
// set. Both cost one parse of the file, not one per key. And an ordinary
// file of twelve clocks, whose start reads the file once for the window's
// settings instead of once for each of their forty-odd keys.
#include "app/SettingsFile.h"
#include "resources/InstallResources.h"
#include "ui/profile/ProfileFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kFileBytes = 10 * 1024 * 1024;

// A private settings directory holding the large file, for the whole program run.
const std::string& LargeSettingsFile()
{
    static QTemporaryDir home;
    static const std::string name = [] {
        resources::InstallResources();
        setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
        std::string text = "[Status]\nLeft=10\nTop=10\nWidth=640\nHeight=480\n[Clocks]\nCity0=Rome, Italy\n";
        while (text.size() < kFileBytes)
            text += "line " + std::to_string(text.size()) + " kept by every write\n";
        const std::string path = ui::ProfilePath("OVEX.INI");
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return std::string("OVEX.INI");
    }();
    return name;
}

void SettingsStartReads10MB(benchmark::State& state)
{
    const std::string& name = LargeSettingsFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::ReadMaximized(name));
        benchmark::DoNotOptimize(ui::GetPrivateProfileInt("TimeZone", "DayLight", 0, name));
        benchmark::DoNotOptimize(ui::GetPrivateProfileInt("TimeZone", "TimeZone", 26, name));
        const app::StoredSettings stored = app::ReadStoredSettings(name);
        benchmark::DoNotOptimize(stored.placement);
    }
}
BENCHMARK(SettingsStartReads10MB)->Unit(benchmark::kMillisecond);

// A settings file as a user with twelve clocks has it, beside the large one.
const std::string& TwelveClocksFile()
{
    static const std::string name = [] {
        LargeSettingsFile();
        std::string text = "[Status]\nLeft=0\nTop=0\nWidth=1280\nHeight=800\nMaximized=0\n"
                           "[Display]\nClocks=1\nDateline=1\nLat=1\nBorders=1\n[TimeZone]\nTimeZone=19\nDayLight=0\n"
                           "[Clocks]\n";
        for (int i = 0; i < 12; ++i)
            text += "City" + std::to_string(i) + "=City number " + std::to_string(i) + ", Somewhere\n";
        if (FILE* file = std::fopen(ui::ProfilePath("CLOCKS.INI").c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return std::string("CLOCKS.INI");
    }();
    return name;
}

void SettingsWindowReadTwelveClocks(benchmark::State& state)
{
    const std::string& name = TwelveClocksFile();
    for (auto _ : state) {
        const app::StoredSettings stored = app::ReadStoredSettings(name);
        benchmark::DoNotOptimize(stored.placement);
    }
}
BENCHMARK(SettingsWindowReadTwelveClocks)->Unit(benchmark::kMicrosecond);

void SettingsExitWrite10MB(benchmark::State& state)
{
    const std::string& name = LargeSettingsFile();
    app::ExitSettings out;
    out.placement = ui::Rect{10, 10, 650, 490};
    out.clocks.cities.fill("None");
    int round = 0;
    for (auto _ : state) {
        out.placement.left = 10 + (round++ % 2); // a change every time, so the file is replaced
        benchmark::DoNotOptimize(app::WriteExitSettings(name, out));
    }
}
BENCHMARK(SettingsExitWrite10MB)->Unit(benchmark::kMillisecond);

} // namespace
