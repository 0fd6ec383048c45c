// orlavex-render: draws the real main window offscreen, at a given size,
// moment and settings, and saves its client area as a picture.
#include "RenderOptions.h"

#include "app/ProgramGlobals.h"
#include "app/StartupChecks.h"
#include "app/TMapWindow.h"
#include "map/Seam.h"
#include "resources/InstallResources.h"
#include "time/ClockFace.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/WindowCapture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBadArguments = 2;
constexpr int kCannotWrite = 1;

// The headless platform warns about window-manager hints it cannot honour;
// a rendering has no window manager, so only real errors are shown.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orlavex-render: %s\n", qPrintable(message));
}

void SettleEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Gives the window a client area of exactly the asked size, whatever the
// menu bar and frame take. Called before anything has been painted, so the
// window's images are made once, at this size.
void SizeClientArea(app::TMapWindow& window, int width, int height)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ui::Rect client = window.GetClientRect();
        if (client.Width() == width && client.Height() == height)
            return;
        const ui::Rect frame = window.GetWindowRect();
        window.MoveWindow(frame.left, frame.top, width + frame.Width() - client.Width(),
                          height + frame.Height() - client.Height(), false);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const render::ParseResult parsed = render::ParseRenderOptions(arguments);
    if (!parsed.options && !parsed.text.empty()) {
        std::fputs(parsed.text.c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "orlavex-render: %s\n", parsed.error.c_str());
        return kBadArguments;
    }
    const render::RenderOptions& options = *parsed.options;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every window then draws at this many device pixels per pixel, whatever
    // scale the environment asks for.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qInstallMessageHandler(QuietMessages);
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QApplication application(argc, argv);
    resources::InstallResources();

    const ui::FixedClock clock(options.at ? *options.at : ui::RealClock().Now());
    app::SetProgramClock(&clock);
    app::LoadProgramNames();
    app::LoadComputerZone();
    app::LowMemoryKB = app::MemoryFloorsFor((ui::GetWinFlags() & ui::WF_ENHANCED) != 0).lowMemoryKB;

    // The window is dropped without its exit routine: rendering never writes the settings file.
    // It starts at the asked size, not the saved one, is never shown on a
    // screen, and paints once, when the events are handled after the sizing.
    ui::DrawWindowsOffScreen();
    auto window = std::make_unique<app::TMapWindow>(app::AppName);
    window->Attr.X = 0;
    window->Attr.Y = 0;
    window->Attr.W = options.width;
    window->Attr.H = options.height;
    if (!window->Create()) {
        std::fprintf(stderr, "orlavex-render: the main window could not be created\n");
        return kCannotWrite;
    }
    window->ShowWindow(ui::SW_SHOWNORMAL);
    SizeClientArea(*window, options.width, options.height);
    SettleEvents();

    const std::string error = options.writePicture ? ui::SaveClientArea(*window, options.output) : std::string();
    if (!error.empty()) {
        std::fprintf(stderr, "orlavex-render: cannot write %s: %s\n", options.output.c_str(), error.c_str());
        return kCannotWrite;
    }
    if (options.printSun)
        std::printf("sun longitude=%.4f declination=%.4f seam=%d\n", window->MapCache.SunLongitude,
                    window->MapCache.SunDeclination, map::SeamX(window->MapCache.SunLongitude));
    if (options.printClocks) {
        window->RefreshClockView();
        for (int slot = 0; slot < worldtime::kClockSlotCount; ++slot) {
            if (!window->Clocks[slot])
                continue;
            const worldtime::ClockFace face = worldtime::ComputeClockFace(window->ClockView, slot);
            std::printf("%d\t%s\t%s\t%d\n", slot, face.Label.c_str(), face.TimeText.c_str(),
                        face.DaylightSaving ? 1 : 0);
        }
    }
    return 0;
}
