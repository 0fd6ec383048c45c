/*
 * Carries the program through start-up, message loop and shutdown around one main window, and lets
 * queued quits end the loop. Run goes on through start-up only while Status stays 0, then enters
 * the Qt loop and takes its exit code as Status. PostQuitMessage does not stop the loop directly:
 * it queues a call that checks the run's generation, then either exits the loop or leaves a code
 * in earlyQuit for Run to find.
 */
#include "ui/window/Application.h"

#include "ui/window/MessageBox.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/Window.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace ui {

namespace {

TApplication* current = nullptr;

// A quit belongs to the run that was going on when it was posted: one posted
// while no run is going on is dropped, and one that arrives before its run's
// loop has started (from a modal loop during start-up) ends that loop as soon
// as it starts.
int runGeneration = 0;
bool runInProgress = false;
bool loopRunning = false;
std::optional<int> earlyQuit;

} // namespace

TApplication::TApplication(std::string name, int cmdShow, bool hasPreviousInstance)
    : Name(std::move(name)), nCmdShow(cmdShow), hasPreviousInstance_(hasPreviousInstance)
{
    current = this;
    // Otherwise Qt could leave the loop by itself when the last window closes, with a code that
    // nobody posted.
    if (qApp)
        QGuiApplication::setQuitOnLastWindowClosed(false);
    SetMainLoopTranslator([this](HWND topLevelWindow, const KeyStroke& stroke) {
        if (!HAccTable || !MainWindow || !MainWindow->HWindow || topLevelWindow != MainWindow->HWindow)
            return false;
        return TranslateAccelerator(MainWindow->HWindow, HAccTable, stroke);
    });
}

TApplication::~TApplication()
{
    // The translator captured this object and reads MainWindow, so it is taken out before the
    // window is deleted.
    SetMainLoopTranslator({});
    delete MainWindow;
    MainWindow = nullptr;
    if (current == this)
        current = nullptr;
}

TApplication* TApplication::Current() { return current; }

HACCEL TApplication::LoadAccelerators(const std::string& name)
{
    HAccTable = ui::LoadAccelerators(name);
    return HAccTable;
}

void TApplication::InitApplication() {}

void TApplication::InitMainWindow() { MainWindow = new TWindow(nullptr, Name); }

void TApplication::InitInstance()
{
    InitMainWindow();
    if (MainWindow && MainWindow->Create())
        MainWindow->ShowWindow(nCmdShow);
    else
        Status = EM_INVALIDMAINWINDOW;
}

void TApplication::Error(int status)
{
    const std::string text = status == EM_INVALIDMAINWINDOW
                                 ? "The main window could not be created."
                                 : "The application could not start (error " + std::to_string(status) + ").";
    MessageBox(nullptr, text, Name, MB_OK | MB_ICONHAND);
}

int TApplication::Run()
{
    if (!qApp) {
        std::fputs("The application needs a QApplication to run.\n", stderr);
        Status = EM_INVALIDMAINWINDOW;
        return Status;
    }
    ++runGeneration;
    runInProgress = true;
    earlyQuit.reset();
    if (!hasPreviousInstance_)
        InitApplication();
    if (Status == 0)
        InitInstance();
    if (Status != 0) {
        // Cleared before the box opens, so a quit delivered by the box's own loop is dropped.
        runInProgress = false;
        Error(Status);
        return Status;
    }
    // For example, PostQuitMessage(3) delivered by a box's loop during InitInstance stores 3; exec
    // is then skipped and Run returns 3.
    if (earlyQuit) {
        Status = *earlyQuit;
    } else {
        loopRunning = true;
        Status = QApplication::exec();
        loopRunning = false;
    }
    runInProgress = false;
    earlyQuit.reset();
    return Status;
}

void PostQuitMessage(int code)
{
    if (!qApp || !runInProgress)
        return;
    QMetaObject::invokeMethod(
        qApp,
        [code, generation = runGeneration] {
            // A quit still queued when its run ended would otherwise stop the next run, whose
            // generation is one higher.
            if (generation != runGeneration || !runInProgress)
                return;
            if (loopRunning)
                QCoreApplication::exit(code);
            else if (!earlyQuit)
                earlyQuit = code;
        },
        Qt::QueuedConnection);
}

} // namespace ui
