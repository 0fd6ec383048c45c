// A click on the main window while a dialog or a message box is up leaves
// the keyboard with the dialog, so that Escape and Enter still reach it.
#include "MainWindowFixture.h"

#include "resources/CommandIds.h"
#include "tests/support/DialogDriver.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QTest>

namespace {

class ModalFocusTest : public MainWindowFixture {};

TEST_F(ModalFocusTest, ActivatingTheMainWindowUnderAModalRunGivesTheKeyboardBack)
{
    struct Case {
        const char* what;
        unsigned command;
    };
    for (const Case c : {Case{"the Colors dialog", resources::CM_COLORS}, Case{"the About box", resources::CM_ABOUT}}) {
        app::TMapWindow* window = MakeWindow();
        QWidget* mainFrame = window->HWindow->Frame();
        QWidget* activeAfterClick = nullptr;
        QWidget* modalWindow = nullptr;
        bool keyboardInDialog = false;
        OnNextModal([&](QWidget& modal) {
            EXPECT_TRUE(testsupport::MakeActive(&modal)) << c.what;
            mainFrame->activateWindow(); // as the window manager does on a click
            QTest::qWait(150);
            activeAfterClick = QApplication::activeWindow();
            modalWindow = &modal;
            // Keys go to the focus widget of the active window.
            keyboardInDialog = QApplication::focusWidget() && QApplication::focusWidget()->window() == &modal;
            modal.close();
        });
        ui::SendMessage(window->HWindow, ui::WM_COMMAND, c.command, ui::kFromMenu);
        EXPECT_NE(activeAfterClick, mainFrame) << c.what << ": the main window kept the keyboard";
        EXPECT_EQ(activeAfterClick, modalWindow) << c.what;
        EXPECT_TRUE(keyboardInDialog) << c.what;
        delete window;
    }
}

} // namespace
