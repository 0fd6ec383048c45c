#include "ui/access/Accessibility.h"

#include "ui/access/WindowAccessible.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

// Whether the widget is the frame that holds a top-level window's client area.
bool IsWindowFrame(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    for (const QObject* child : widget->children())
        if (const auto* native = qobject_cast<const NativeWindow*>(child); native && native->Frame() == widget)
            return true;
    return false;
}

QAccessibleInterface* MakeWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(NativeWindow::staticMetaObject.className()))
        return new WindowAccessible(static_cast<NativeWindow*>(object));
    // A top-level window's frame is a plain widget; it is announced as the
    // window it is, with its title as its name.
    if (className == QLatin1String("QWidget") && IsWindowFrame(static_cast<QWidget*>(object)))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

WindowAccessible* LiveAccessible(TWindow& window)
{
    return NativeWindow::IsLive(window.HWindow) ? WindowAccessible::Of(window.HWindow) : nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Qt keeps one entry per factory, and drops them all when the
    // application object goes, so installing again is both safe and needed
    // after that.
    QAccessible::installFactory(&MakeWindowAccessible);
}

void PublishAccessible(TWindow& window, AccessibleRole role, const std::string& name,
                       const std::string& description)
{
    WindowAccessible* object = LiveAccessible(window);
    if (!object)
        return;
    object->SetRole(role);
    if (object->SetName(QString::fromStdString(name)))
        NotifyAccessible(window.HWindow, QAccessible::NameChanged);
    if (object->SetDescription(QString::fromStdString(description)))
        NotifyAccessible(window.HWindow, QAccessible::DescriptionChanged);
}

void HideFromAccessibility(TWindow& window)
{
    if (WindowAccessible* object = LiveAccessible(window))
        object->SetHidden(true);
}

} // namespace ui
