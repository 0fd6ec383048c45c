#include "ui/Accessibility.h"

#include "ui/NativeWindow.h"
#include "ui/Window.h"
#include "ui/WindowAccessible.h"

#include <QAccessible>

namespace ui {

namespace {

QAccessibleInterface* MakeWindowAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(NativeWindow::staticMetaObject.className()))
        return nullptr;
    return new WindowAccessible(static_cast<NativeWindow*>(object));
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
