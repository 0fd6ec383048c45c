/*
 * Finds an executable for a command line and starts it detached. WinExec either splits the given
 * text or, for the one special command, takes the words from the date-and-time choice; both ways
 * then share the same lookup and start. The words go to the process as a list, so an argument with
 * blanks stays one argument.
 */
#include "ui/system/ProgramStart.h"

#include "ui/system/CommandWords.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace ui {

namespace {

constexpr unsigned kStarted = 33;
constexpr unsigned kStartFailed = 0;
constexpr unsigned kFileNotFound = 2;
constexpr unsigned kBadFormat = 11;

int starts = 0;

// A program named with a path is taken as it stands; a bare name is looked
// up on PATH.
QString ExecutableOf(const std::string& program)
{
    // An empty result means that nothing can be run. A relative path is resolved against the
    // current folder, so bin/tool in /opt becomes /opt/bin/tool.
    const QString name = QString::fromStdString(program);
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

} // namespace

const std::vector<std::vector<std::string>>& DesktopDateTimePanels()
{
    // The first entry of each list is the program, the rest its arguments. The table is built
    // once, so the returned reference stays valid.
    static const std::vector<std::vector<std::string>> panels{
        {"gnome-control-center", "datetime"}, // GNOME
        {"kcmshell6", "kcm_clock"},           // KDE Plasma 6
        {"kcmshell5", "clock"},               // KDE Plasma 5
        {"cinnamon-settings", "calendar"},    // Cinnamon
        {"mate-time-admin"},                  // MATE
        {"xfce4-datetime-settings"},          // Xfce, where the distribution ships it
        {"time-admin"},                       // the system tools Xfce desktops commonly use
    };
    return panels;
}

std::optional<std::vector<std::string>> ChooseDateTimeTool(
    const std::optional<std::string>& variable, const std::function<bool(const std::string& program)>& installed)
{
    // A set variable is final: when it holds just blanks or an open quote the result is none, and
    // the panels are not tried.
    if (variable && !variable->empty()) {
        auto words = SplitCommandLine(*variable);
        if (!words || words->empty())
            return std::nullopt;
        return words;
    }
    for (const std::vector<std::string>& panel : DesktopDateTimePanels())
        if (installed(panel.front()))
            return panel;
    return std::nullopt;
}

std::optional<std::vector<std::string>> DateTimeToolCommand()
{
    const char* value = std::getenv("ORLAVEX_DATETIME_TOOL");
    const std::optional<std::string> variable = value ? std::optional<std::string>(value) : std::nullopt;
    return ChooseDateTimeTool(variable, [](const std::string& program) { return !ExecutableOf(program).isEmpty(); });
}

unsigned WinExec(const std::string& commandLine, int)
{
    std::optional<std::vector<std::string>> words;
    // The whole text must match apart from case: control date/time does, but a trailing blank
    // makes it an ordinary command line.
    if (QString::fromStdString(commandLine).compare(QLatin1String(kDateTimeToolCommand), Qt::CaseInsensitive) == 0) {
        words = DateTimeToolCommand();
        if (!words)
            return kFileNotFound;
    } else {
        words = SplitCommandLine(commandLine);
        if (!words)
            return kBadFormat;
    }
    // Blank text splits without error into no words, and front() must not be called on an empty
    // list.
    if (words->empty())
        return kFileNotFound;
    const QString program = ExecutableOf(words->front());
    if (program.isEmpty())
        return kFileNotFound;
    QStringList arguments;
    for (std::size_t i = 1; i < words->size(); ++i)
        arguments << QString::fromStdString((*words)[i]);
    if (!QProcess::startDetached(program, arguments))
        return kStartFailed;
    ++starts;
    return kStarted;
}

int ProgramStartCount() { return starts; }

} // namespace ui
