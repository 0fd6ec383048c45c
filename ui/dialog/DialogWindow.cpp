/*
 * Turns a dialog template into a frame with Qt widgets in it, works out their pixel sizes, handles
 * the dialog keys and runs the modal loop. The constructor makes the bare frame; Build then
 * chooses the units and makes the controls, FitEntries may enlarge everything once the controls
 * have their contents, and Run blocks until Exit. All placement goes through units_, so enlarging
 * means changing the units and placing everything again. controls_ keeps template order, which
 * Tab, the arrow keys and the search for the default button all walk. Keys reach the event filter
 * before the focused control and end as a focus move, a button click or a command sent to the
 * dialog.
 */
#include "ui/dialog/DialogWindow.h"

#include "ui/dialog/Button.h"
#include "ui/dialog/ControlKind.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/ListBox.h"
#include "ui/dialog/RadioButton.h"
#include "ui/window/CloseUnderModalRun.h"
#include "ui/window/Messages.h"
#include "ui/window/ModalFocus.h"
#include "ui/window/NativeWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Upper limit of the enlargement on each axis, as a multiple of the system font's units. One
// control with a very long text can at most double the dialog.
constexpr double kMostWidening = 2.0;

} // namespace

DialogWindow::DialogWindow(TDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* ownerFrame)
    : dialog_(dialog), template_(dialogTemplate)
{
    frame_ = new QWidget(ownerFrame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame_->setWindowTitle(QString::fromUtf8(dialogTemplate.caption ? dialogTemplate.caption : ""));
    // With an owner only that window and those above it are blocked; without one the whole program
    // is.
    frame_->setWindowModality(ownerFrame ? Qt::WindowModal : Qt::ApplicationModal);
    // Closing the frame must not delete it, because Run still reads and hides it after the loop
    // ends.
    frame_->setAttribute(Qt::WA_DeleteOnClose, false);
}

DialogWindow::~DialogWindow()
{
    if (loop_)
        loop_->exit(0);
}

// The base units, widened when a text would not fit its control at the
// font's own average width (fonts of today are wider than the one the
// templates were drawn for), so that nothing is clipped.
DialogBaseUnits DialogWindow::FittedUnits() const
{
    const DialogBaseUnits base = SystemDialogBaseUnits();
    const QFontMetrics metrics(QApplication::font());
    double factorX = 1.0;
    double factorY = 1.0;
    for (const ControlTemplate& entry : template_.controls) {
        const Rect given = MapDialogRect(entry.x, entry.y, entry.cx, entry.cy, base);
        // Controls without an area are left out because the factors below divide by the width and
        // the height.
        if (given.Width() <= 0 || given.Height() <= 0 || !entry.text)
            continue;
        // A control of a type that no kind names keeps the room its
        // template gives.
        const ControlKind* kind = MatchingKind(entry.controlClass, entry.style);
        const Size needed = kind && kind->textRoom ? kind->textRoom(entry, metrics, base) : Size{};
        // The neediest control sets the factor for the whole dialog, so the layout keeps its
        // proportions. With a base width of 7, a control of 40 units has 70 pixels; if its text
        // needs 91, the factor is 1.3 and the width becomes 10 (9.1 rounded up), which gives 100
        // pixels.
        factorX = std::max(factorX, static_cast<double>(needed.cx) / given.Width());
        factorY = std::max(factorY, static_cast<double>(needed.cy) / given.Height());
    }
    factorX = std::min(factorX, kMostWidening);
    factorY = std::min(factorY, kMostWidening);
    return {static_cast<int>(std::ceil(base.charWidth * factorX)),
            static_cast<int>(std::ceil(base.charHeight * factorY))};
}

void DialogWindow::Build(NativeWindow* client, QWidget* ownerClient)
{
    client_ = client;
    // Must come before the controls are made, since MakeWidget places each of them with units_.
    units_ = FittedUnits();
    client->setFocusPolicy(Qt::NoFocus);

    int group = 0;
    int index = 0;
    for (const ControlTemplate& entry : template_.controls) {
        // The first control belongs to group 0 whether or not it has WS_GROUP. With the style on
        // controls 0 and 3, controls 0 to 2 form group 0 and group 1 starts at 3.
        if (index > 0 && (entry.style & WS_GROUP))
            ++group;
        Control control;
        control.entry = &entry;
        control.kind = &WidgetKind(entry);
        control.group = group;
        controls_.push_back(control);
        controls_.back().widget = MakeWidget(*control.kind, entry, index);
        ++index;
    }
    // Frames and group boxes go under the controls they surround, once
    // every control is made.
    for (const Control& control : controls_)
        if (control.widget && control.kind->drawnUnder)
            control.widget->lower();

    // The template's place is counted from the owner's client area.
    ownerOrigin_ = ownerClient ? ownerClient->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    // ownerOrigin_ is kept as a member because FitEntries places the frame again later, from the
    // same origin.
    SizeAndPlaceFrame();
}

void DialogWindow::SizeAndPlaceFrame()
{
    const Rect size = MapDialogRect(0, 0, template_.cx, template_.cy, units_);
    // Client and frame get the same fixed size, so the user cannot resize the dialog.
    client_->setFixedSize(size.Width(), size.Height());
    frame_->setFixedSize(size.Width(), size.Height());
    client_->SettleLayout();
    const Rect place = MapDialogRect(template_.x, template_.y, 0, 0, units_);
    // With the owner's client at (100, 50), units of 8 by 16 and a template place of (11, 22), the
    // offset is 22 and 44 pixels and the frame goes to (122, 94).
    frame_->move(ownerOrigin_.x() + place.left, ownerOrigin_.y() + place.top);
}

void DialogWindow::FitEntries(bool keepCentre)
{
    // The list boxes hold their entries now, whose rows they show whole.
    for (const Control& control : controls_)
        if (control.widget && control.kind == &kListBoxKind)
            Place(*control.widget, *control.kind, *control.entry);
    double factorX = 1.0;
    double factorY = 1.0;
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        // isHidden tells whether the control itself was hidden, so controls of a dialog not yet on
        // screen are still measured; isVisible would be false for all of them.
        if (!widget || widget->isHidden())
            continue;
        if (control.kind->contentWidth && widget->width() > 0)
            factorX = std::max(factorX, static_cast<double>(control.kind->contentWidth(*widget)) / widget->width());
        if (control.kind->contentHeight && widget->height() > 0)
            factorY = std::max(factorY, static_cast<double>(control.kind->contentHeight(*widget)) / widget->height());
    }
    // The limit is counted from the system units, not from units_, so repeated calls cannot add
    // up. With a system width of 7 the limit is 14: units already at 10 with a factor of 1.5 would
    // give 15 and are cut to 14.
    const DialogBaseUnits system = SystemDialogBaseUnits();
    const int widest = static_cast<int>(std::ceil(system.charWidth * kMostWidening));
    const int tallest = static_cast<int>(std::ceil(system.charHeight * kMostWidening));
    const int widened = std::min(widest, static_cast<int>(std::ceil(units_.charWidth * factorX)));
    const int heightened = std::min(tallest, static_cast<int>(std::ceil(units_.charHeight * factorY)));
    // When nothing has to grow, the frame keeps its present place and size.
    if (widened <= units_.charWidth && heightened <= units_.charHeight)
        return;
    units_.charWidth = std::max(units_.charWidth, widened);
    units_.charHeight = std::max(units_.charHeight, heightened);
    // Read before SizeAndPlaceFrame, which moves the frame back to the template's place and so
    // loses the old centre.
    const QRect before = frame_->geometry();
    for (const Control& control : controls_)
        if (control.widget)
            Place(*control.widget, *control.kind, *control.entry);
    SizeAndPlaceFrame();
    if (!keepCentre)
        return;
    // Widened about its centre, and kept on its screen as it placed itself.
    QRect after(QPoint(0, 0), frame_->size());
    // A frame at left 100 that grows from 200 to 300 pixels moves to left 50.
    after.moveCenter(before.center());
    if (const QScreen* screen = frame_->screen()) {
        const QRect desk = screen->virtualGeometry();
        // QRect's right() is the last pixel inside, hence the + 1. On a desktop from 0 to 1919, a
        // frame 300 wide can start at 1620 at the furthest. The bounds are those of the whole
        // virtual desktop, which may span several screens.
        after.moveLeft(std::min(std::max(after.left(), desk.left()), desk.right() + 1 - after.width()));
        after.moveTop(std::min(std::max(after.top(), desk.top()), desk.bottom() + 1 - after.height()));
    }
    frame_->move(after.topLeft());
}

// Both the first layout and every later enlargement come through here, so a kind with a place
// function of its own is treated alike in both.
void DialogWindow::Place(QWidget& widget, const ControlKind& kind, const ControlTemplate& entry) const
{
    const Rect rect = MapDialogRect(entry.x, entry.y, entry.cx, entry.cy, units_);
    if (kind.place)
        kind.place(widget, rect);
    else
        widget.setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

QWidget* DialogWindow::MakeWidget(const ControlKind& kind, const ControlTemplate& entry, int index)
{
    QWidget* widget = kind.makeWidget(*this, entry, index);
    Place(*widget, kind, entry);
    // A control without WS_TABSTOP still accepts focus by click and from the program, which lets
    // the arrow keys reach the other radio buttons of a group while Tab passes them by.
    Qt::FocusPolicy focus = (entry.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    if (!kind.takesFocus)
        focus = Qt::NoFocus;
    widget->setFocusPolicy(focus);
    widget->setEnabled(!(entry.style & WS_DISABLED));
    // Set explicitly either way, because CanFocus and FitEntries go by the widget's own hidden
    // flag.
    widget->setVisible((entry.style & WS_VISIBLE) != 0);
    widget->installEventFilter(this);
    return widget;
}

QWidget* DialogWindow::Client() const { return client_; }

const DialogWindow::Control* DialogWindow::Find(int id) const
{
    // -1 is shared by controls nobody addresses, so it never matches. If an id occurs twice, the
    // first in template order is found.
    for (const Control& control : controls_)
        if (control.entry->id == id && id != -1)
            return &control;
    return nullptr;
}

QWidget* DialogWindow::WidgetOf(int id) const
{
    const Control* control = Find(id);
    // Also null when the control is known but its widget has been destroyed, as the QPointer
    // clears itself.
    return control ? control->widget.data() : nullptr;
}

int DialogWindow::DefaultId() const
{
    for (const Control& control : controls_)
        if (IsDefaultPushButton(control.entry->controlClass, control.entry->style))
            return control.entry->id;
    return IDOK;
}

int DialogWindow::IndexOf(const QWidget* widget) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].widget == widget)
            return static_cast<int>(i);
    return -1;
}

bool DialogWindow::CanFocus(int index) const
{
    const Control& control = controls_[index];
    // Focusable here includes controls without WS_TABSTOP; callers that move by Tab test that
    // style themselves.
    return control.widget && control.widget->isEnabled() && !control.widget->isHidden() &&
           control.widget->focusPolicy() != Qt::NoFocus;
}

void DialogWindow::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (CanFocus(static_cast<int>(i)) && (controls_[i].entry->style & WS_TABSTOP)) {
            controls_[i].widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::PressEnter()
{
    QWidget* focused = frame_->focusWidget();
    const int index = IndexOf(focused);
    // Only a push button takes Enter for itself; with a check box or radio button focused, the
    // default button is pressed instead.
    if (index >= 0 && IsPushButton(controls_[index].entry->controlClass, controls_[index].entry->style)) {
        static_cast<QPushButton*>(focused)->click();
        return;
    }
    const int defaultId = DefaultId();
    const Control* control = Find(defaultId);
    if (control && control->widget && control->widget->isEnabled() &&
        IsPushButton(control->entry->controlClass, control->entry->style)) {
        static_cast<QPushButton*>(control->widget.data())->click();
        return;
    }
    // A template without a default push button gets here with IDOK, so Enter still works as OK
    // when there is no such button to click.
    dialog_.SendCommand(defaultId);
}

void DialogWindow::MoveTab(bool forward)
{
    const int count = static_cast<int>(controls_.size());
    if (count == 0)
        return;
    int index = IndexOf(frame_->focusWidget());
    for (int step = 0; step < count; ++step) {
        // An index of -1 (no control focused) fits both directions: with 5 controls, forward
        // starts at 0 and backward at 4. As many steps as there are controls cover each one once,
        // ending at the starting one.
        index = forward ? (index + 1) % count : (index <= 0 ? count - 1 : index - 1);
        if (CanFocus(index) && (controls_[index].entry->style & WS_TABSTOP)) {
            controls_[index].widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void DialogWindow::MoveInGroup(int from, bool forward)
{
    const int group = controls_[from].group;
    std::vector<int> members;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].group == group)
            members.push_back(static_cast<int>(i));
    const auto at = std::find(members.begin(), members.end(), from) - members.begin();
    const int size = static_cast<int>(members.size());
    for (int step = 1; step < size; ++step) {
        // Going back adds size - step, which keeps the sum from turning negative. With members 3,
        // 4, 5 and from 4, forward tries 5 and then 3, backward 3 and then 5.
        const int next = members[(at + (forward ? step : size - step)) % size];
        if (!CanFocus(next))
            continue;
        QWidget* widget = controls_[next].widget;
        widget->setFocus(Qt::OtherFocusReason);
        // click() both checks the button and emits its signal, so the dialog hears of an arrow key
        // as it would of the mouse.
        if (IsAutoRadioButton(controls_[next].entry->controlClass, controls_[next].entry->style))
            static_cast<QAbstractButton*>(widget)->click();
        return;
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift and the keypad flag are ignored so that Shift+Tab and the keypad's Enter count;
    // combinations with Ctrl, Alt or Meta go on to the control.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const int index = IndexOf(qobject_cast<QWidget*>(watched));
    switch (key->key()) {
    case Qt::Key_Tab:
        MoveTab(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    // Qt usually reports Shift+Tab as this key of its own, so both forms are handled.
    case Qt::Key_Backtab:
        MoveTab(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressEnter();
        return true;
    case Qt::Key_Escape:
        dialog_.SendCommand(IDCANCEL);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Returning false hands the key to the widget, which is how lists and scroll bars keep
        // their arrows.
        if (index < 0 || controls_[index].kind->keepsArrows)
            return false;
        MoveInGroup(index, key->key() == Qt::Key_Down || key->key() == Qt::Key_Right);
        return true;
    default:
        return false;
    }
}

int DialogWindow::Run()
{
    KeepKeyboardWithModalRuns();
    CloseWindowsUnderModalRuns();
    QEventLoop loop;
    loop_ = &loop;
    QPointer<QWidget> frame = frame_;
    // The frame dies with its parent, and the loop would then wait for an Exit that may never
    // come. With the loop as context, the connection ends when Run returns, so the captured
    // reference cannot outlive it.
    connect(frame_, &QObject::destroyed, &loop, [&loop] { loop.exit(-1); });
    frame_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        frame_->raise();
        frame_->activateWindow();
    }
    const int result = loop.exec(QEventLoop::DialogExec);
    // From here on Running() is false and Exit does nothing.
    loop_ = nullptr;
    if (frame) {
        // The keyboard goes back to the owner (the dialog this one was
        // opened from, or the main window) when nothing else has it once the
        // window system has settled: a desktop without a window manager, or
        // one that does not follow transients, would leave it nowhere.
        QWidget* owner = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
        // Has to be asked before hide(), since a hidden window is no longer the active one.
        const bool wasActive = frame->isActiveWindow();
        frame->hide();
        if (owner && wasActive)
            QTimer::singleShot(0, owner, [owner] {
                // Checked when the timer fires, not when it is set, so a window that has become
                // active in the meantime keeps the keyboard. The timer is bound to the owner and
                // does not fire if that is gone.
                if (owner->isVisible() && !QApplication::activeWindow())
                    owner->activateWindow();
            });
    }
    return result;
}

void DialogWindow::Exit(int result)
{
    // Only asks the loop to stop: the caller runs on, and Run returns the result once control is
    // back in the loop.
    if (loop_)
        loop_->exit(result);
}

} // namespace ui
