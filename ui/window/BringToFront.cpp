/*
 * Raises the main window's frame first and the active modal widget second, so that the modal one
 * ends up in front with the keyboard.
 */
#include "ui/window/BringToFront.h"

#include "ui/window/Application.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QApplication>

namespace ui {

namespace {

void Raise(QWidget& window)
{
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void BringProgramToFront()
{
    const TApplication* application = TApplication::Current();
    if (application && application->MainWindow && NativeWindow::IsLive(application->MainWindow->HWindow))
        Raise(*application->MainWindow->HWindow->Frame());
    if (QWidget* modal = QApplication::activeModalWidget())
        Raise(*modal);
}

} // namespace ui
