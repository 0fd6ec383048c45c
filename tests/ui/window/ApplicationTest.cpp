// The application object: start-up steps, the message loop and its end,
// the accelerators translated before dispatch, the message filter in modal
// loops, and message boxes.
#include "ui/window/Accelerators.h"
#include "ui/window/Application.h"
#include "ui/window/MessageBox.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ui::TMessage;

constexpr unsigned kMapFeatures = 201;
constexpr unsigned kColors = 205;
constexpr unsigned kHelpContents = 501;
// A message of the test's own, in the range from WM_USER up that is left to applications. Its
// WParam becomes the exit code.
constexpr unsigned kQuitWithCode = ui::WM_USER + 3;

// Character entries match the character a key press types, not the key. Ctrl with a letter types
// that letter's place in the alphabet, so Ctrl+C is 3 and Ctrl+M is 13, the same character as
// Enter. The virtual-key entry matches the key itself.
constexpr ui::AcceleratorEntry kTestAccelerators[] = {
    {ui::AcceleratorKind::Character, 13, kMapFeatures},
    {ui::AcceleratorKind::Character, 3, kColors},
    {ui::AcceleratorKind::VirtualKey, ui::VK_F1, kHelpContents},
};
constexpr ui::AcceleratorTemplate kTestAcceleratorTables[] = {{"TEST_ACCELERATORS", kTestAccelerators}};

// Runs the action on the modal widget as soon as one is up, from inside its
// modal loop.
void WhenModal(std::function<void(QWidget*)> action)
{
    // A modal loop blocks its caller, so this must be called before the box is opened. The timer
    // then looks for a modal widget every 5 ms from inside that loop.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because the action may process events while the box
            // is still up and would otherwise be started again. Deletion is deferred since this
            // code is running from the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// A main window that records the commands, characters and messages it gets
// and can end the loop on request.
class TestMainWindow : public ui::TWindow {
public:
    // The window keeps a reference to the log, so the caller's vector must outlive it.
    explicit TestMainWindow(std::vector<std::string>& log) : TWindow(nullptr, "main"), log_(log)
    {
        Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
        Attr.X = 20;
        Attr.Y = 20;
        Attr.W = 200;
        Attr.H = 150;
    }
    DECLARE_RESPONSE_TABLE()
    std::string GetClassName() override { return "ApplicationTestClass"; }

    // Runs inside WM_CREATE, before the message loop has begun. Tests use it to post messages or
    // start timers that take effect once the loop runs.
    std::function<void(TestMainWindow&)> onCreate;
    bool refuseCreate = false;

private:
    void WMCreate(TMessage& msg)
    {
        // Answering WM_CREATE with -1 makes the creation fail.
        if (refuseCreate)
            msg.Result = -1;
        // Calling an empty std::function would throw, and many tests leave this one unset.
        if (onCreate)
            onCreate(*this);
    }
    // Logs the command number and whether it came from an accelerator, for example "command 201
    // (accelerator)". The key tests compare against this exact text.
    void WMCommand(TMessage& msg)
    {
        log_.push_back("command " + std::to_string(msg.WParam) +
                       (msg.LParam == ui::kFromAccelerator ? " (accelerator)" : ""));
    }
    void WMChar(TMessage& msg) { log_.push_back("char " + std::to_string(msg.WParam)); }
    void WMDestroy(TMessage&) { log_.push_back("destroy"); }
    void WMQuitWithCode(TMessage& msg) { ui::PostQuitMessage(static_cast<int>(msg.WParam)); }

    std::vector<std::string>& log_;
};

const ui::ResponseTable& TestMainWindow::ClassResponses()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. WM_CLOSE has no entry here, though a test below posts it.
    static const ui::ResponseTable table = ui::MakeResponseTable<TestMainWindow, ui::TWindow>({
        {ui::Message(ui::WM_CREATE), &TestMainWindow::WMCreate},
        {ui::Message(ui::WM_COMMAND), &TestMainWindow::WMCommand},
        {ui::Message(ui::WM_CHAR), &TestMainWindow::WMChar},
        {ui::Message(ui::WM_DESTROY), &TestMainWindow::WMDestroy},
        {ui::Message(kQuitWithCode), &TestMainWindow::WMQuitWithCode},
    });
    return table;
}

// Records which start-up steps run and builds the test's main window. onCreate and refuseCreate
// are copied into the window when it is made, so they must be set before Run.
class TestApplication : public ui::TApplication {
public:
    explicit TestApplication(std::vector<std::string>& log, int cmdShow = ui::SW_SHOWNORMAL)
        : TApplication("Test", cmdShow), log_(log)
    {
    }
    std::function<void(TestMainWindow&)> onCreate;
    bool refuseCreate = false;
    std::vector<std::string> steps;

protected:
    void InitApplication() override { steps.push_back("first-instance"); }
    void InitInstance() override
    {
        // Recorded ahead of the base step, so the entry is there even when that step fails.
        steps.push_back("instance");
        TApplication::InitInstance();
        LoadAccelerators("TEST_ACCELERATORS");
    }
    void InitMainWindow() override
    {
        auto* window = new TestMainWindow(log_);
        // Both settings must be in place before the window is created, because its WM_CREATE
        // handler reads them.
        window->onCreate = onCreate;
        window->refuseCreate = refuseCreate;
        MainWindow = window;
    }

private:
    std::vector<std::string>& log_;
};

TEST(Application, ClosingTheMainWindowEndsTheLoopWithCodeZero)
{
    std::vector<std::string> log;
    TestApplication application(log);
    // Posted rather than handled at once: the window is still being created here, and the message
    // waits until the loop takes it.
    application.onCreate = [](TestMainWindow& window) { ui::PostMessage(window.HWindow, ui::WM_CLOSE, 0, 0); };
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(application.steps, (std::vector<std::string>{"first-instance", "instance"}));
    EXPECT_EQ(log, (std::vector<std::string>{"destroy"}));
    ASSERT_NE(application.MainWindow, nullptr) << "the application still owns the destroyed window's object";
    // The window and its object have separate lives. WM_CLOSE destroys the window and clears the
    // handle, while the object stays with the application.
    EXPECT_EQ(application.MainWindow->HWindow, nullptr);
}

TEST(Application, RunReturnsTheCodeOfTheQuitThatEndedTheLoop)
{
    std::vector<std::string> log;
    TestApplication application(log);
    // The 7 travels as WParam to WMQuitWithCode, which passes it to PostQuitMessage. It comes back
    // both as the result of Run and in Status.
    application.onCreate = [](TestMainWindow& window) { ui::PostMessage(window.HWindow, kQuitWithCode, 7, 0); };
    EXPECT_EQ(application.Run(), 7);
    EXPECT_EQ(application.Status, 7);
}

TEST(Application, ClosingTheMainWindowObjectEndsTheLoopToo)
{
    std::vector<std::string> log;
    TestApplication application(log);
    application.onCreate = [](TestMainWindow& window) {
        // CloseWindow deletes the window object, so it must not run inside that object's own
        // WM_CREATE handler. The zero timer puts it off until the loop is running.
        QTimer::singleShot(0, [&window] { window.CloseWindow(); });
    };
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(application.MainWindow, nullptr) << "the deleted main window is forgotten";
}

TEST(Application, MainWindowThatCannotBeCreatedShowsTheErrorBoxAndSkipsTheLoop)
{
    std::vector<std::string> log;
    TestApplication application(log);
    application.refuseCreate = true;
    std::string boxText;
    // Set up before Run, which does not return until the error box is closed.
    WhenModal([&boxText](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxText = box->text().toStdString();
        // Any modal widget is closed, even one that is not a message box, so Run can go on. In
        // that case the text stays empty and the check below fails.
        modal->close();
    });
    EXPECT_EQ(application.Run(), ui::EM_INVALIDMAINWINDOW);
    EXPECT_FALSE(boxText.empty());
}

TEST(Application, PreviousInstanceSkipsTheFirstInstanceStep)
{
    class Second : public ui::TApplication {
    public:
        // The last argument says that another instance is already running.
        Second() : TApplication("Second", ui::SW_SHOWNORMAL, true) {}
        std::vector<std::string> steps;

    protected:
        void InitApplication() override { steps.push_back("first-instance"); }
        void InitInstance() override
        {
            steps.push_back("instance");
            // A status other than zero makes Run leave out the loop, call Error and return that
            // status.
            Status = 3; // stops before the loop
        }
        // Takes the place of the base version, whose box would wait for an answer that nobody
        // gives here.
        void Error(int) override { steps.push_back("error"); }
    } second;
    EXPECT_EQ(second.Run(), 3);
    EXPECT_EQ(second.steps, (std::vector<std::string>{"instance", "error"}));
}

// Accelerators, with a main window created but no loop run: key presses are
// filtered as they are delivered.
class Accelerators : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables must be installed before LoadAccelerators can find one by name.
        ui::InstallAccelerators(kTestAcceleratorTables);
        application = std::make_unique<TestApplication>(log);
        auto* window = new TestMainWindow(log);
        // Run is not called in these tests, so the window is made and handed to the application by
        // hand.
        application->MainWindow = window;
        ASSERT_TRUE(window->Create());
        application->LoadAccelerators("test_accelerators");
        ASSERT_NE(application->HAccTable, nullptr) << "table names match without regard to case";
        // The window takes the focus and pending events are handled before the log is cleared, so
        // a test sees only what its own keys cause.
        window->SetFocus();
        QCoreApplication::processEvents();
        main = window->HWindow;
        log.clear();
    }

    // Declared before the application so that it is destroyed after it. The main window refers to
    // this log and its WM_DESTROY handler writes to it.
    std::vector<std::string> log;
    std::unique_ptr<TestApplication> application;
    // The main window's handle, null until SetUp has created the window.
    ui::HWND main = nullptr;
};

TEST_F(Accelerators, KeysBecomeCommandsAtTheMainWindowAndOthersPassThrough)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    // An empty expectation means that the window logs neither a command nor a character.
    const Case cases[] = {
        // Enter types character 13, the Map Features accelerator.
        {"Enter", Qt::Key_Return, Qt::NoModifier, "command 201 (accelerator)"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "command 201 (accelerator)"},
        // Ctrl+M types the same character.
        {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, "command 201 (accelerator)"},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "command 205 (accelerator)"},
        {"F1", Qt::Key_F1, Qt::NoModifier, "command 501 (accelerator)"},
        // A virtual-key accelerator wants the key alone.
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, ""},
        // A plain letter is no accelerator and reaches the window as a character.
        {"m", Qt::Key_M, Qt::NoModifier, "char 109"},
        // Alt+M types no character.
        {"Alt+M", Qt::Key_M, Qt::AltModifier, ""},
    };
    // Straight to the window's widget, and the way the desktop delivers
    // keys: to the native window first, then along the widgets.
    for (const bool throughTheWindow : {false, true}) {
        for (const Case& c : cases) {
            log.clear();
            if (throughTheWindow)
                QTest::keyClick(main->window()->windowHandle(), c.key, c.modifiers);
            else
                QTest::keyClick(main, c.key, c.modifiers);
            // Lets anything the key press posted arrive before the log is read.
            QCoreApplication::processEvents();
            const std::string got = log.empty() ? "" : log.front();
            EXPECT_EQ(got, c.expected) << c.what << (throughTheWindow ? " through the window" : "");
            // On the way through the native window one press is offered more than once, first to
            // that window and then to the widgets. Translating at both places would log two
            // commands.
            EXPECT_LE(log.size(), 1u) << c.what << ": a key is translated once";
        }
    }
}

TEST_F(Accelerators, KeysForAnotherTopLevelWindowAreNotTranslated)
{
    QLabel other("another window");
    other.show();
    // The same key gives command 201 when it goes to the main window, so an empty log shows that
    // the target window matters.
    QTest::keyClick(&other, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
}

TEST_F(Accelerators, NoTranslationWhileAModalBoxIsUp)
{
    // Neither the box's keys nor keys handed straight to the main window's
    // widget while the box is up are translated.
    WhenModal([this](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        // This comes last because it ends the box, after which the other two keys would no longer
        // fall within a modal loop.
        QTest::keyClick(modal, Qt::Key_Return); // presses the box's OK button
    });
    EXPECT_EQ(ui::MessageBox(main, "modal", "caption", ui::MB_OKCANCEL), ui::IDOK);
    QCoreApplication::processEvents();
    // The key handed to the main window's widget arrives there as a plain
    // character; nothing becomes a command.
    EXPECT_EQ(log, (std::vector<std::string>{"char 13"}));
}

TEST(MessageFilter, F1InAMessageBoxReachesTheFilterOnceAndTheBoxStillGetsItsKeys)
{
    std::vector<std::string> seen;
    // Each call is noted as code, message and WParam joined by colons. The lambda refers to the
    // local list, so the hook is removed before the test ends.
    const ui::HHOOK hook = ui::SetWindowsHook([&seen](int code, std::uintptr_t, const TMessage& msg) {
        seen.push_back(std::to_string(code) + ":" + std::to_string(msg.Message) + ":" + std::to_string(msg.WParam));
        return 1; // asks to keep the key, which a filter cannot do
    });
    ASSERT_NE(hook, 0u);
    // Through the box's native window, as the desktop delivers keys: Qt then
    // offers each press to the focused button and on to the box.
    WhenModal([](QWidget* modal) {
        QTest::keyClick(modal->windowHandle(), Qt::Key_F1);
        QTest::keyClick(modal->windowHandle(), Qt::Key_A);
        QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
    });
    const int answer = ui::MessageBox(nullptr, "press F1", "caption", ui::MB_OKCANCEL | ui::MB_ICONEXCLAMATION);
    EXPECT_TRUE(ui::UnhookWindowsHook(hook));
    // A handle works only once: removing the same hook again reports failure.
    EXPECT_FALSE(ui::UnhookWindowsHook(hook));

    const std::string keyDown = std::to_string(ui::WM_KEYDOWN);
    // One entry for each key in the order pressed, with 112 for F1, 65 for A and 27 for Escape. A
    // second entry for a key would mean that the filter ran again as Qt passed the press from the
    // button to the box.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:" + keyDown + ":112", "0:" + keyDown + ":65",
                                              "0:" + keyDown + ":27"}));
    EXPECT_EQ(answer, ui::IDCANCEL) << "Escape still reached the box";
}

TEST(MessageFilter, KeysOutsideModalLoopsAndMenusAreNotFiltered)
{
    int calls = 0;
    // The hook would count every key offered to it, so a count of 0 shows that an ordinary
    // window's keys bypass it.
    const ui::HHOOK hook = ui::SetWindowsHook([&calls](int, std::uintptr_t, const TMessage&) { return ++calls; });
    QLabel plain("plain");
    plain.show();
    QTest::keyClick(&plain, Qt::Key_F1);
    ui::UnhookWindowsHook(hook);
    EXPECT_EQ(calls, 0);
}

TEST(MessageBox, ShowsTheTextWithLineBreaksAndTheChosenButtons)
{
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // The box's properties are copied out while it is still open, since the Escape below
        // closes it.
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // The flags name only an icon, which leaves the single OK button. A lone \r and the pair \r\n
    // must each become one \n, so the text has three lines and no empty one between them.
    EXPECT_EQ(ui::MessageBox(nullptr, "first\rsecond\r\nthird", "Orla", ui::MB_ICONHAND), ui::IDOK)
        << "with one button, Escape answers OK";
    EXPECT_EQ(text, QString("first\nsecond\nthird"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

TEST(MessageBox, BeepsAreCounted)
{
    // Other tests may have beeped already, so only the difference is checked.
    const int before = ui::MessageBeepCount();
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(ui::MessageBeepCount(), before + 2);
}

} // namespace
