#include "fuzz/FuzzSession.h"

#include "resources/InstallResources.h"
#include "ui/system/Platform.h"
#include "ui/system/ProgramInfo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fuzz {

namespace {

ui::Platform* g_platform = nullptr;

// Ends the window system's session at exit, as a program's main would, so
// that what it holds (the font database among it) is given back.
void EndPlatform()
{
    delete g_platform;
    g_platform = nullptr;
}

std::string& SettingsHome()
{
    static std::string home;
    return home;
}

void RemoveSettingsHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(SettingsHome(), ignored);
}

} // namespace

void StartFuzzSession()
{
    static bool started = false;
    if (started)
        return;
    started = true;

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Every settings write is synced to disk; in memory (where there is a
    // memory file system) a run takes a fraction of the time.
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0;
    std::string pattern = std::string(inMemory ? "/dev/shm" : "/tmp") + "/orlavex-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    SettingsHome() = pattern.c_str();
    std::atexit(RemoveSettingsHome);
    const std::string runtime = SettingsHome() + "/runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_CONFIG_HOME", SettingsHome().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::filesystem::create_directory(FuzzSettingsDirectory());

    // The session lives for the whole process: the fuzzer ends the process
    // with exit() from within a run, so it ends at exit.
    static int argc = 1;
    static char name[] = "orlavex-fuzz";
    static char* argv[] = {name, nullptr};
    static const ui::ProgramInfo program{"orlavex-fuzz", "0", "org.orlavex.OrlaVex", "Fuzzing session.", {}};
    g_platform = new ui::Platform(argc, argv, program);
    std::atexit(EndPlatform);
    resources::InstallResources();
}

void EndFuzzSession() { EndPlatform(); }

const std::string& FuzzSettingsDirectory()
{
    static const std::string directory = SettingsHome() + "/orlavex";
    return directory;
}

void WriteSettingsFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(FuzzSettingsDirectory() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out), "the harness could not write its settings file");
}

std::string ReadSettingsFile(const std::string& name)
{
    std::ifstream in(FuzzSettingsDirectory() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
