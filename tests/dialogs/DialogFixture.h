#pragma once

// An owner window for the dialogs under test, a modal run that a test's
// steps drive once the dialog is up, and the clicks a user gives (keys and
// settling are testsupport's, as for every dialog test).
#include "tests/support/DialogDriver.h"
#include "ui/dialog/Dialog.h"
#include "ui/help/HelpEngine.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::UnregisterClass("OWLWindow31");
        ui::SetScreenSizeForTesting(ui::Size{800, 800});
        owner_ = std::make_unique<ui::TWindow>(nullptr, "owner");
        owner_->Attr = {ui::WS_OVERLAPPEDWINDOW, 60, 80, 600, 500};
        ASSERT_TRUE(owner_->Create());
        owner_->ShowWindow(ui::SW_SHOWNORMAL);
    }
    void TearDown() override
    {
        ui::WinHelp(nullptr, helpFile_, ui::HELP_QUIT, 0);
        owner_.reset();
        ui::SetScreenSizeForTesting(std::nullopt);
    }

    // Runs the dialog modally and deletes it; the steps run once it is up and
    // has painted. Whatever they leave open is cancelled, so that a failing
    // step cannot hang.
    template <class Dialog>
    static int Run(Dialog* dialog, std::function<void(Dialog&)> steps)
    {
        QObject guard;
        QTimer::singleShot(0, &guard, [dialog, steps, &guard] {
            testsupport::Settle();
            steps(*dialog);
            QTimer::singleShot(0, &guard, [dialog] {
                if (dialog->IsRunning())
                    dialog->EndDialog(-99);
            });
        });
        const int result = dialog->Execute();
        delete dialog;
        return result;
    }
    // A mouse click in the middle of the control's indicator and text.
    static void Click(const ui::TDialog& dialog, int id)
    {
        QWidget* widget = dialog.ControlWidget(id);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
        testsupport::Settle();
    }
    static QAbstractButton* ButtonOf(const ui::TDialog& dialog, int id)
    {
        return qobject_cast<QAbstractButton*>(dialog.ControlWidget(id));
    }

    std::unique_ptr<ui::TWindow> owner_;
    std::string helpFile_ = "OVEX1.HLP";
};
