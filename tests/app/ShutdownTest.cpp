// Every way out runs the exit routine once and leaves the full exit set in
// the settings file, in its order; the date-and-time prompt and its answers.
#include "MainWindowFixture.h"

#include "app/TMapApp.h"
#include "resources/CommandIds.h"
#include "ui/system/ExitRequests.h"
#include "ui/system/ProgramStart.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QPushButton>
#include <QTest>

#include <csignal>
#include <vector>

namespace {

// Sends a real main window out by one route after another, then judges the result from the text of
// the settings file and from whether the window handle still exists. ExitKeys holds the expected
// key order, and ExpectFullExitSetInOrder walks the saved text along it. Modal prompts block the
// message that raises them, so a test hands its answers to OnNextModal first, sends the message
// next and checks the captured locals afterwards. A window object can outlive its handle, which is
// why most tests delete it themselves at the end.
class ShutdownTest : public MainWindowFixture {
protected:
    // The keys of the exit set, in the order they are written.
    static std::vector<std::string> ExitKeys()
    {
        std::vector<std::string> keys{"Left=",     "Top=",    "Width=", "Height=",       "Maximized=",
                                      "Lat=",      "Borders=", "Dateline=", "None=",     "Clocks=",
                                      "DatelineDate=", "DatelineDay="};
        // City and DSTChoice alternate slot by slot, City0, DSTChoice0, City1 and so on, which
        // adds 24 keys to the 12 above.
        for (int i = 0; i < 12; ++i) {
            keys.push_back("City" + std::to_string(i) + "=");
            keys.push_back("DSTChoice" + std::to_string(i) + "=");
        }
        return keys;
    }
    // An ASSERT inside a helper leaves only the helper: the first key out of place is reported and
    // the calling test carries on with its next check.
    static void ExpectFullExitSetInOrder(const std::string& saved, const std::string& way)
    {
        std::size_t at = 0;
        for (const std::string& key : ExitKeys()) {
            // The leading line break ties the match to the start of a line, so a key cannot be
            // found inside a longer one. It also means that some line, such as a section header,
            // must stand before Left=. Other lines between two keys are accepted.
            const std::size_t found = saved.find("\n" + key, at == 0 ? 0 : at);
            ASSERT_NE(found, std::string::npos) << way << ": " << key << " missing or out of order in\n" << saved;
            at = found + 1;
        }
    }
    // The text must match exactly, including the ampersand of the shortcut, as in "&Yes". Without
    // a match the result is null.
    static QPushButton* ButtonNamed(QWidget& modal, const QString& text)
    {
        for (QPushButton* button : modal.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
};

TEST_F(ShutdownTest, EveryWayOutSavesTheFullExitSetOnce)
{
    struct Way {
        const char* name;
        // The pointer comes by reference so that a way which destroys the object can set it to
        // null; the loop below then leaves out the steps that need the object.
        std::function<void(app::TMapWindow*&)> leave;
    };
    const Way ways[] = {
        {"File, Exit",
         [](app::TMapWindow*& window) {
             ui::SendMessage(window->HWindow, ui::WM_COMMAND, resources::CM_FILEEXIT, ui::kFromMenu);
             window = nullptr; // the command deletes the window object
         }},
        {"the close button", [](app::TMapWindow*& window) { window->HWindow->Frame()->close(); }},
        {"the end of the session",
         [](app::TMapWindow*&) {
             ui::ExitRequests requests([](ui::ExitRequests::Reason) { app::RequestExit(true); });
             requests.SimulateSessionEnd();
         }},
        {"SIGTERM",
         [](app::TMapWindow*& window) {
             // The object must exist before the signal is raised, because the default action of
             // SIGTERM would end the test process. It must also outlive the wait below, where the
             // exit is carried out.
             ui::ExitRequests requests([](ui::ExitRequests::Reason reason) {
                 app::RequestExit(reason == ui::ExitRequests::Reason::SessionEnd);
             });
             std::raise(SIGTERM);
             // The wait keeps the event loop running until the window is gone, for three seconds
             // at the most.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !ui::IsWindow(window->HWindow); }, 3000));
         }},
        {"SIGHUP",
         [](app::TMapWindow*& window) {
             ui::ExitRequests requests([](ui::ExitRequests::Reason) { app::RequestExit(false); });
             std::raise(SIGHUP);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !ui::IsWindow(window->HWindow); }, 3000));
         }},
    };
    for (const Way& way : ways) {
        // With the old file removed, the keys found later can only come from this way out.
        QFile::remove(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
        ui::UnregisterClass("OWLWindow31");
        app::TMapWindow* window = MakeWindow();
        window->MoveWindow(30, 40, 320, 240, true);
        QCoreApplication::processEvents();
        way.leave(window);
        QCoreApplication::processEvents();
        if (window) {
            EXPECT_FALSE(ui::IsWindow(window->HWindow)) << way.name;
        }
        const std::string saved = ReadSettings();
        ExpectFullExitSetInOrder(saved, way.name);
        EXPECT_NE(saved.find("Left=30\nTop=40\nWidth=320\nHeight=240\n"), std::string::npos) << way.name;
        // Nothing runs the exit routine a second time.
        WriteSettings("untouched");
        // Where the object is still there, its handle gets one more close message. A second run of
        // the exit routine would show as a change to the placeholder text.
        if (window)
            ui::SendMessage(window->HWindow, ui::WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(ReadSettings(), "untouched") << way.name;
        delete window;
    }
}

TEST_F(ShutdownTest, HelpIsClosedAndTheTimerStopped)
{
    app::TMapWindow* window = MakeWindow();
    ui::SendMessage(window->HWindow, ui::WM_COMMAND, resources::CM_HELPCONTENTS, ui::kFromMenu);
    ASSERT_TRUE(ui::CurrentHelpWindow().visible);
    // Called directly and not through a close message, so the window object is still there to be
    // asked about its timer and CityRes.
    window->PrepareExit();
    EXPECT_FALSE(ui::CurrentHelpWindow().visible);
    EXPECT_FALSE(window->KillTimer(0)); // already stopped
    EXPECT_FALSE(window->CityRes);
    delete window;
}

TEST_F(ShutdownTest, PromptOnlyAfterTheToolWasStartedAndItsThreeAnswers)
{
    // The command "true" does nothing and succeeds, so the Yes answer can start a real program
    // without side effects.
    setenv("ORLAVEX_DATETIME_TOOL", "true", 1);
    struct Case {
        const char* answer;
        bool timeChanged;
        int startsExpected;
        std::uint32_t helpTopic; // the topic F1 asks for while the prompt is up
    };
    const Case cases[] = {
        {"", false, 0, 0},      // the tool was never started: no prompt at all
        {"&Yes", true, 1, 204}, // Yes starts the tool again
        {"&No", true, 0, 204},
        {"Escape", true, 0, 204},
        {"close", true, 0, 204},
    };
    for (const Case& c : cases) {
        ui::UnregisterClass("OWLWindow31");
        app::CurrentHelpContext = 0;
        app::TMapWindow* window = MakeWindow();
        window->TimeChanged = c.timeChanged;
        // The count runs on from case to case, so only the difference matters: 1 after Yes, 0
        // after the others.
        const int starts = ui::ProgramStartCount();
        bool prompted = false;
        std::string caption;
        std::uint32_t topic = 0;
        bool helpOpened = false;
        if (c.timeChanged) {
            // Set up before the close message, which comes back only when the prompt has been
            // answered. In the case without a changed time no handler is set, and prompted has to
            // stay false.
            OnNextModal([&](QWidget& modal) {
                prompted = true;
                caption = modal.windowTitle().toStdString();
                topic = app::CurrentHelpContext;
                // Help shows topic 204 and the prompt stays.
                ButtonNamed(modal, "Help")->click();
                helpOpened = ui::CurrentHelpWindow().topic == 204u;
                EXPECT_EQ(ButtonNamed(modal, "&Yes")->isDefault(), false);
                const std::string answer = c.answer;
                if (answer == "Escape")
                    QTest::keyClick(modal.focusWidget(), Qt::Key_Escape);
                else if (answer == "close")
                    modal.close();
                else
                    ButtonNamed(modal, QString::fromStdString(answer))->click();
            });
        }
        ui::SendMessage(window->HWindow, ui::WM_CLOSE, 0, 0);
        EXPECT_EQ(prompted, c.timeChanged) << c.answer;
        if (c.timeChanged) {
            EXPECT_EQ(caption, "Date and Time Changed");
            EXPECT_EQ(topic, c.helpTopic);
            EXPECT_TRUE(helpOpened);
        }
        EXPECT_EQ(ui::ProgramStartCount() - starts, c.startsExpected) << c.answer;
        EXPECT_FALSE(ui::IsWindow(window->HWindow)) << c.answer;
        ExpectFullExitSetInOrder(ReadSettings(), c.answer);
        delete window;
    }
}

TEST_F(ShutdownTest, PromptsYesWithAToolThatFailsTellsAndStillEnds)
{
    setenv("ORLAVEX_DATETIME_TOOL", "/nonexistent/date-tool", 1);
    app::TMapWindow* window = MakeWindow();
    window->TimeChanged = true;
    std::string message;
    OnNextModal([&](QWidget& modal) {
        // The answer to the error box is arranged before Yes is clicked, since the box comes up as
        // a result of that click.
        AnswerNextBox(QMessageBox::Ok, &message);
        ButtonNamed(modal, "&Yes")->click();
    });
    ui::SendMessage(window->HWindow, ui::WM_CLOSE, 0, 0);
    EXPECT_EQ(message, "Cannot start a date and time tool (tried /nonexistent/date-tool). Set "
                       "ORLAVEX_DATETIME_TOOL to the command line of the one to use.");
    EXPECT_FALSE(ui::IsWindow(window->HWindow));
    delete window;
}

} // namespace
