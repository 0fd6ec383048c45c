#pragma once

#include <QCoreApplication>
#include <QEvent>

// A destroyed window's widgets are deleted later, by the event loop; a
// benchmark runs none, so without this they would stay for the rest of the
// program and every later figure of resident memory would include them.
inline void DeleteDestroyedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
