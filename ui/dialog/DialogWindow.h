#pragma once

#include "ui/dialog/DialogTemplate.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QEventLoop;

namespace ui {

class NativeWindow;
class TDialog;
struct ControlKind;

// Private to ui/: the Qt side of one dialog window. It makes the frame (a
// dialog window, transient for its owner's frame and modal to it), the
// controls of the template inside the dialog's client area, sizes
// everything from dialog units, turns the controls' signals into
// notifications and does the dialog manager's keys.
class DialogWindow final : public QObject {
    Q_OBJECT

public:
    DialogWindow(TDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* ownerFrame);
    ~DialogWindow() override;

    QWidget* Frame() const { return frame_; }
    // The client area, where the controls live.
    QWidget* Client() const;
    // The dialog the controls tell of their notifications.
    TDialog& Dialog() const { return dialog_; }
    // Makes the controls inside the client and sizes the frame; the frame is
    // placed at the template's position over the owner's client area.
    void Build(NativeWindow* client, QWidget* ownerClient);

    struct Control {
        const ControlTemplate* entry = nullptr;
        const ControlKind* kind = nullptr; // the kind that made the widget
        QPointer<QWidget> widget;
        int group = 0;
    };
    const std::vector<Control>& Controls() const { return controls_; }
    const Control* Find(int id) const;
    QWidget* WidgetOf(int id) const;
    DialogBaseUnits Units() const { return units_; }
    int DefaultId() const;
    void FocusFirstTabStop();
    // Widens the dialog, as the texts of its template already do, when what
    // the controls hold once the record is in (a list's entries, a text the
    // program set, a translation longer than its room) would not show whole;
    // the frame is sized and placed again: at the template's place, or, once
    // the dialog has placed itself, about the same centre.
    void FitEntries(bool keepCentre = false);

    // Runs until Exit; returns its code (0 when the whole program quits).
    int Run();
    void Exit(int result);
    bool Running() const { return loop_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeWidget(const ControlKind& kind, const ControlTemplate& entry, int index);
    void PressEnter();
    void MoveTab(bool forward);
    void MoveInGroup(int from, bool forward);
    int IndexOf(const QWidget* widget) const;
    bool CanFocus(int index) const;
    DialogBaseUnits FittedUnits() const;
    void Place(QWidget& widget, const ControlKind& kind, const ControlTemplate& entry) const;
    void SizeAndPlaceFrame();

    TDialog& dialog_;
    const DialogTemplate& template_;
    QPointer<QWidget> frame_;
    NativeWindow* client_ = nullptr;
    std::vector<Control> controls_;
    DialogBaseUnits units_;
    QPoint ownerOrigin_;
    QEventLoop* loop_ = nullptr;
};

} // namespace ui
