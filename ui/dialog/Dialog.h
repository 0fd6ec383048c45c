#pragma once

// Room ui/dialog: dialog windows built from templates, their controls,
// transfer records. It may include its own headers, ui/help, ui/window and
// the rooms below them, and Qt.

// Dialogs: a template table, a class, a transfer record and a launcher.
//
// 1. The template is a table in resources/, one file per template
//    (resources/CheckTimeDlg.cpp is a small one), listed in
//    resources/DialogTemplates.cpp and so installed by name. Positions and sizes are dialog units; controls come in
//    template order, which is their creation order and the tab order. A
//    control shows only with WS_VISIBLE; WS_TABSTOP makes Tab stop at it;
//    WS_GROUP starts a group (arrow keys move within a group; auto radio
//    buttons of one group clear each other; with no WS_GROUP at all the whole
//    dialog is one group).
//
//        // kShown (WS_CHILD | WS_VISIBLE) and kDialogStyle come from resources/DialogTemplates.h.
//        constexpr std::array kZoneControls{
//            ui::ControlTemplate{ui::ControlClass::ListBox, 302, nullptr, 11, 18, 120, 101,
//                                kShown | ui::LBS_NOTIFY | ui::WS_VSCROLL | ui::WS_BORDER},
//            ui::ControlTemplate{ui::ControlClass::Button, 501, "Daylight Savings Time", 45, 125, 88, 12,
//                                kShown | ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP},
//            ui::ControlTemplate{ui::ControlClass::Button, 1, "OK", 144, 14, 40, 18,
//                                kShown | ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
//            ...
//        };
//        const ui::DialogTemplate kTimeZoneDlg{"TimeZoneDlg", "Time Zone", 11, 22, 196, 146,
//                                              kDialogStyle, kZoneControls};
//
// 2. The class derives from TBaseDialog (dialogs/TBaseDialog.h) or TDialog.
//    Its constructor makes the interface objects in the order of the record
//    and names the record's fields in that order:
//
//        struct ZoneRecord { std::unique_ptr<ui::ListData> ZoneList; std::uint16_t DaylightCheck = 0; };
//
//        TTimeZoneDlg::TTimeZoneDlg(ui::TWindow* parent, ZoneRecord& record, ...)
//            : TBaseDialog(parent, "TimeZoneDlg", helpFile, topic)
//        {
//            new ui::TListBox(this, 302);   // owned by the dialog
//            new ui::TCheckBox(this, 501);
//            SetTransferBuffer(record, &ZoneRecord::ZoneList, &ZoneRecord::DaylightCheck);
//        }
//
//    Field types are checked when the code compiles (TransferRecord.h lists
//    them); fields that do not match the objects (count or kind, in creation
//    order) stop the program with a message the first time the dialog opens.
//    A record that is one field or a std::array of fields is given alone:
//    SetTransferBuffer(MapOptTransfer). Objects transfer by default except
//    TStatic and TButton (EnableTransfer() switches a TStatic on).
//
// 3. Responses go in the class's table, chained to its base's:
//    {ui::Child(401), &TOneCityDlg::HandleNone} for a button's BN_CLICKED,
//    {ui::Child(101), ...} for a list box's LBN_SELCHANGE / LBN_DBLCLK (read
//    the code with ui::CommandNotifyCode(msg)), {ui::Message(ui::WM_VSCROLL),
//    ...} for scroll bars (ui::ScrollCode, ScrollPosition, ScrollSourceId),
//    {ui::Message(ui::WM_INITDIALOG), ...} to do more once the controls hold
//    the record (call the base's WMInitDialog first), {ui::Message(ui::WM_PAINT),
//    ...} to draw (GetControlDC gives a surface over a black-frame control).
//    A control's own class can answer its notifications with Notify(code)
//    rows (see TControl); then the dialog does not see them.
//
// 4. The launcher: fill the record, set the help topic, run, act on IDOK.
//
//        app::CurrentHelpContext = 203;
//        if (ui::ExecDialog(new TTimeZoneDlg(this, ZoneTransfer, HelpFilePath, 203)) == ui::IDOK) { ... }
//
// The dialog manager: Enter presses the focused push button, else the
// default push button, else sends id 1 (IDOK); Escape and the window's close
// button send id 2 (IDCANCEL); Tab and Shift+Tab move through the tab stops
// that are visible and enabled; arrow keys move within a group (an auto radio
// button reached by an arrow checks itself and sends BN_CLICKED); list
// boxes, drop-down lists and scroll bars keep their arrow keys. OK (id 1)
// asks CanClose, transfers out and ends with IDOK; Cancel (id 2) ends with
// IDCANCEL without transfer.

#include "ui/dialog/Control.h"
#include "ui/dialog/DialogTemplate.h"
#include "ui/dialog/TransferRecord.h"
#include "ui/window/Window.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ui {

class DialogWindow;

// A modal dialog built from its template, owned (for centring, stacking and
// modality) by its parent window. It is a top-level window of its own: its
// HWindow is its client area, GetWindowRect its frame, MoveWindow places it.
class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, std::string templateName);
    ~TDialog() override; // deletes the interface objects
    DECLARE_RESPONSE_TABLE()

    std::string TemplateName;

    template <class Record, class Member, class... Members>
    void SetTransferBuffer(Record& record, Member Record::*first, Members Record::*... rest)
    {
        transfer_ = DescribeTransfer(record, first, rest...);
        hasTransfer_ = true;
    }
    template <class Field>
    void SetTransferBuffer(Field& field)
    {
        transfer_ = DescribeTransfer(field);
        hasTransfer_ = true;
    }
    // Moves the record into the controls or out of them (nothing without a record).
    void TransferData(TransferDirection direction);

    // The modal run: makes the window from the template, sends WM_INITDIALOG,
    // schedules the first WM_PAINT, shows the dialog and returns the result
    // given to EndDialog. The owner keeps its timers and paints meanwhile.
    // -1 when the template is missing or the window cannot be made.
    // ExecDialog is the usual way in.
    int Execute();
    void EndDialog(int result);
    bool IsRunning() const { return running_; }

    // The platform's own responses.
    // Binds the objects, transfers the record in, then widens the dialog
    // when a list box's entries would not show whole.
    void WMInitDialog(TMessage& msg);
    void Ok(TMessage& msg);           // CanClose, transfer out, EndDialog(IDOK)
    void Cancel(TMessage& msg);       // EndDialog(IDCANCEL)
    void WMClose(TMessage& msg);      // as Cancel
    void WMScroll(TMessage& msg);     // passes WM_VSCROLL / WM_HSCROLL to the scroll bar's object

    // Controls by id.
    TControl* ChildWithId(int id) const;
    void EnableControl(int id, bool enable);
    bool IsControlEnabled(int id) const;
    bool IsControlVisible(int id) const;
    std::string GetControlText(int id) const;
    // Sets the text of a static text or a button (SetDlgItemText).
    void SetControlText(int id, const std::string& text);
    // A surface over a black-frame control's inside (its client rectangle
    // starts at 0, 0); null for other controls or before the window exists.
    std::unique_ptr<DrawingSurface> GetControlDC(int id);
    Rect GetControlClientRect(int id) const;
    // What assistive technology reads out for a control besides its name (a
    // control's name is its text); for controls whose look says what a text
    // cannot, such as a drawn preview.
    void SetControlDescription(int id, const std::string& description);
    // The control's place in the dialog's client area, in pixels.
    Rect GetControlRect(int id) const;
    int GetDefaultId() const; // the template's default push button, or IDOK
    DialogBaseUnits BaseUnits() const;
    // For tests: the id of the control that has the keyboard focus (0: none),
    // and the template's ids in order.
    int FocusedControlId() const;
    // The native control of that id, for tests that drive it as a user would.
    QWidget* ControlWidget(int id) const;
    // The dialog's frame (the top-level window), for tests.
    QWidget* FrameWidget() const;

    // For TControl: registration in creation order.
    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    // A control's notification: to its object's Notify(code) row, else to
    // this dialog as WM_COMMAND from the control.
    void Notify(int id, unsigned code);
    // A WM_COMMAND with the id, as from a control clicked.
    void SendCommand(int id);

private:
    friend class DialogWindow;
    bool CreateWindow();
    void DestroyWindow();
    void BindControls();

    std::vector<TControl*> controls_;
    std::vector<TransferField> transfer_;
    bool hasTransfer_ = false;
    std::unique_ptr<DialogWindow> window_;
    int result_ = 0;
    bool running_ = false;
    bool ended_ = false;
};

// Runs the dialog modally, deletes it and returns its result (see Execute).
int ExecDialog(TDialog* dialog);

// The program's icon on every window that sets none of its own (dialogs, the
// help window, message boxes).
void SetApplicationIcon(const std::string& iconName);

} // namespace ui
