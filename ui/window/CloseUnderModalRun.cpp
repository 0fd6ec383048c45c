/*
 * Watches the raw X11 events for a request to close a top-level window that the active modal
 * widget hangs from, and takes that request over from Qt. The filter compares client messages with
 * two atoms looked up at its construction, finds the widget, and hands EndModalRunsThen a call
 * that closes it. One filter serves one application object, and the installed flag keeps a second
 * from being added.
 */
#include "ui/window/CloseUnderModalRun.h"

#include "ui/window/ModalRuns.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

bool installed = false;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // The reply is null when the request fails; otherwise it is malloc memory that the caller must
    // free.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The program's top-level window that the X window is, or null.
QWidget* TopLevelOf(xcb_window_t window)
{
    // internalWinId only reads the id, where winId would create a native window for a widget that
    // has none.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->internalWinId() == window)
            return widget;
    return nullptr;
}

// Whether the top-level window lies under the running modal window.
bool UnderModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || &window == modal)
        return false;
    // parentWidget crosses window borders, so for a box over a dialog over the main window, both
    // the dialog and the main window count as under it.
    for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget())
        if (w->window() == &window)
            return true;
    return false;
}

class CloseRequestFilter final : public QAbstractNativeEventFilter {
public:
    explicit CloseRequestFilter(xcb_connection_t* connection)
        : protocols_(InternAtom(connection, "WM_PROTOCOLS")), deleteWindow_(InternAtom(connection, "WM_DELETE_WINDOW"))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || protocols_ == XCB_ATOM_NONE)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off: 0xA1
        // becomes 0x21, a client message.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->type != protocols_ || request->format != 32 || request->data.data32[0] != deleteWindow_)
            return false;
        QWidget* window = TopLevelOf(request->window);
        if (!window || !UnderModal(*window))
            return false;
        // The window may be deleted before this call runs, so it is held through a watched
        // pointer.
        EndModalRunsThen([window = QPointer<QWidget>(window)] {
            if (window)
                window->close();
        });
        return true;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace

void CloseWindowsUnderModalRuns()
{
    if (installed || !qApp)
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    installed = true;
    static CloseRequestFilter* filter = nullptr;
    filter = new CloseRequestFilter(x11->connection());
    qApp->installNativeEventFilter(filter);
    // Gone with the application object; its destructor takes it out of the
    // event dispatcher.
    qAddPostRoutine([] {
        delete filter;
        filter = nullptr;
        installed = false;
    });
}

} // namespace ui
