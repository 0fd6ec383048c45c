#include "ui/dialog/DialogScrollBar.h"

#include <QEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace ui {

DialogScrollBar::DialogScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void DialogScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    // Styles that mark the focus only after it moved by the keyboard would
    // leave the bar that has it when the dialog opens unmarked.
    focus.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

// The focus belongs to the bar only while its dialog is the active window,
// so the mark comes and goes with the dialog's activation too.
void DialogScrollBar::changeEvent(QEvent* event)
{
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();
}

} // namespace ui
