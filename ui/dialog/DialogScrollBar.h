#pragma once

#include <QScrollBar>

namespace ui {

// Private to ui/: the widget behind a dialog's scroll bar. The desktop's
// style draws no mark on a scroll bar that has the keyboard focus, so one
// working the dialog from the keyboard could not tell which bar the arrow
// keys move; this one draws the style's focus frame around itself then.
class DialogScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    DialogScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace ui
