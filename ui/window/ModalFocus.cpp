#include "ui/window/ModalFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Whether the top-level window lies under the modal window: one of the
// windows that own it, at any depth.
bool Owns(const QWidget& window, const QWidget& modal)
{
    for (const QWidget* w = modal.parentWidget(); w; w = w->parentWidget())
        if (w->window() == &window)
            return true;
    return false;
}

class ModalFocusKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        QWidget* modal = QApplication::activeModalWidget();
        if (!window->isWindow() || !modal || window == modal || !Owns(*window, *modal))
            return false;
        // After the activation has settled: asking during it is undone by
        // the platform's own handling of the same activation.
        QTimer::singleShot(0, modal, [modal = QPointer<QWidget>(modal)] {
            if (modal && modal->isVisible()) {
                modal->raise();
                modal->activateWindow();
            }
        });
        return false;
    }
};

} // namespace

void KeepKeyboardWithModalRuns()
{
    static QPointer<ModalFocusKeeper> keeper;
    if (keeper || !qApp)
        return;
    keeper = new ModalFocusKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace ui
