/*
 * Runs a modal dialog from its template to its result. Execute creates the window and sends
 * WM_INITDIALOG, which binds the control objects and copies the transfer record into them; it then
 * runs the window's loop, and Ok copies the record back before EndDialog stores the result. The
 * control objects outlive each window and are unbound when it goes. Their order in controls_
 * decides which record field belongs to which control. Notifications from widgets enter through
 * Notify, which tries the control's own responses before the dialog's.
 */
#include "ui/dialog/Dialog.h"

#include "ui/dialog/DialogWindow.h"
#include "ui/dialog/ScrollBar.h"
#include "ui/dialog/StaticWidgets.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/Icon.h"
#include "ui/help/HelpEngine.h"
#include "ui/window/AfterFirstPicture.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/WindowClass.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// A dialog whose objects do not fit its template or record is a fault of the
// program's own tables, found the first time the dialog opens (every dialog
// is opened by the tests): it stops the program with the reason rather than
// open with values silently left out.
[[noreturn]] void ProgrammingError(const TDialog& dialog, const std::string& what)
{
    std::fprintf(stderr, "Dialog \"%s\": %s\n", dialog.TemplateName.c_str(), what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace

// The base is initialised before the member, so the name is still whole when TWindow receives it
// and is moved only afterwards.
TDialog::TDialog(TWindow* parent, std::string templateName)
    : TWindow(parent, templateName, PopupWindow{}), TemplateName(std::move(templateName))
{
}

TDialog::~TDialog()
{
    // The window goes first, while the control objects still exist to have their widget pointers
    // cleared.
    DestroyWindow();
    while (!controls_.empty()) {
        TControl* control = controls_.back();
        controls_.pop_back();
        // Keeps the control's destructor from calling RemoveControl on the list being emptied
        // here. Controls are deleted in reverse order of creation.
        control->Parent = nullptr;
        delete control;
    }
}

const ResponseTable& TDialog::ClassResponses()
{
    static const ResponseTable table = MakeResponseTable<TDialog, TWindow>({
        {Message(WM_INITDIALOG), &TDialog::WMInitDialog},
        {Message(WM_CLOSE), &TDialog::WMClose},
        {Message(WM_VSCROLL), &TDialog::WMScroll},
        {Message(WM_HSCROLL), &TDialog::WMScroll},
        {Child(IDOK), &TDialog::Ok},
        {Child(IDCANCEL), &TDialog::Cancel},
    });
    return table;
}

void TDialog::AddControl(TControl* control) { controls_.push_back(control); }

void TDialog::RemoveControl(TControl* control) { std::erase(controls_, control); }

// If two objects share an id, the one made first is found.
TControl* TDialog::ChildWithId(int id) const
{
    for (TControl* control : controls_)
        if (control->Id == id)
            return control;
    return nullptr;
}

// Returns false when there is no such template or no QApplication, and also when initialisation
// did away with the window. By then window_ may already be set, so Execute calls DestroyWindow
// after a failure as well.
bool TDialog::CreateWindow()
{
    const DialogTemplate* found = FindDialogTemplate(TemplateName);
    if (!found || !qApp)
        return false;
    // A parent without a live window leaves the dialog without an owner rather than stopping it.
    NativeWindow* owner = Parent && IsWindow(Parent->HWindow) ? Parent->HWindow : nullptr;
    window_ = std::make_unique<DialogWindow>(*this, *found, owner ? owner->Frame() : nullptr);

    WindowClass windowClass;
    windowClass.Name = "#32770";
    windowClass.Style = 0;
    const QColor background = QApplication::palette().color(QPalette::Window);
    windowClass.Background = RGB(static_cast<std::uint8_t>(background.red()),
                                 static_cast<std::uint8_t>(background.green()),
                                 static_cast<std::uint8_t>(background.blue()));
    auto* native = new NativeWindow(*this, windowClass, nullptr, window_->Frame());
    HWindow = native;
    style_ = found->style | WS_VISIBLE;
    Title = found->caption ? found->caption : "";
    // The widgets must exist before WM_INITDIALOG is sent, because its handler looks each one up
    // by id.
    window_->Build(native, owner);
    native->StartMessages();

    // A handler may destroy the window during WM_INITDIALOG. The QPointer then turns null, and the
    // comparison with HWindow catches a window that is no longer the dialog's; going on would use
    // a dead one.
    QPointer<NativeWindow> alive(native);
    TMessage init{WM_INITDIALOG, 0, 0, 0};
    HandleMessage(init);
    if (!alive || HWindow != native)
        return false;
    // The dialog's own initialisation may have set texts of its own.
    window_->FitEntries(true);
    // A focus set during initialisation is kept; the first tab stop gets it only when no control
    // has it.
    if (!window_->Frame()->focusWidget() || window_->Frame()->focusWidget() == native)
        window_->FocusFirstTabStop();
    // A dialog paints itself when it first shows, as every window does, so
    // that what it draws (a preview) is there from the start.
    InvalidateRect(true);
    return true;
}

void TDialog::DestroyWindow()
{
    // Unbinds the objects before the widgets go, so that later calls on them find null rather than
    // a dangling pointer.
    for (TControl* control : controls_)
        control->widget_ = nullptr;
    if (HWindow)
        Destroy();
    window_.reset();
}

// Must run before TransferData, which reaches the widgets through these pointers. The object's
// class must also suit the template's class and style, since an id alone could name a control of
// another type.
void TDialog::BindControls()
{
    for (TControl* control : controls_) {
        const DialogWindow::Control* found = window_ ? window_->Find(control->Id) : nullptr;
        if (!found || !found->widget)
            ProgrammingError(*this, std::string("no control with id ") + std::to_string(control->Id) + " for its " +
                                        control->KindName());
        if (!control->Accepts(found->entry->controlClass, found->entry->style))
            ProgrammingError(*this, std::string("control ") + std::to_string(control->Id) + " is no control for a " +
                                        control->KindName());
        control->widget_ = found->widget;
    }
}

void TDialog::TransferData(TransferDirection direction)
{
    if (!hasTransfer_)
        return;
    // Fields pair with controls by position, not by id. With a combo box, a button that takes no
    // part and a list box, field 1 must be combo-box data and field 2 list-box data.
    std::vector<TControl*> taking;
    for (TControl* control : controls_)
        if (control->TransferEnabled() && control->GetTransferKind() != TransferKind::None)
            taking.push_back(control);
    // Checked in both directions, so switching a control's transfer on or off while the dialog is
    // open makes the count differ from the record and stops the program at Ok.
    if (taking.size() != transfer_.size())
        ProgrammingError(*this, "the transfer record has " + std::to_string(transfer_.size()) + " fields for " +
                                    std::to_string(taking.size()) + " controls that transfer");
    for (std::size_t i = 0; i < taking.size(); ++i) {
        if (taking[i]->GetTransferKind() != transfer_[i].kind)
            ProgrammingError(*this, "field " + std::to_string(i + 1) + " of the transfer record is " +
                                        TransferKindName(transfer_[i].kind) + ", but control " +
                                        std::to_string(taking[i]->Id) + " (" + taking[i]->KindName() + ") takes " +
                                        TransferKindName(taking[i]->GetTransferKind()));
        void* data = transfer_[i].Data();
        if (!data)
            ProgrammingError(*this, "field " + std::to_string(i + 1) + " of the transfer record points to nothing");
        taking[i]->Transfer(data, direction);
    }
}

// Returns the result given to EndDialog, the loop's own code if it stopped without one, or -1 if
// the dialog is already running or could not be created.
int TDialog::Execute()
{
    if (running_)
        return -1;
    ended_ = false;
    result_ = -1;
    if (!CreateWindow()) {
        DestroyWindow();
        return -1;
    }
    // A handler may have called EndDialog during WM_INITDIALOG. The loop is then skipped and that
    // result stands.
    if (!ended_) {
        running_ = true;
        const int code = window_->Run();
        running_ = false;
        if (!ended_)
            result_ = code;
    }
    DestroyWindow();
    RestackHelpWindow(Parent ? Parent->HWindow : nullptr);
    return result_;
}

// The first call wins: after IDOK, a later IDCANCEL changes nothing. window_ is kept until Execute
// destroys it, so the calling handler can still read its controls.
void TDialog::EndDialog(int result)
{
    if (ended_)
        return;
    ended_ = true;
    result_ = result;
    if (window_)
        window_->Exit(result);
}

void TDialog::WMInitDialog(TMessage& msg)
{
    // The order matters: the transfer needs bound widgets, and the fitting needs the entries that
    // the transfer brings. CreateWindow fits once more afterwards, for texts set by a derived
    // dialog.
    BindControls();
    TransferData(TransferDirection::SetData);
    if (window_)
        window_->FitEntries();
    msg.Result = 1;
}

void TDialog::Ok(TMessage&)
{
    // A refusal leaves the dialog open and the record as it was. Cancel skips the transfer too, so
    // the caller's data keeps its old values.
    if (!CanClose())
        return;
    TransferData(TransferDirection::GetData);
    EndDialog(IDOK);
}

void TDialog::Cancel(TMessage&) { EndDialog(IDCANCEL); }

// Closing the window takes the same path as the Cancel button, so a dialog that answers IDCANCEL
// itself handles both.
void TDialog::WMClose(TMessage&) { SendCommand(IDCANCEL); }

void TDialog::WMScroll(TMessage& msg)
{
    // The message goes on to the control object it came from; without an object for that id it is
    // dropped.
    if (TControl* source = ChildWithId(ScrollSourceId(msg)))
        source->DispatchResponse(msg);
}

void TDialog::Notify(int id, unsigned code)
{
    if (TControl* control = ChildWithId(id)) {
        // Qualified, because inside the class Notify names this method. When the control has a row
        // for the code, the dialog does not hear of the notification.
        if (const ResponseTable::Entry* entry = control->Responses().Find(ui::Notify(code))) {
            TMessage msg{WM_COMMAND, static_cast<std::uintptr_t>(id), MakeControlLParam(code), 0};
            entry->run(*control, msg);
            return;
        }
    }
    // Reached when the control has no object or its object has no row for the code. A user's
    // choice in combo box 101 then arrives as WM_COMMAND with id 101 and CBN_SELCHANGE.
    TMessage msg{WM_COMMAND, static_cast<std::uintptr_t>(id), MakeControlLParam(code), 0};
    HandleMessage(msg);
}

// Goes straight to the dialog as a click, without trying the control's own responses as Notify
// does.
void TDialog::SendCommand(int id)
{
    TMessage msg{WM_COMMAND, static_cast<std::uintptr_t>(id), MakeControlLParam(BN_CLICKED), 0};
    HandleMessage(msg);
}

// Works on the widget by id, so the control needs no interface object. Without a window or a
// widget of that id nothing happens.
void TDialog::EnableControl(int id, bool enable)
{
    if (QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr)
        widget->setEnabled(enable);
}

bool TDialog::IsControlEnabled(int id) const
{
    const QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    return widget && widget->isEnabled();
}

bool TDialog::IsControlVisible(int id) const
{
    const QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    return widget && !widget->isHidden();
}

// Only static texts and buttons answer; other controls give an empty string. A button's text comes
// with its mnemonic marks.
std::string TDialog::GetControlText(int id) const
{
    QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    if (const auto* label = qobject_cast<const StaticText*>(widget))
        return label->Text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    return {};
}

void TDialog::SetControlText(int id, const std::string& text)
{
    QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    if (auto* label = qobject_cast<StaticText*>(widget))
        label->SetText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(QString::fromStdString(text));
}

std::unique_ptr<DrawingSurface> TDialog::GetControlDC(int id)
{
    auto* frame = qobject_cast<StaticFrame*>(window_ ? window_->WidgetOf(id) : nullptr);
    if (!frame)
        return nullptr;
    // update only schedules a repaint, so what the caller draws on the returned surface before
    // control returns to the event loop is in the picture by then.
    frame->update();
    return std::make_unique<DrawingSurface>(frame->Image());
}

Rect TDialog::GetControlClientRect(int id) const
{
    const QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    return widget ? Rect{0, 0, widget->width(), widget->height()} : Rect{};
}

void TDialog::SetControlDescription(int id, const std::string& description)
{
    QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    const QString text = QString::fromStdString(description);
    // Only a change is published, so that listeners hear of it once.
    if (widget && widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

Rect TDialog::GetControlRect(int id) const
{
    const QWidget* widget = window_ ? window_->WidgetOf(id) : nullptr;
    if (!widget)
        return {};
    const QRect place = widget->geometry();
    // Computed from the width because QRect::right() is one less than the edge wanted here: left
    // 10 and width 50 give 60, where right() says 59.
    return {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
}

int TDialog::GetDefaultId() const { return window_ ? window_->DefaultId() : IDOK; }

DialogBaseUnits TDialog::BaseUnits() const { return window_ ? window_->Units() : SystemDialogBaseUnits(); }

int TDialog::FocusedControlId() const
{
    if (!window_)
        return 0;
    // Qt remembers a window's focus widget while the window is inactive, so the answer does not
    // depend on the dialog being in front.
    const QWidget* focused = window_->Frame()->focusWidget();
    for (const DialogWindow::Control& control : window_->Controls())
        if (control.widget && control.widget == focused)
            return control.entry->id;
    return 0;
}

QWidget* TDialog::ControlWidget(int id) const { return window_ ? window_->WidgetOf(id) : nullptr; }

QWidget* TDialog::FrameWidget() const { return window_ ? window_->Frame() : nullptr; }

// Takes ownership: the dialog must come from new, and the pointer is dead afterwards whatever the
// result. Values wanted from it must leave through the transfer record or the result.
int ExecDialog(TDialog* dialog)
{
    if (!dialog)
        return -1;
    const int result = dialog->Execute();
    delete dialog;
    return result;
}

void SetApplicationIcon(const std::string& iconName)
{
    const Icon icon = LoadIcon(iconName);
    // Set once the first window's picture is shown, like the window's own.
    if (!icon.IsNull() && qApp)
        AfterFirstPicture([icon] { QApplication::setWindowIcon(icon.Native()); });
}

} // namespace ui
