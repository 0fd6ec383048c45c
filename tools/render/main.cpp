// orlavex-render: draws the real main window offscreen, at a given size,
// moment and settings, and saves its client area as a picture.
#include "RenderOptions.h"

#include "app/ProgramGlobals.h"
#include "app/StartupChecks.h"
#include "app/TMapWindow.h"
#include "map/Seam.h"
#include "resources/InstallResources.h"
#include "time/ClockFace.h"
#include "ui/resource/Translation.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/ProgramStyle.h"
#include "ui/window/WindowCapture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <iterator>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBadArguments = 2;
constexpr int kCannotWrite = 1;
constexpr int kNoSun = 1;

// Machine output, so never in the locale's number format: a C-locale
// decimal point and four decimals.
std::string Fixed4(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 4);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

// An output that exists must be a regular file: writing to a FIFO would wait
// for a reader for ever, and a device or a folder is never a picture. Empty
// when the output may be written, otherwise why not.
std::string RefusedOutput(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    return "it exists and is not a regular file";
}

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
    if (options.writePicture) {
        if (const std::string refused = RefusedOutput(options.output); !refused.empty()) {
            std::fprintf(stderr, "orlavex-render: cannot write %s: %s\n", options.output.c_str(), refused.c_str());
            return kCannotWrite;
        }
    }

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
    // The window's menu bar is made as the program makes it, without the
    // image plugins that the toolkit's style would load for its icon.
    ui::InstallProgramStyle();
    ui::InstallTranslations();
    resources::InstallResources();

    const ui::FixedClock clock(options.at ? *options.at : ui::RealClock().Now());
    app::SetProgramClock(&clock);
    app::LoadProgramNames();
    app::LoadComputerZone();
    app::LowMemoryKB = app::MemoryFloorsFor((ui::GetWinFlags() & ui::WF_ENHANCED) != 0).lowMemoryKB;

    // The window is dropped without its exit routine: rendering never writes the settings file.
    // It starts at the asked size, not the saved one, is never shown on a
    // screen, and paints once, when the events are handled after the sizing
    // (or, for a picture, as it is written).
    // A picture is drawn a band at a time as it is written, so that a large
    // one never takes its whole size in memory; what only prints is drawn whole.
    if (options.writePicture)
        ui::DrawWindowsOffScreenInBands();
    else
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
    // The base map is drawn beside the rest of the set-up and the writer's start.
    window->StartBaseMapAhead();
    SettleEvents();

    const std::string error = options.writePicture ? ui::SaveClientArea(*window, options.output) : std::string();
    if (!error.empty()) {
        std::fprintf(stderr, "orlavex-render: cannot write %s: %s\n", options.output.c_str(), error.c_str());
        return kCannotWrite;
    }
    // The sun is where the last frame put it, and a frame is drawn only
    // when the clock strip leaves some of the client area to the map.
    const ui::Rect client = window->GetClientRect();
    const bool mapShown = client.Width() > 0 && client.Height() > window->ClockStripHeight();
    int status = 0;
    if (options.printSun && mapShown) {
        std::printf("sun longitude=%s declination=%s seam=%d\n", Fixed4(window->MapCache.SunLongitude).c_str(),
                    Fixed4(window->MapCache.SunDeclination).c_str(), map::SeamX(window->MapCache.SunLongitude));
    } else if (options.printSun) {
        std::fprintf(stderr, "orlavex-render: --print-sun: the clock strip fills the picture, so no map shows the sun\n");
        status = kNoSun;
    }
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
    return status;
}
