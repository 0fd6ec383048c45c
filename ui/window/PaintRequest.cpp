/*
 * Registers one Qt event type on first use and posts low-priority events of it, which Qt's queue
 * then owns.
 */
#include "ui/window/PaintRequest.h"

#include <QCoreApplication>

namespace ui {

QEvent::Type PaintRequestType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostPaintRequest(QObject* window)
{
    QCoreApplication::postEvent(window, new QEvent(PaintRequestType()), Qt::LowEventPriority);
}

} // namespace ui
