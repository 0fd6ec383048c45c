#include "ui/window/Menu.h"

#include "ui/resource/ResourceName.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ui {

namespace {

struct StoredItem {
    unsigned id = 0;
    std::optional<std::string> text; // none: a separator
};

struct StoredPopup {
    std::string title;
    std::vector<StoredItem> items;
};

std::map<std::string, std::vector<StoredPopup>>& Registry()
{
    static std::map<std::string, std::vector<StoredPopup>> menus;
    return menus;
}

const char* kCommandProperty = "ui_command_id";

// How many popups of menus connected to windows are open; the notice that
// the menu has closed goes out when the last of them hides. Moving along the
// menu bar opens the next popup before or after the previous one hides,
// depending on the platform, so the closing notice may also come between
// the two; the next popup's notice follows it at once.
int openPopups = 0;

void ConnectPopup(QMenu* popup, QMenu* holder, QPointer<NativeWindow> owner)
{
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, holder, owner] {
        ++openPopups;
        if (NativeWindow::IsLive(owner))
            SendMessage(owner, WM_MENUSELECT, reinterpret_cast<std::uintptr_t>(popup),
                        MakeMenuSelectLParam(MF_POPUP, holder));
    });
    QObject::connect(popup, &QMenu::aboutToHide, popup, [owner] {
        openPopups = std::max(0, openPopups - 1);
        if (openPopups == 0 && NativeWindow::IsLive(owner))
            SendMessage(owner, WM_MENUSELECT, 0, MakeMenuSelectLParam(kMenuClosedFlags, nullptr));
    });
    QObject::connect(popup, &QMenu::hovered, popup, [popup, owner](QAction* action) {
        if (action->menu() || action->isSeparator() || !NativeWindow::IsLive(owner))
            return;
        SendMessage(owner, WM_MENUSELECT, action->property(kCommandProperty).toUInt(),
                    MakeMenuSelectLParam(0, popup));
    });
    for (QAction* action : popup->actions())
        if (QMenu* submenu = action->menu())
            ConnectPopup(submenu, popup, owner);
}

} // namespace

void InstallMenus(std::span<const MenuTemplate> menus)
{
    for (const MenuTemplate& menu : menus) {
        std::vector<StoredPopup> popups;
        for (const PopupTemplate& popup : menu.popups) {
            StoredPopup stored{popup.title ? popup.title : "", {}};
            for (const MenuItemTemplate& item : popup.items) {
                if (item.text)
                    stored.items.push_back({item.id, std::string(item.text)});
                else
                    stored.items.push_back({0, std::nullopt});
            }
            popups.push_back(std::move(stored));
        }
        Registry()[ResourceNameKey(menu.name ? menu.name : "")] = std::move(popups);
    }
}

namespace {

// Menu texts are translated in the context "Menu" as the menu is built, the
// shortcut text after the tab with them.
QString MenuText(const std::string& text) { return QCoreApplication::translate("Menu", text.c_str()); }

} // namespace

HMENU BuildMenu(const std::string& name)
{
    const auto found = Registry().find(ResourceNameKey(name));
    if (found == Registry().end())
        return nullptr;
    auto* bar = new QMenu();
    for (const StoredPopup& stored : found->second) {
        QMenu* popup = bar->addMenu(MenuText(stored.title));
        for (const StoredItem& item : stored.items) {
            if (!item.text) {
                popup->addSeparator();
                continue;
            }
            // The text keeps its tab: Qt shows what follows it as the
            // shortcut text at the right of the item.
            QAction* action = popup->addAction(MenuText(*item.text));
            action->setProperty(kCommandProperty, item.id);
        }
    }
    return bar;
}

void DestroyMenu(HMENU menu) { delete menu; }

HMENU GetMenu(HWND window) { return NativeWindow::IsLive(window) ? window->Menu() : nullptr; }

HMENU GetSubMenu(HMENU menu, int position)
{
    if (!menu || position < 0 || position >= menu->actions().size())
        return nullptr;
    return menu->actions().at(position)->menu();
}

int GetMenuItemCount(HMENU menu) { return menu ? static_cast<int>(menu->actions().size()) : -1; }

unsigned GetMenuItemID(HMENU menu, int position)
{
    if (!menu || position < 0 || position >= menu->actions().size())
        return 0;
    const QAction* action = menu->actions().at(position);
    if (action->menu() || action->isSeparator())
        return 0;
    return action->property(kCommandProperty).toUInt();
}

std::string GetMenuString(HMENU menu, int position)
{
    if (!menu || position < 0 || position >= menu->actions().size())
        return {};
    return menu->actions().at(position)->text().toStdString();
}

void ConnectMenu(HMENU menu, HWND owner)
{
    if (!menu || !NativeWindow::IsLive(owner))
        return;
    QPointer<NativeWindow> target(owner);
    // Each item reports itself (a menu's own triggered signal repeats along
    // the chain of open popups). A chosen command is posted, so that it runs
    // once the menu has closed and its own event handling has finished.
    const std::function<void(QMenu*)> connectCommands = [&](QMenu* holder) {
        for (QAction* action : holder->actions()) {
            if (QMenu* popup = action->menu()) {
                connectCommands(popup);
            } else if (!action->isSeparator()) {
                QObject::connect(action, &QAction::triggered, action, [target, action] {
                    if (NativeWindow::IsLive(target))
                        PostMessage(target, WM_COMMAND, action->property(kCommandProperty).toUInt(), kFromMenu);
                });
            }
        }
    };
    connectCommands(menu);
    for (QAction* action : menu->actions())
        if (QMenu* popup = action->menu())
            ConnectPopup(popup, menu, target);
}

std::intptr_t MakeMenuSelectLParam(unsigned flags, HMENU menu)
{
    // The handle sits above the 16 flag bits; user-space addresses leave
    // the top bits free, so nothing is lost.
    const auto handle = reinterpret_cast<std::uintptr_t>(menu);
    return static_cast<std::intptr_t>((handle << 16) | (flags & 0xFFFF));
}

unsigned MenuSelectFlags(const TMessage& msg) { return LOWORD(static_cast<std::uintptr_t>(msg.LParam)); }

HMENU MenuSelectMenu(const TMessage& msg)
{
    return reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(msg.LParam) >> 16);
}

HMENU MenuSelectPopup(const TMessage& msg)
{
    if (!(MenuSelectFlags(msg) & MF_POPUP))
        return nullptr;
    return reinterpret_cast<HMENU>(msg.WParam);
}

} // namespace ui
