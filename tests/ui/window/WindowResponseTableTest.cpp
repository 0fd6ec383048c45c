// Dispatch through response tables: a class's own rows, its bases' rows,
// commands against child notifications, and what falls through to default
// processing.
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::TMessage;

constexpr unsigned kBaseCommand = 101;
constexpr unsigned kDerivedCommand = 102;
constexpr unsigned kPrivateMessage = ui::WM_USER + 7;

// Each response appends its name to the log, so a test can compare the
// whole order in which responses ran.
class BaseWindow : public ui::TWindow {
public:
    explicit BaseWindow(std::string& log) : TWindow(nullptr, "base"), log_(log) {}
    DECLARE_RESPONSE_TABLE()

    void DefWndProc(TMessage& msg) override
    {
        Log("default");
        TWindow::DefWndProc(msg);
    }

protected:
    void Log(const std::string& what)
    {
        if (!log_.empty())
            log_ += ",";
        log_ += what;
    }
    void WMTimer(TMessage&) { Log("base"); }
    void CMBase(TMessage&) { Log("base-command"); }
    void WMCommand(TMessage&) { Log("base-any-command"); }

private:
    std::string& log_;
};

const ui::ResponseTable& BaseWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<BaseWindow, ui::TWindow>({
        {ui::Message(ui::WM_TIMER), &BaseWindow::WMTimer},
        {ui::Command(kBaseCommand), &BaseWindow::CMBase},
        {ui::Message(ui::WM_COMMAND), &BaseWindow::WMCommand},
    });
    return table;
}

class DerivedWindow : public BaseWindow {
public:
    using BaseWindow::BaseWindow;
    DECLARE_RESPONSE_TABLE()

private:
    // Calls its base's response first, as the program's responses do.
    void WMTimer(TMessage& msg)
    {
        BaseWindow::WMTimer(msg);
        Log("derived");
    }
    void CMDerived(TMessage&) { Log("derived-command"); }
    void ChildNotice(TMessage& msg) { Log("child-" + std::to_string(ui::CommandNotifyCode(msg))); }
    void WMPrivate(TMessage& msg)
    {
        Log("private");
        msg.Result = 42;
    }
};

const ui::ResponseTable& DerivedWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<DerivedWindow, BaseWindow>({
        {ui::Message(ui::WM_TIMER), &DerivedWindow::WMTimer},
        {ui::Command(kDerivedCommand), &DerivedWindow::CMDerived},
        {ui::Child(kDerivedCommand), &DerivedWindow::ChildNotice},
        {ui::Message(kPrivateMessage), &DerivedWindow::WMPrivate},
    });
    return table;
}

std::string Dispatch(ui::TWindow& window, std::string& log, TMessage msg)
{
    log.clear();
    window.HandleMessage(msg);
    return log;
}

TEST(ResponseTable, DerivedResponseCallingItsBaseFirstRunsBaseThenDerived)
{
    std::string log;
    DerivedWindow window(log);
    EXPECT_EQ(Dispatch(window, log, {ui::WM_TIMER, 0, 0, 0}), "base,derived");
}

TEST(ResponseTable, EachMessageFindsTheNearestResponseOrDefaultProcessing)
{
    std::string log;
    DerivedWindow derived(log);
    BaseWindow base(log);
    struct Case {
        const char* what;
        ui::TWindow* window;
        TMessage msg;
        const char* expected;
    };
    const Case cases[] = {
        // A command only the base answers is found through the chain.
        {"base command from a menu", &derived, {ui::WM_COMMAND, kBaseCommand, ui::kFromMenu, 0}, "base-command"},
        // The derived class's own command.
        {"derived command from an accelerator", &derived, {ui::WM_COMMAND, kDerivedCommand, ui::kFromAccelerator, 0}, "derived-command"},
        // The same id from a child control is a notification, not the command.
        {"child notification", &derived, {ui::WM_COMMAND, kDerivedCommand, ui::MakeControlLParam(5), 0}, "child-5"},
        // A command nobody names goes to the WM_COMMAND response.
        {"unknown command", &derived, {ui::WM_COMMAND, 999, ui::kFromMenu, 0}, "base-any-command"},
        // The base class does not see the rows its derived class added.
        {"derived command sent to a base object", &base, {ui::WM_COMMAND, kDerivedCommand, ui::kFromMenu, 0}, "base-any-command"},
        // Messages without a response anywhere reach default processing.
        {"unanswered message", &derived, {ui::WM_USER + 50, 0, 0, 0}, "default"},
        {"private message on the base", &base, {kPrivateMessage, 0, 0, 0}, "default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dispatch(*c.window, log, c.msg), c.expected) << c.what;
}

TEST(ResponseTable, ResponseResultIsReturnedToTheSender)
{
    std::string log;
    DerivedWindow window(log);
    TMessage msg{kPrivateMessage, 0, 0, 0};
    EXPECT_EQ(window.HandleMessage(msg), 42);
    EXPECT_EQ(log, "private");
}

TEST(DefaultProcessing, AnswersHitTestsAsClientArea)
{
    std::string log;
    BaseWindow window(log);
    TMessage msg{ui::WM_NCHITTEST, 0, 0, 0};
    EXPECT_EQ(window.HandleMessage(msg), ui::HTCLIENT);
    EXPECT_EQ(log, "default");
}

TEST(DefaultProcessing, CloseDestroysTheWindowButKeepsTheObject)
{
    std::string log;
    BaseWindow window(log);
    ASSERT_TRUE(window.Create());
    const ui::HWND handle = window.HWindow;
    ASSERT_TRUE(ui::IsWindow(handle));
    ui::SendMessage(handle, ui::WM_CLOSE, 0, 0);
    EXPECT_EQ(window.HWindow, nullptr);
    EXPECT_FALSE(ui::IsWindow(handle));
    EXPECT_EQ(ui::SendMessage(handle, ui::WM_USER + 50, 0, 0), 0) << "a destroyed handle takes no messages";
}

TEST(DefaultProcessing, RestoreCommandRestoresAMaximisedWindow)
{
    std::string log;
    BaseWindow window(log);
    ASSERT_TRUE(window.Create());
    window.ShowWindow(ui::SW_SHOWMAXIMIZED);
    ASSERT_TRUE(window.IsZoomed());
    ui::SendMessage(window.HWindow, ui::WM_SYSCOMMAND, ui::SC_RESTORE, 0);
    EXPECT_FALSE(window.IsZoomed());
}

} // namespace
