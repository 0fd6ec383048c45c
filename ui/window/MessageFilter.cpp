#include "ui/window/MessageFilter.h"

#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include <utility>
#include <vector>

namespace ui {

namespace {

struct Hook {
    HHOOK handle;
    MessageFilterProc filter;
};

std::vector<Hook>& Hooks()
{
    static std::vector<Hook> hooks;
    return hooks;
}

HHOOK nextHook = 1;

KeyTranslator& Translator()
{
    static KeyTranslator translator;
    return translator;
}

// The program's top-level window that a key sent to this object is meant for.
HWND TopLevelWindowOf(QObject* receiver)
{
    QWidget* widget = nullptr;
    if (receiver->isWidgetType()) {
        widget = static_cast<QWidget*>(receiver);
    } else if (receiver->isWindowType()) {
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->windowHandle() == receiver)
                widget = topLevel;
    }
    if (!widget)
        return nullptr;
    QWidget* frame = widget->window();
    auto* client = frame->findChild<NativeWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return NativeWindow::IsLive(client) ? client : nullptr;
}

// The application-wide filter. Qt offers one key press to the window and then
// to each widget from the focus widget up to the top while none accepts it,
// and the application's filter sees each of those deliveries; only the first
// delivery of a press counts here.
class KeyFilter final : public QObject {
public:
    explicit KeyFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            lastPress_ = nullptr;
            lastReceiver_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool repeated = IsSamePressPassedOn(receiver, event);
        lastPress_ = event;
        lastReceiver_ = receiver;
        if (repeated)
            return false;
        return Filter(receiver, static_cast<QKeyEvent*>(event));
    }

private:
    bool IsSamePressPassedOn(QObject* receiver, const QEvent* event) const
    {
        if (event != lastPress_)
            return false;
        // A new press may sit where the previous one did (Qt's events live on
        // the stack), so only a delivery further along the same path counts
        // as the same press.
        QObject* previous = lastReceiver_.data();
        if (!previous || previous == receiver)
            return false;
        if (previous->isWindowType())
            return receiver->isWidgetType();
        // A menu opened from the menu bar hands the keys it does not use on
        // to the bar.
        if (qobject_cast<QMenu*>(previous) && qobject_cast<QMenuBar*>(receiver))
            return true;
        if (previous->isWidgetType() && receiver->isWidgetType())
            return static_cast<QWidget*>(receiver)->isAncestorOf(static_cast<QWidget*>(previous));
        return false;
    }

    static bool Filter(QObject* receiver, QKeyEvent* event)
    {
        QWidget* popup = QApplication::activePopupWidget();
        int code = -1;
        if (qobject_cast<QMenu*>(popup))
            code = MSGF_MENU;
        else if (QApplication::activeModalWidget())
            code = MSGF_DIALOGBOX;
        if (code >= 0) {
            const TMessage msg{WM_KEYDOWN, KeyStrokeOf(*event).virtualKey, 0, 0};
            // A filter may unhook itself or others while it runs.
            const std::vector<Hook> hooks(Hooks().rbegin(), Hooks().rend());
            for (const Hook& hook : hooks)
                hook.filter(code, 0, msg);
            return false;
        }
        // Another popup (a drop-down list) has the keyboard to itself.
        if (popup || !Translator())
            return false;
        const KeyTranslator translator = Translator();
        return translator(TopLevelWindowOf(receiver), KeyStrokeOf(*event));
    }

    const QEvent* lastPress_ = nullptr;
    QPointer<QObject> lastReceiver_;
};

void EnsureFilterInstalled()
{
    static QPointer<KeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new KeyFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

HHOOK SetWindowsHook(MessageFilterProc filter)
{
    if (!filter)
        return 0;
    EnsureFilterInstalled();
    const HHOOK handle = nextHook++;
    Hooks().push_back({handle, std::move(filter)});
    return handle;
}

bool UnhookWindowsHook(HHOOK hook)
{
    return std::erase_if(Hooks(), [hook](const Hook& entry) { return entry.handle == hook; }) > 0;
}

void SetMainLoopTranslator(KeyTranslator translator)
{
    EnsureFilterInstalled();
    Translator() = std::move(translator);
}

} // namespace ui
