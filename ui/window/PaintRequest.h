#pragma once

#include <QEvent>
#include <QObject>

namespace ui {

// A window's scheduled paint is an event of its own, queued at low priority
// so that, as with the window system's paints, queued messages and input go
// first. Private to ui/window.
QEvent::Type PaintRequestType();
void PostPaintRequest(QObject* window);

} // namespace ui
