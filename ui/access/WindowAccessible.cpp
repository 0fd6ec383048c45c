/*
 * Gives each native window an accessible object whose published role and texts take precedence
 * over Qt's own. The child functions all go through Children, which builds the list afresh at each
 * call, so count, index and lookup follow the same order and the same omissions. The notify
 * functions pass changes on to Qt.
 */
#include "ui/access/WindowAccessible.h"

#include "ui/access/AccessibleRegion.h"
#include "ui/access/RegionAccessible.h"
#include "ui/window/NativeWindow.h"

#include <algorithm>

namespace ui {

QAccessible::Role ToQtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::StaticText: return QAccessible::StaticText;
    case AccessibleRole::Graphic: return QAccessible::Graphic;
    case AccessibleRole::Client: break;
    }
    // Reached for Client, and also for a value outside the enumeration.
    return QAccessible::Client;
}

void NotifyAccessible(QObject* object, QAccessible::Event change)
{
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

void NotifyAccessible(QAccessibleInterface* object, QAccessible::Event change)
{
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleEvent event(object, change);
    QAccessible::updateAccessibility(&event);
}

WindowAccessible::WindowAccessible(NativeWindow* window) : QAccessibleWidget(window, QAccessible::Client) {}

WindowAccessible* WindowAccessible::Of(NativeWindow* window)
{
    if (!window)
        return nullptr;
    // Null when the factory did not make this window's object, since Qt then supplies one of
    // another class.
    return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window));
}

bool WindowAccessible::SetName(const QString& name)
{
    if (name == name_)
        return false;
    name_ = name;
    return true;
}

bool WindowAccessible::SetDescription(const QString& description)
{
    if (description == description_)
        return false;
    description_ = description;
    return true;
}

QAccessible::Role WindowAccessible::role() const { return ToQtRole(role_); }

QString WindowAccessible::text(QAccessible::Text kind) const
{
    // An empty published text counts as none, and Qt's own answer for the widget is used.
    if (kind == QAccessible::Name && !name_.isEmpty())
        return name_;
    if (kind == QAccessible::Description && !description_.isEmpty())
        return description_;
    return QAccessibleWidget::text(kind);
}

// With two regions and three child windows, one of them hidden, the list has four entries: the
// regions at 0 and 1, the two remaining windows at 2 and 3.
std::vector<QAccessibleInterface*> WindowAccessible::Children() const
{
    std::vector<QAccessibleInterface*> children;
    // widget() is null once the widget has gone, and the object then has no children.
    const auto* native = static_cast<const NativeWindow*>(widget());
    if (!native)
        return children;
    if (const TWindow* owner = native->Owner())
        for (AccessibleRegion* region : AccessibleRegion::Of(*owner))
            if (QAccessibleInterface* object = RegionAccessible::For(*region))
                children.push_back(object);
    for (QObject* item : native->children()) {
        auto* child = qobject_cast<QWidget*>(item);
        // Children of a QObject need not be widgets, and a widget that is a top-level window of
        // its own does not lie inside this one.
        if (!child || child->isWindow())
            continue;
        // A destroyed window's widget lingers until Qt deletes it; to the
        // program it is gone already.
        if (auto* childWindow = qobject_cast<NativeWindow*>(child); childWindow && !NativeWindow::IsLive(childWindow))
            continue;
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child);
        if (!object)
            continue;
        // Skipping the object here also leaves out whatever lies below it, as a walk down the tree
        // never reaches it.
        if (auto* windowObject = dynamic_cast<WindowAccessible*>(object); windowObject && windowObject->Hidden())
            continue;
        children.push_back(object);
    }
    return children;
}

int WindowAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* WindowAccessible::child(int index) const
{
    const std::vector<QAccessibleInterface*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<std::size_t>(index)];
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<QAccessibleInterface*> children = Children();
    // Comparing addresses works because Qt's cache and RegionAccessible::For hand out the same
    // object again while it lives.
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

} // namespace ui
