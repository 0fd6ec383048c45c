/*
 * Shows the wait cursor through Qt's stack of override cursors: each guard pops one entry, so the
 * cursor stays until the last nested guard ends.
 */
#include "ui/window/Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {

int shownCount = 0;
int showing = 0;

} // namespace

Selection ShowWaitCursor()
{
    ++shownCount;
    ++showing;
    if (qApp)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return Selection([] {
        --showing;
        if (qApp)
            QGuiApplication::restoreOverrideCursor();
    });
}

int WaitCursorShownCount() { return shownCount; }

bool IsWaitCursorShowing() { return showing > 0; }

} // namespace ui
