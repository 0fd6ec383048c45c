// The program as a user runs it, on the offscreen platform, with choices made
// at the start: each number given is a menu command posted to the main
// window, and "ok" waits for the next dialog or message box and confirms it.
// After the last, the next dialog or message box that opens is told on
// standard output as "modal" and the main window's native handle, and the
// program runs on until something ends it. Its exit status is the program's.
#include "app/ProgramGlobals.h"
#include "app/TMapApp.h"
#include "resources/InstallResources.h"
#include "ui/system/Platform.h"
#include "ui/system/ProgramInfo.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <string>

namespace {

std::deque<std::string> steps;

void Next();

// Runs once a dialog or a message box is up.
void WhenModal(void (*then)(QWidget&))
{
    QTimer::singleShot(20, [then] {
        if (QWidget* modal = QApplication::activeModalWidget())
            then(*modal);
        else
            WhenModal(then);
    });
}

void Confirm(QWidget& modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(&modal); box && box->defaultButton())
        box->defaultButton()->click();
    else if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->accept();
    QTimer::singleShot(0, Next);
}

void Tell(QWidget&)
{
    std::printf("modal %llu\n", static_cast<unsigned long long>(app::MainWindowHandle->Frame()->winId()));
    std::fflush(stdout);
}

void Next()
{
    if (steps.empty()) {
        WhenModal(Tell);
        return;
    }
    const std::string step = steps.front();
    steps.pop_front();
    if (step == "ok") {
        WhenModal(Confirm);
        return;
    }
    ui::PostMessage(app::MainWindowHandle, ui::WM_COMMAND, std::stoul(step), 0);
    QTimer::singleShot(0, Next);
}

} // namespace

int main(int argc, char** argv)
{
    const ui::ProgramInfo program{"orlavex", "test", "org.orlavex.OrlaVex", "The program with a dialog up.", {}};
    ui::Platform platform(argc, argv, program);
    resources::InstallResources();
    for (int i = 1; i < argc; ++i)
        steps.emplace_back(argv[i]);
    QTimer::singleShot(0, Next);
    return app::WinMain(ui::SW_SHOWNORMAL);
}
