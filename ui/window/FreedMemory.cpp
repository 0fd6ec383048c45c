#include "ui/window/FreedMemory.h"

#include <QCoreApplication>
#include <QTimer>

#include <malloc.h>

namespace ui {

namespace {

// Long enough for the paints that follow a window's first one (its
// children's) and the events of its showing to have run.
constexpr int kSettleMilliseconds = 1000;

bool pending = false;

} // namespace

void GiveBackFreedMemorySoon()
{
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(kSettleMilliseconds, QCoreApplication::instance(), [] {
        pending = false;
        malloc_trim(0);
    });
}

} // namespace ui
