// The commands that need no dialog of their own: About and Set Date / Time.
#include "MainWindowFixture.h"

#include "app/TMapApp.h"
#include "resources/CommandIds.h"
#include "ui/system/ProgramStart.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

class DialogCommandsTest : public MainWindowFixture {
protected:
    // SendMessage returns only after the command is handled, including a modal box it opens, so
    // whatever answers that box must be set up before this call.
    static void Command(app::TMapWindow& window, unsigned id)
    {
        ui::SendMessage(window.HWindow, ui::WM_COMMAND, id, ui::kFromMenu);
    }
};

TEST_F(DialogCommandsTest, AboutBoxIsCentredOverTheMainWindowAndF1OpensItsTopic)
{
    app::TMapWindow* window = MakeWindow();
    // A known place for the owner; the events are then processed so that the move has taken effect
    // before the box is centred on it.
    window->MoveWindow(100, 80, 600, 400, true);
    QCoreApplication::processEvents();
    const ui::HHOOK hook = ui::SetWindowsHook(&app::HelpKeyFilter);
    QRect about;
    std::uint32_t topicWhileUp = 0;
    QStringList texts;
    // The box is gone when Command returns, so its place, topic and texts are copied out here, and
    // the last key closes it.
    OnNextModal([&](QWidget& modal) {
        about = QRect(modal.pos(), modal.size());
        topicWhileUp = app::CurrentHelpContext;
        for (const QLabel* label : modal.findChildren<QLabel*>())
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        QTest::keyClick(modal.focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitFor([] { return ui::CurrentHelpWindow().visible; }, 2000));
        QTest::keyClick(modal.focusWidget(), Qt::Key_Return); // OK is the default button
    });
    Command(*window, resources::CM_ABOUT);
    ui::UnhookWindowsHook(hook);

    EXPECT_EQ(topicWhileUp, 400u);
    EXPECT_EQ(app::CurrentHelpContext, 400u); // it keeps its value after the box
    // The tolerance of 1 absorbs rounding: QRect's centre for 600 pixels from 100 is (100 + 699) /
    // 2 = 399, while left plus half the width gives 400.
    const ui::Rect owner = window->GetWindowRect();
    EXPECT_NEAR(about.center().x(), owner.left + owner.Width() / 2, 1);
    EXPECT_NEAR(about.center().y(), owner.top + owner.Height() / 2, 1);
    EXPECT_TRUE(texts.contains("Orla Vex"));
    EXPECT_TRUE(texts.contains("World clock for Linux"));
    EXPECT_TRUE(texts.contains("Version " ORLAVEX_VERSION));
    EXPECT_TRUE(texts.join(" ").contains("Qt 6"));
    EXPECT_EQ(ui::CurrentHelpWindow().topic, 400u);
    delete window;
}

TEST_F(DialogCommandsTest, SetDateTimeWarnsThenStartsTheTool)
{
    // One run of the command: the tool's command line, the answer to the warning, and what should
    // follow from them.
    struct Case {
        const char* what;
        const char* tool;
        QMessageBox::StandardButton answer;
        bool started;
        bool timeChanged;
        bool failureShown;
    };
    const Case cases[] = {
        {"cancel", "true", QMessageBox::Cancel, false, false, false},
        {"start", "true", QMessageBox::Ok, true, true, false},
        {"failed start", "/nonexistent/date-tool", QMessageBox::Ok, false, false, true},
    };
    for (const Case& c : cases) {
        // A new window is made in each round, so the class the previous one registered is dropped
        // first.
        ui::UnregisterClass("OWLWindow31");
        setenv("ORLAVEX_DATETIME_TOOL", c.tool, 1);
        app::TMapWindow* window = MakeWindow();
        // The counter runs on across the cases, so only its difference counts.
        const int starts = ui::ProgramStartCount();
        std::string warning;
        std::string failure;
        AnswerNextBox(c.answer, &warning);
        // The failure box comes after the warning. Command is blocking by then, so a timer, which
        // fires in the event loop running meanwhile, sets up the second answer. The captured
        // strings stay valid because Command returns first.
        if (c.failureShown)
            QTimer::singleShot(50, [&] { AnswerNextBox(QMessageBox::Ok, &failure); });
        Command(*window, resources::CM_SETDATETIME);
        EXPECT_EQ(warning, "This opens the system's date and time settings to change the date and time.") << c.what;
        EXPECT_EQ(ui::ProgramStartCount() - starts, c.started ? 1 : 0) << c.what;
        // The mark is expected only when the tool really started; neither Cancel nor a failed
        // start may set it.
        EXPECT_EQ(window->TimeChanged, c.timeChanged) << c.what;
        // The command that was tried takes the place of %1 in the text. The other cases expect an
        // empty string, meaning that no second box was answered.
        EXPECT_EQ(failure, c.failureShown ? "Cannot start a date and time tool (tried /nonexistent/date-tool). Set "
                                            "ORLAVEX_DATETIME_TOOL to the command line of the one to use."
                                          : "")
            << c.what;
        window->TimeChanged = false; // no prompt at the end of this case
        delete window;
    }
}

} // namespace
