/*
 * Switches the platform's accessibility on and stores the update events Qt reports. The handler is
 * static, so it finds the log through one file-wide pointer, which the constructor sets before
 * installing the handler and the destructor clears after restoring the previous one. Counting
 * scans the stored events.
 */
#include "AccessibleEventLog.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

AccessibleEventLog* current = nullptr;

QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // Without a platform integration this is null, and both callers then skip the switch.
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibleEventLog::AccessibleEventLog()
{
    current = this;
    previous_ = QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(true);
}

AccessibleEventLog::~AccessibleEventLog()
{
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    current = nullptr;
}

void AccessibleEventLog::Record(QAccessibleEvent* event)
{
    if (current)
        current->events_.push_back({event->accessibleInterface(), event->type()});
}

int AccessibleEventLog::Count(const QAccessibleInterface* object, QAccessible::Event type) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Event& event) {
        return event.object == object && event.type == type;
    }));
}
