// Menus built from templates: structure and texts, the menu bar above the
// client area, commands and menu-select notices at the owner, and the
// message filter while a popup is open.
#include "ui/window/Menu.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using ui::TMessage;

// The command id that the File popup's only item carries; the filter test opens this popup without
// choosing the item, so no command is logged there.
constexpr ui::MenuItemTemplate kFileItems[] = {{24340, "E&xit"}};
// The separator takes a position of its own, so item 205 sits at index 2, not 1. The tests trigger
// it and read its id by that index.
constexpr ui::MenuItemTemplate kDisplayItems[] = {
    {201, "&Map Features...\tCTRL+M"},
    ui::kMenuSeparator,
    {205, "&Colors...\tCTRL+C"},
};
// The order here fixes the positions in the bar: File is 0 and Display is 1, which the log shows
// as "popup0" and "popup1".
constexpr ui::PopupTemplate kPopups[] = {{"&File", kFileItems}, {"&Display", kDisplayItems}};
// The tests ask for this menu as "menutest", "MenuTest" and "MENUTEST", so the lookup by name has
// to ignore case.
constexpr ui::MenuTemplate kMenus[] = {{"MENUTEST", kPopups}};

class MenuWindow : public ui::TWindow {
public:
    MenuWindow() : TWindow(nullptr, "menus")
    {
        Attr.Style = ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE;
        Attr.X = 30;
        Attr.Y = 30;
        Attr.W = 300;
        Attr.H = 200;
    }
    DECLARE_RESPONSE_TABLE()
    std::string GetClassName() override { return "MenuTestClass"; }

    // Popups named by their position in the bar, so the log reads plainly.
    std::vector<std::string> log;

private:
    // The null test comes first, so a null menu reads "none" even while the window has no menu
    // itself. Only popups directly in the current bar are searched; any other handle gives "?".
    std::string Name(ui::HMENU menu) const
    {
        if (!menu)
            return "none";
        if (menu == GetMenu())
            return "bar";
        for (int i = 0; i < ui::GetMenuItemCount(GetMenu()); ++i)
            if (ui::GetSubMenu(GetMenu(), i) == menu)
                return "popup" + std::to_string(i);
        return "?";
    }
    // Writes one line for each notice. The closing notice is known by its whole flag value, so it
    // is tested before the single MF_POPUP bit. A popup is named through its handle, a plain item
    // by the id in WParam: hovering over Map Features gives "select 201 in popup1".
    void WMMenuSelect(TMessage& msg)
    {
        std::ostringstream line;
        line << "select ";
        if (ui::MenuSelectFlags(msg) == ui::kMenuClosedFlags)
            line << "closed in " << Name(ui::MenuSelectMenu(msg));
        else if (ui::MenuSelectFlags(msg) & ui::MF_POPUP)
            line << Name(ui::MenuSelectPopup(msg)) << " in " << Name(ui::MenuSelectMenu(msg));
        else
            line << msg.WParam << " in " << Name(ui::MenuSelectMenu(msg));
        log.push_back(line.str());
    }
    // LParam tells where a command came from, and only one from a menu gets the suffix: choosing
    // Colors logs "command 205 (menu)".
    void WMCommand(TMessage& msg)
    {
        log.push_back("command " + std::to_string(msg.WParam) + (msg.LParam == ui::kFromMenu ? " (menu)" : ""));
    }
};

// Built on the first call and shared by all objects of the class. Naming TWindow as the base lets
// messages without a row here go on to its responses.
const ui::ResponseTable& MenuWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<MenuWindow, ui::TWindow>({
        {ui::Message(ui::WM_MENUSELECT), &MenuWindow::WMMenuSelect},
        {ui::Message(ui::WM_COMMAND), &MenuWindow::WMCommand},
    });
    return table;
}

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The templates must be installed before AssignMenu, which finds the menu by name among
        // them.
        ui::InstallMenus(kMenus);
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(window.AssignMenu("menutest"));
        // Lets whatever creation and the new menu have queued arrive first, then empties the log,
        // so that each test sees only the messages it causes itself.
        QCoreApplication::processEvents();
        window.log.clear();
    }
    MenuWindow window;
};

TEST(MenuTemplates, BuildTheBarPopupsAndItemsAsWritten)
{
    ui::InstallMenus(kMenus);
    EXPECT_EQ(ui::BuildMenu("NO SUCH MENU"), nullptr);
    ui::HMENU bar = ui::BuildMenu("MenuTest");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(ui::GetMenuItemCount(bar), 2);
    EXPECT_EQ(ui::GetMenuString(bar, 0), "&File");
    EXPECT_EQ(ui::GetMenuString(bar, 1), "&Display");
    // The bar has popups at 0 and 1, so 2 is the first position past the end, and asking for it
    // gives null.
    EXPECT_EQ(ui::GetSubMenu(bar, 2), nullptr);

    ui::HMENU display = ui::GetSubMenu(bar, 1);
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(ui::GetMenuItemCount(display), 3);
    EXPECT_EQ(ui::GetMenuItemID(display, 0), 201u);
    EXPECT_EQ(ui::GetMenuString(display, 0), "&Map Features...\tCTRL+M");
    EXPECT_TRUE(display->actions().at(1)->isSeparator());
    EXPECT_EQ(ui::GetMenuItemID(display, 2), 205u);
    EXPECT_EQ(ui::GetMenuItemID(bar, 0), 0u) << "a popup has no command id";
    // This bar was never assigned to a window, so the test has to destroy it itself.
    ui::DestroyMenu(bar);
}

TEST_F(Menus, TheClientAreaLiesBelowTheMenuBar)
{
    ASSERT_NE(window.GetMenu(), nullptr);
    EXPECT_EQ(ui::GetMenu(window.HWindow), window.GetMenu());
    const ui::Rect client = window.GetClientRect();
    const ui::Rect frame = window.GetWindowRect();
    // Equal widths mean that the frame adds nothing at the sides; the whole difference between the
    // two rectangles is in height.
    EXPECT_EQ(client.Width(), frame.Width());
    EXPECT_GT(frame.Height() - client.Height(), 10) << "the menu bar takes its own rows";
    const QPoint clientOrigin = window.HWindow->mapToGlobal(QPoint(0, 0));
    // Compares the bottom edges in screen coordinates. As they coincide, the rows missing from the
    // client area must all lie above it.
    EXPECT_EQ(clientOrigin.y() + client.Height(), window.HWindow->Frame()->mapToGlobal(QPoint(0, 0)).y() + frame.Height());
}

// A window whose class names a menu has it, and its client area below it,
// when WM_CREATE arrives, before the window is ever shown.
class ClassMenuWindow : public ui::TWindow {
public:
    // Unlike MenuWindow, this one leaves Attr.Style alone, and so is created without being shown.
    ClassMenuWindow() : TWindow(nullptr, "class menu")
    {
        Attr.X = 10;
        Attr.Y = 10;
        Attr.W = 300;
        Attr.H = 200;
    }
    DECLARE_RESPONSE_TABLE()
    std::string GetClassName() override { return "MenuTestClassWithMenu"; }
    void GetWindowClass(ui::WindowClass& windowClass) override { windowClass.MenuName = "MENUTEST"; }

    // Starts false, so the test also fails if WM_CREATE never reaches the response.
    bool hadMenu = false;
    ui::Rect clientAtCreate;

private:
    // Takes the measurements while Create is still running. Looking after Create returned could
    // not tell a menu that was there in time from one added later.
    void WMCreate(TMessage&)
    {
        hadMenu = GetMenu() != nullptr;
        clientAtCreate = GetClientRect();
    }
};

const ui::ResponseTable& ClassMenuWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<ClassMenuWindow, ui::TWindow>({
        {ui::Message(ui::WM_CREATE), &ClassMenuWindow::WMCreate},
    });
    return table;
}

TEST(ClassMenu, IsInPlaceWithTheClientAreaBelowItWhenCreateArrives)
{
    ui::InstallMenus(kMenus);
    ClassMenuWindow window;
    ASSERT_TRUE(window.Create());
    EXPECT_TRUE(window.hadMenu);
    EXPECT_EQ(window.clientAtCreate.Width(), 300);
    EXPECT_GT(window.clientAtCreate.Height(), 100);
    // The height must lie between 100 and 190: less than the 200 asked for by more than 10 rows of
    // menu bar, yet with most of the window left.
    EXPECT_LT(window.clientAtCreate.Height(), 200 - 10);
    EXPECT_FALSE(window.IsWindowVisible()) << "no WS_VISIBLE, so it stays hidden";
}

TEST_F(Menus, AssigningAgainReplacesTheMenu)
{
    // A QPointer turns null when its object is deleted, so the old menu can be checked after its
    // end, where a plain pointer would dangle.
    QPointer<QMenu> first = window.GetMenu();
    ASSERT_TRUE(window.AssignMenu("MENUTEST"));
    EXPECT_NE(window.GetMenu(), nullptr);
    // The old menu is checked only after events have run, since it need not be gone by the time
    // AssignMenu returns.
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull()) << "the previous menu is destroyed";
    EXPECT_FALSE(window.AssignMenu("NO SUCH MENU"));
}

TEST_F(Menus, ChoosingAnItemPostsItsCommand)
{
    ui::HMENU display = ui::GetSubMenu(window.GetMenu(), 1);
    // Triggering the action stands in for a click; the popup need not be open for it.
    display->actions().at(2)->trigger();
    EXPECT_TRUE(window.log.empty()) << "the command is posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(window.log, (std::vector<std::string>{"command 205 (menu)"}));
}

TEST_F(Menus, OpeningHoveringAndClosingAPopupSendMenuSelect)
{
    ui::HMENU display = ui::GetSubMenu(window.GetMenu(), 1);
    display->popup(QPoint(50, 50));
    QCoreApplication::processEvents();
    // Hovering is reported by the action itself, so the test needs no mouse movement. Hiding the
    // popup then brings the closing notice, which carries no menu and is logged as "none".
    display->actions().at(0)->hover();
    display->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.log, (std::vector<std::string>{"select popup1 in bar", "select 201 in popup1",
                                                    "select closed in none"}));
}

TEST_F(Menus, F1InAnOpenPopupReachesTheFilterAsAMenuKey)
{
    std::vector<int> codes;
    // The filter looks only at WParam, not at the message number, and returns 0 to let every
    // message through. It holds codes by reference, so it must be unhooked before codes goes out
    // of scope.
    const ui::HHOOK hook = ui::SetWindowsHook([&codes](int code, std::uintptr_t, const TMessage& msg) {
        if (msg.WParam == ui::VK_F1)
            codes.push_back(code);
        return 0;
    });
    ui::HMENU file = ui::GetSubMenu(window.GetMenu(), 0);
    file->popup(QPoint(50, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), file);
    // A click is a press and a release, so the single entry expected below also shows that the
    // filter is not called with F1 twice for one click.
    QTest::keyClick(file, Qt::Key_F1);
    file->hide();
    EXPECT_EQ(codes, (std::vector<int>{ui::MSGF_MENU}));

    // Opened from the menu bar, as Alt and a letter open it, the menu hands
    // a key it does not use on to the bar: one press is still one key.
    codes.clear();
    auto* bar = window.HWindow->window()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    bar->setActiveAction(file->menuAction());
    // The popup may open some time after its action becomes active. Sending the key earlier would
    // miss it, so the test waits up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file; }, 2000));
    QTest::keyClick(file, Qt::Key_F1);
    file->hide();
    ui::UnhookWindowsHook(hook);
    EXPECT_EQ(codes, (std::vector<int>{ui::MSGF_MENU}));
}

} // namespace
