#pragma once

// A main window made as the program makes it, over a private settings
// directory and a fixed clock, with helpers that answer the modal boxes it
// opens.
#include "app/ProgramGlobals.h"
#include "app/TMapWindow.h"
#include "ui/help/HelpEngine.h"
#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemClock.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/WindowClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        ui::UnregisterClass("OWLWindow31");
        app::LoadProgramNames();
        app::TimeZone = 19;
        app::DayLight = 0;
        app::ZoneFollowsSystem = false;
        app::FirstStart = false;
        app::CurrentHelpContext = 0;
        app::SetProgramClock(&clock_);
        ui::SetScreenSizeForTesting(ui::Size{1024, 768});
    }
    void TearDown() override
    {
        ui::SetScreenSizeForTesting(std::nullopt);
        app::SetProgramClock(nullptr);
        ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0);
        unsetenv("ORLAVEX_DATETIME_TOOL");
    }

    // A created, shown main window; the caller owns it (a way out may delete it).
    app::TMapWindow* MakeWindow()
    {
        auto* window = new app::TMapWindow("Orla Vex");
        EXPECT_TRUE(window->Create());
        window->ShowWindow(ui::SW_SHOWNORMAL);
        QCoreApplication::processEvents();
        return window;
    }

    // An empty settings directory.
    static void ClearSettings()
    {
        QDir(QString::fromStdString(ui::SettingsDirectory())).removeRecursively();
        QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
    }
    static std::string ReadSettings()
    {
        QFile file(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }
    static void WriteSettings(const std::string& text)
    {
        QFile file(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.c_str());
    }

    // Runs the step on the next modal window that comes up (a message box or
    // a dialog); the step must end it.
    static void OnNextModal(std::function<void(QWidget& modal)> step)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, step] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                poll->stop();
                poll->deleteLater();
                step(*modal);
            }
        });
        poll->start();
    }
    // Answers the next message box with its button of that role, and keeps its text.
    static void AnswerNextBox(QMessageBox::StandardButton answer, std::string* text = nullptr)
    {
        OnNextModal([answer, text](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            if (text)
                *text = box->text().toStdString();
            box->button(answer)->click();
        });
    }

    ui::FixedClock clock_{2026, 6, 21, 12, 0, 0};
};
