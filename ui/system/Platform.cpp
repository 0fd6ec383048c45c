#include "ui/system/Platform.h"

#include "ui/access/Accessibility.h"
#include "ui/system/ProgramInfo.h"
#include "ui/window/ProgramStyle.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace ui {

namespace {

constexpr int kNoDisplay = 1;

// What the opening of the session said, kept until it is known whether a
// display was reached: without one, a single line of our own replaces the
// toolkit's several lines and its abort.
QStringList* openingMessages = nullptr;
const ProgramInfo* openingProgram = nullptr;

std::string NoDisplayLine(const std::string& name)
{
    std::string where;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            where += std::string(where.empty() ? "" : ", ") + variable + "=" + value;
    }
    if (where.empty())
        return name + ": no display: neither WAYLAND_DISPLAY nor DISPLAY is set; start it from a desktop session";
    return name + ": cannot open a window: no display could be reached (" + where + ")";
}

void OpeningMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The toolkit gives up only when no window-system plugin could
        // connect; it would abort next, so the process ends here instead.
        std::fprintf(stderr, "%s\n", NoDisplayLine(openingProgram->Name).c_str());
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }
    openingMessages->append(qFormatLogMessage(type, context, message));
}

// Both outlive every static destructor: the handler may run from exit().
bool sessionRunning = false;
std::function<void()>& LostHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}

// Registered with atexit: the window system's session calls exit() when its
// connection breaks, while the Platform still lives; a normal end destroys
// the Platform first.
void RunLostHandler()
{
    if (!sessionRunning)
        return;
    sessionRunning = false;
    std::function<void()> handler = std::exchange(LostHandler(), nullptr);
    if (handler)
        handler();
}

} // namespace

Platform::Platform(int& argc, char** argv, const ProgramInfo& program)
{
    QCoreApplication::setApplicationName(QString::fromStdString(program.Name));
    QCoreApplication::setApplicationVersion(QString::fromStdString(program.Version));
    // The desktop finds the program's launcher entry and icon by this name
    // on Wayland (the application id); on X11 it matches the window class,
    // which comes from the application name, with the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QString::fromStdString(program.DesktopFileName));

    QStringList messages;
    openingMessages = &messages;
    openingProgram = &program;
    const QtMessageHandler previous = qInstallMessageHandler(OpeningMessage);
    application_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    openingMessages = nullptr;
    openingProgram = nullptr;
    for (const QString& message : messages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    InstallAccessibility();
    InstallProgramStyle();

    static const bool registered = std::atexit(&RunLostHandler) == 0;
    (void)registered;
    sessionRunning = true;
}

Platform::~Platform() { sessionRunning = false; }

void SetSessionLostHandler(std::function<void()> handler) { LostHandler() = std::move(handler); }

} // namespace ui
