// Dialogs built from templates: units, the dialog manager's keys, radio
// groups, notifications, the transfer of every control kind and the modal run.
#include "ui/dialog/Button.h"
#include "ui/dialog/CheckBox.h"
#include "ui/dialog/ComboBox.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/ListBox.h"
#include "ui/dialog/RadioButton.h"
#include "ui/dialog/ScrollBar.h"
#include "ui/dialog/Static.h"
#include "ui/dialog/TransferData.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::ControlClass;
using ui::ControlTemplate;

constexpr std::uint32_t kShown = ui::WS_CHILD | ui::WS_VISIBLE;
constexpr std::uint32_t kStyle = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU | ui::DS_MODALFRAME;
// Adds the tab stop. A button declared with kShown alone, such as 122 below, can take the focus
// but is passed over by the Tab key.
constexpr std::uint32_t kButton = kShown | ui::WS_TABSTOP;

// Every control kind, in template order. The two radio buttons 120 and 121
// form one group; 130 and 131 another (131 starts no group of its own).
constexpr std::array kAllControls{
    ControlTemplate{ControlClass::Button, 1, "OK", 150, 10, 40, 14, kButton | ui::BS_DEFPUSHBUTTON},
    ControlTemplate{ControlClass::Button, 2, "Cancel", 150, 28, 40, 14, kButton | ui::BS_PUSHBUTTON},
    ControlTemplate{ControlClass::Button, 108, "&No Features", 10, 10, 80, 12, kButton | ui::BS_AUTOCHECKBOX},
    ControlTemplate{ControlClass::Button, 120, "Date", 10, 24, 60, 12,
                    kButton | ui::BS_AUTORADIOBUTTON | ui::WS_GROUP},
    ControlTemplate{ControlClass::Button, 121, "Day of Week", 10, 36, 60, 12, kButton | ui::BS_AUTORADIOBUTTON},
    ControlTemplate{ControlClass::Button, 130, "Left", 80, 24, 40, 12, kButton | ui::BS_AUTORADIOBUTTON | ui::WS_GROUP},
    ControlTemplate{ControlClass::Button, 131, "Right", 80, 36, 40, 12, kButton | ui::BS_AUTORADIOBUTTON},
    ControlTemplate{ControlClass::ListBox, 302, nullptr, 10, 50, 80, 40,
                    kShown | ui::LBS_NOTIFY | ui::LBS_SORT | ui::WS_VSCROLL | ui::WS_BORDER | ui::WS_TABSTOP |
                        ui::WS_GROUP},
    ControlTemplate{ControlClass::ComboBox, 201, nullptr, 100, 50, 56, 38,
                    kShown | ui::CBS_DROPDOWNLIST | ui::WS_TABSTOP},
    ControlTemplate{ControlClass::ScrollBar, 111, nullptr, 170, 50, 10, 60, kShown | ui::SBS_VERT | ui::WS_TABSTOP},
    ControlTemplate{ControlClass::Static, 301, "None", 10, 95, 100, 8, kShown | ui::SS_LEFT},
    ControlTemplate{ControlClass::Static, 101, nullptr, 100, 90, 40, 20, kShown | ui::SS_BLACKFRAME},
    ControlTemplate{ControlClass::Static, -1, "rezicon", 120, 10, 16, 16, kShown | ui::SS_ICON},
    ControlTemplate{ControlClass::Button, 106, "Dateline", 5, 20, 70, 30, kShown | ui::BS_GROUPBOX},
};

// No default push button, and no group style anywhere: the radio buttons
// form one group.
constexpr std::array kPlainControls{
    ControlTemplate{ControlClass::Static, -1, "Question\nsecond line", 10, 5, 100, 16, kShown | ui::SS_CENTER},
    ControlTemplate{ControlClass::Button, 1, "&Yes", 10, 30, 30, 14, kButton | ui::BS_PUSHBUTTON},
    ControlTemplate{ControlClass::Button, 2, "&No", 50, 30, 30, 14, kButton | ui::BS_PUSHBUTTON},
    ControlTemplate{ControlClass::Button, 997, "Help", 90, 30, 30, 14, kButton | ui::BS_PUSHBUTTON},
    ControlTemplate{ControlClass::Button, 120, "A", 10, 50, 30, 12, kButton | ui::BS_AUTORADIOBUTTON},
    ControlTemplate{ControlClass::Button, 121, "B", 50, 50, 30, 12, kButton | ui::BS_AUTORADIOBUTTON},
    ControlTemplate{ControlClass::Button, 122, "C", 90, 50, 30, 12, kShown | ui::BS_AUTORADIOBUTTON},
};

// A narrow list box with room for four rows, beside OK.
constexpr std::array kListControls{
    ControlTemplate{ControlClass::ListBox, 302, nullptr, 5, 5, 100, 40,
                    kShown | ui::LBS_NOTIFY | ui::WS_VSCROLL | ui::WS_BORDER | ui::WS_TABSTOP},
    ControlTemplate{ControlClass::Button, 1, "OK", 110, 5, 30, 14, kButton | ui::BS_DEFPUSHBUTTON},
};

// The same list box told to keep its height whatever its rows.
constexpr std::array kLooseListControls{
    ControlTemplate{ControlClass::ListBox, 302, nullptr, 5, 5, 100, 40,
                    kShown | ui::LBS_NOTIFY | ui::LBS_NOINTEGRALHEIGHT | ui::WS_VSCROLL | ui::WS_BORDER | ui::WS_TABSTOP},
    ControlTemplate{ControlClass::Button, 1, "OK", 110, 5, 30, 14, kButton | ui::BS_DEFPUSHBUTTON},
};

// The names are those the tests hand to their dialogs. ListDlg and LooseListDlg have the same
// measurements and differ in one list box style, so a difference between them comes from that
// style.
const std::array kTemplates{
    ui::DialogTemplate{"AllDlg", "All controls", 10, 10, 200, 120, kStyle, kAllControls},
    ui::DialogTemplate{"PlainDlg", "Plain", 10, 10, 130, 70, kStyle, kPlainControls},
    ui::DialogTemplate{"ListDlg", "List", 10, 10, 145, 50, kStyle, kListControls},
    ui::DialogTemplate{"LooseListDlg", "List", 10, 10, 145, 50, kStyle, kLooseListControls},
};

// A transfer record with one member for each kind of control that transfers. The two radio buttons
// share one array member. Choice points to data that the test owns, which has to outlive the run
// of the dialog.
struct Record {
    std::uint16_t NoFeatures = 0;
    std::array<std::uint16_t, 2> Dates{};
    std::unique_ptr<ui::ListData> Zones = std::make_unique<ui::ListData>();
    ui::ComboData* Choice = nullptr;
    ui::ScrollData Day;
    std::string City;
};

// A check box whose own class answers its clicks.
class OwnClickCheckBox : public ui::TCheckBox {
public:
    // The log is kept by reference, so the test's string has to outlive the check box.
    OwnClickCheckBox(ui::TDialog* parent, int id, std::string& log) : TCheckBox(parent, id), log_(log) {}
    DECLARE_RESPONSE_TABLE()
    void Clicked(ui::TMessage& msg)
    {
        // The base class handles the click first, so the state logged is the one after the click:
        // 1 for a box that started out clear.
        BNClicked(msg);
        log_ += "own-click(" + std::to_string(GetCheck()) + ");";
    }

private:
    std::string& log_;
};

const ui::ResponseTable& OwnClickCheckBox::ClassResponses()
{
    // The entry is keyed by the notification code, as the control receives its own notification,
    // while the dialog's table below is keyed by the control's id. The table is static: it is
    // built on the first call and shared by all objects of the class.
    static const ui::ResponseTable table = ui::MakeResponseTable<OwnClickCheckBox, ui::TCheckBox>({
        {ui::Notify(ui::BN_CLICKED), &OwnClickCheckBox::Clicked},
    });
    return table;
}

// Logs its notifications; runs the test's steps once it is up.
class LogDialog : public ui::TDialog {
public:
    LogDialog(ui::TWindow* parent, const std::string& name) : TDialog(parent, name) {}
    DECLARE_RESPONSE_TABLE()

    void Command(ui::TMessage& msg)
    {
        // Writes the control's id and the notification code, so a click on button 121 reads "cmd
        // 121/0;". The tests compare these strings exactly, and a change of format breaks them.
        log += "cmd " + std::to_string(msg.WParam) + "/" + std::to_string(ui::CommandNotifyCode(msg)) + ";";
    }
    void Scroll(ui::TMessage& msg)
    {
        // The base class has its turn first, so that the dialog's usual handling of the scroll bar
        // still takes place. The entry that follows holds the code, the position and the id, as in
        // "scroll 1@101 from 111;".
        TDialog::WMScroll(msg);
        log += "scroll " + std::to_string(ui::ScrollCode(msg)) + "@" + std::to_string(ui::ScrollPosition(msg)) +
               " from " + std::to_string(ui::ScrollSourceId(msg)) + ";";
    }
    void Help(ui::TMessage& msg) { Command(msg); }
    void Paint(ui::TMessage& msg)
    {
        // The base class still does the painting; this override merely counts it.
        TDialog::WMPaint(msg);
        ++paints;
    }

    std::string log;
    int paints = 0;
};

const ui::ResponseTable& LogDialog::ClassResponses()
{
    // Only what is listed here reaches the log. Check box 108 and radio buttons 122, 130 and 131
    // are left out, so their clicks leave no entry, and scroll bar 111 reports through the scroll
    // message instead of its id.
    static const ui::ResponseTable table = ui::MakeResponseTable<LogDialog, ui::TDialog>({
        {ui::Child(997), &LogDialog::Help},
        {ui::Child(302), &LogDialog::Command},
        {ui::Child(120), &LogDialog::Command},
        {ui::Child(121), &LogDialog::Command},
        {ui::Child(201), &LogDialog::Command},
        {ui::Message(ui::WM_VSCROLL), &LogDialog::Scroll},
        {ui::Message(ui::WM_PAINT), &LogDialog::Paint},
    });
    return table;
}

// Counts its timer ticks.
class TickWindow : public ui::TWindow {
public:
    TickWindow() : TWindow(nullptr, "ticks") {}
    DECLARE_RESPONSE_TABLE()
    void WMTimer(ui::TMessage&) { ++ticks; }
    // The timer message does nothing but raise this number, so a test can compare two readings to
    // see whether the timer ran in between.
    int ticks = 0;
};

const ui::ResponseTable& TickWindow::ClassResponses()
{
    static const ui::ResponseTable table =
        ui::MakeResponseTable<TickWindow, ui::TWindow>({{ui::Message(ui::WM_TIMER), &TickWindow::WMTimer}});
    return table;
}

class DialogTest : public ::testing::Test {
protected:
    // Installed once for the whole suite; the tests then find their dialogs by name.
    static void SetUpTestSuite() { ui::InstallDialogTemplates(kTemplates); }
    void SetUp() override
    {
        ui::UnregisterClass("OWLWindow31");
        owner_ = std::make_unique<ui::TWindow>(nullptr, "owner");
        owner_->Attr.X = 100;
        owner_->Attr.Y = 100;
        owner_->Attr.W = 400;
        owner_->Attr.H = 300;
        ASSERT_TRUE(owner_->Create());
        owner_->ShowWindow(ui::SW_SHOWNORMAL);
    }

    // Runs the dialog modally; the steps run once it is up and may end it.
    // Whatever they leave open is cancelled, so that a failing step cannot hang.
    static int Run(ui::TDialog* dialog, std::function<void(ui::TDialog&)> steps)
    {
        // The context object of both timers. It is destroyed when this function returns, which
        // cancels a timer that has not fired, so none can reach a dialog that the caller deletes
        // next.
        QObject guard; // ends the timers with this run
        // Execute does not return until the dialog ends, so the steps are queued beforehand and
        // run from the dialog's own event loop. If they have not ended the dialog, the second
        // timer does so on a later turn of the loop with -99, a result that no test expects. An
        // assertion that fails in the steps leaves only the steps, and the run still ends.
        QTimer::singleShot(0, &guard, [dialog, steps, &guard] {
            steps(*dialog);
            QTimer::singleShot(0, &guard, [dialog] {
                if (dialog->IsRunning())
                    dialog->EndDialog(-99);
            });
        });
        return dialog->Execute();
    }
    // A key pressed where the dialog's focus is.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With one dialog open over another, this is the inner one, so a key goes where the user's
        // would. A failed assertion leaves this helper but not the steps that called it.
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QWidget* target = modal->focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    static QAbstractButton* ButtonOf(ui::TDialog& dialog, int id)
    {
        // Gives null when the control is not a button, so it has to be called with the id of one.
        return qobject_cast<QAbstractButton*>(dialog.ControlWidget(id));
    }

    std::unique_ptr<ui::TWindow> owner_;
};

// Across, four units make one character width; down, eight make one character height. The size is
// scaled by itself and added to the scaled corner. In the third row the top is 7 * 17 / 8 = 14 and
// the height 1 * 17 / 8 = 2, giving a bottom of 16; scaling the bottom edge of 8 units directly
// would give 17.
TEST(DialogUnits, BecomePixelsByTheFontsCharacterSize)
{
    struct Case {
        ui::DialogBaseUnits base;
        int x, y, cx, cy;
        ui::Rect expected;
    };
    const Case cases[] = {
        {{4, 8}, 10, 20, 40, 14, {10, 20, 50, 34}},     // one unit per pixel
        {{7, 16}, 11, 18, 40, 14, {19, 36, 89, 64}},    // 11 * 7 / 4 = 19 (truncated), 40 * 7 / 4 = 70
        {{8, 17}, 150, 7, 201, 1, {300, 14, 702, 16}},  // a one-unit line keeps its pixels
        {{6, 13}, 0, 0, 3, 3, {0, 0, 4, 4}},           // small sizes truncate: 3 * 6 / 4 = 4, 3 * 13 / 8 = 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MapDialogRect(c.x, c.y, c.cx, c.cy, c.base), c.expected) << c.x << "," << c.y;
    const ui::DialogBaseUnits system = ui::SystemDialogBaseUnits();
    EXPECT_GT(system.charWidth, 3);
    EXPECT_GT(system.charHeight, system.charWidth);
}

TEST_F(DialogTest, ControlsSitWhereTheTemplateSaysAndTextsFit)
{
    auto* dialog = new LogDialog(owner_.get(), "PlainDlg");
    Run(dialog, [](ui::TDialog& d) {
        const ui::DialogBaseUnits units = d.BaseUnits();
        // The dialog may enlarge its units beyond the system's to make texts fit. Expected places
        // are therefore worked out from the dialog's own units and not from the system's.
        EXPECT_GE(units.charWidth, ui::SystemDialogBaseUnits().charWidth);
        EXPECT_EQ(d.GetControlRect(2), ui::MapDialogRect(50, 30, 30, 14, units));
        EXPECT_EQ(d.GetClientRect(), ui::MapDialogRect(0, 0, 130, 70, units));
        for (int id : {1, 2, 997}) {
            QWidget* button = d.ControlWidget(id);
            // The '&' marks the access key and is not drawn as a character, so it is taken out
            // before the text is measured.
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(
                                           qobject_cast<QAbstractButton*>(button)->text().remove('&')));
        }
        EXPECT_TRUE(QApplication::activeModalWidget() == d.FrameWidget());
    });
    delete dialog;
}

TEST_F(DialogTest, ADialogWidensUntilItsListEntriesShowWhole)
{
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        bool widens;
        bool showsWhole;
    };
    const Case cases[] = {
        {"short entries keep the template's size", {"Paris", "Rome"}, false, true},
        {"a long entry beside the scroll bar of many rows",
         {"A", "B", "C", "D", "E", "F", "South Australia Standard Time (-9.5)"}, true, true},
        {"an entry longer than twice the width is cut rather than widen the dialog further",
         {std::string(200, 'W')}, true, false},
    };
    // The upper limit for the enlarged units: twice the system's character width, rounded up.
    const int widest = static_cast<int>(std::ceil(ui::SystemDialogBaseUnits().charWidth * 2.0));
    // Filled by the first case, which keeps the template's size, and compared against by the later
    // ones. That case therefore has to stay first.
    int templateWidth = 0;
    for (const Case& c : cases) {
        ui::ListData zones;
        for (const std::string& entry : c.entries)
            zones.AddString(entry);
        auto* dialog = new LogDialog(owner_.get(), "ListDlg");
        new ui::TListBox(dialog, 302);
        // The entries are handed over before the dialog runs, since its units are settled from
        // them when it is made.
        dialog->SetTransferBuffer(zones);
        Run(dialog, [&](ui::TDialog& d) {
            const ui::DialogBaseUnits units = d.BaseUnits();
            if (!c.widens)
                templateWidth = d.GetClientRect().Width();
            else
                EXPECT_GT(d.GetClientRect().Width(), templateWidth) << c.what;
            EXPECT_LE(units.charWidth, widest) << c.what;
            // The template holds whatever the units: controls keep their places.
            EXPECT_EQ(d.GetControlRect(1), ui::MapDialogRect(110, 5, 30, 14, units)) << c.what;
            EXPECT_EQ(d.GetClientRect(), ui::MapDialogRect(0, 0, 145, 50, units)) << c.what;
            auto* list = qobject_cast<QListWidget*>(d.ControlWidget(302));
            // The size hint is the width of the widest entry. The viewport leaves out the border
            // and the scroll bar, so the comparison tells whether that entry is really visible in
            // full.
            EXPECT_EQ(list->sizeHintForColumn(0) <= list->viewport()->width(), c.showsWhole) << c.what;
        });
        delete dialog;
    }
}

TEST_F(DialogTest, TabOrderIsTemplateOrderOverTabStops)
{
    auto* dialog = new LogDialog(owner_.get(), "PlainDlg");
    std::vector<int> forward;
    std::vector<int> backward;
    Run(dialog, [&](ui::TDialog& d) {
        // The first tab stop has the focus when the dialog opens.
        forward.push_back(d.FocusedControlId());
        // Four steps lead from 1 over 2, 997 and 120 to 121, which leaves the focus on the last
        // tab stop for the way back.
        for (int i = 0; i < 4; ++i) {
            Key(Qt::Key_Tab);
            forward.push_back(d.FocusedControlId());
        }
        // With 2 disabled the way back from 121 is 120, 997 and then 1.
        d.EnableControl(2, false);
        for (int i = 0; i < 3; ++i) {
            // Qt reports Shift+Tab as a key of its own, so sending Key_Tab with the modifier would
            // not be the same event.
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(d.FocusedControlId());
        }
    });
    // 122 has no tab stop; the list wraps round.
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 997, 120, 121}));
    // Disabled controls are skipped.
    EXPECT_EQ(backward, (std::vector<int>{120, 997, 1}));
    delete dialog;
}

TEST_F(DialogTest, EnterAndEscapeAnswerAsTheDialogManagerDoes)
{
    struct Case {
        const char* dialogName;
        Qt::Key key;
        int focusId; // 0: leave the focus where it is
        int expected;
    };
    const Case cases[] = {
        {"AllDlg", Qt::Key_Return, 108, ui::IDOK},    // Enter on a check box presses the default button (OK)
        {"AllDlg", Qt::Key_Return, 2, ui::IDCANCEL},  // Enter on a push button presses that button
        {"AllDlg", Qt::Key_Escape, 108, ui::IDCANCEL},
        {"PlainDlg", Qt::Key_Return, 120, ui::IDOK},  // no default button: Enter answers 1
        {"PlainDlg", Qt::Key_Escape, 0, ui::IDCANCEL},
        {"PlainDlg", Qt::Key_Return, 2, ui::IDCANCEL}, // "&No" is id 2
    };
    // Each case needs a new dialog because the key ends it. If a key failed to do so, Run would
    // return -99 and the comparison would show it.
    for (const Case& c : cases) {
        auto* dialog = new LogDialog(owner_.get(), c.dialogName);
        const int result = Run(dialog, [&](ui::TDialog& d) {
            if (c.focusId)
                d.ControlWidget(c.focusId)->setFocus();
            Key(c.key);
        });
        EXPECT_EQ(result, c.expected) << c.dialogName << " key " << c.key << " on " << c.focusId;
        delete dialog;
    }
}

TEST_F(DialogTest, CloseButtonEndsWithCancelAndHelpButtonReachesTheTable)
{
    auto* dialog = new LogDialog(owner_.get(), "PlainDlg");
    const int result = Run(dialog, [](ui::TDialog& d) {
        // The help button is an ordinary child with an entry in the table: its click is logged and
        // the dialog stays open, so that closing the frame is what ends it.
        ButtonOf(d, 997)->click();
        d.FrameWidget()->close();
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(dialog->log, "cmd 997/0;");
    // When the run is over the object no longer has a native window, although the object itself
    // lives until it is deleted.
    EXPECT_FALSE(dialog->HWindow);
    delete dialog;
}

TEST_F(DialogTest, RadioGroupsFollowTheGroupStyle)
{
    // With group styles: clicking 121 clears 120 but not 130 of the next group.
    auto* grouped = new LogDialog(owner_.get(), "AllDlg");
    auto* date = new ui::TRadioButton(grouped, 120);
    auto* day = new ui::TRadioButton(grouped, 121);
    auto* left = new ui::TRadioButton(grouped, 130);
    Run(grouped, [&](ui::TDialog& d) {
        // Check works like a call from the program: it sets its own button and leaves the others
        // alone. Clearing the rest of the group belongs to a click or an arrow key.
        date->Check();
        left->Check();
        // Set from the program, two buttons of a group may both be on.
        day->Check();
        EXPECT_EQ(date->GetCheck() + day->GetCheck(), 2);
        ButtonOf(d, 121)->click();
        EXPECT_EQ(date->GetCheck(), ui::BF_UNCHECKED);
        EXPECT_EQ(day->GetCheck(), ui::BF_CHECKED);
        EXPECT_EQ(left->GetCheck(), ui::BF_CHECKED);
        // Clicking a checked auto radio button leaves it checked.
        ButtonOf(d, 121)->click();
        EXPECT_EQ(day->GetCheck(), ui::BF_CHECKED);
        // An arrow moves within the group, wrapping, and checks the button it reaches.
        d.ControlWidget(121)->setFocus();
        // 121 is the last of its group, so Down wraps to 120. It does not go on to 130, whose
        // group style starts the next group.
        Key(Qt::Key_Down);
        EXPECT_EQ(d.FocusedControlId(), 120);
        EXPECT_EQ(date->GetCheck(), ui::BF_CHECKED);
        EXPECT_EQ(day->GetCheck(), ui::BF_UNCHECKED);
        EXPECT_EQ(left->GetCheck(), ui::BF_CHECKED);
    });
    // The two clicks on 121 are both logged, the second although it changed nothing. The arrow
    // counts as a click on the button it reaches, and the calls to Check leave no trace.
    EXPECT_EQ(grouped->log, "cmd 121/0;cmd 121/0;cmd 120/0;");
    delete grouped;

    // Without any group style the three radio buttons form one group.
    auto* plain = new LogDialog(owner_.get(), "PlainDlg");
    Run(plain, [](ui::TDialog& d) {
        ButtonOf(d, 120)->click();
        ButtonOf(d, 122)->click();
        EXPECT_FALSE(ButtonOf(d, 120)->isChecked());
        EXPECT_TRUE(ButtonOf(d, 122)->isChecked());
        // 122 has no tab stop, but it still takes the focus and belongs to the group: Up leads
        // from it to 121.
        d.ControlWidget(122)->setFocus();
        Key(Qt::Key_Up);
        EXPECT_EQ(d.FocusedControlId(), 121);
        EXPECT_TRUE(ButtonOf(d, 121)->isChecked());
        EXPECT_FALSE(ButtonOf(d, 122)->isChecked());
    });
    delete plain;
}

TEST_F(DialogTest, TransferMovesEveryKindInAndOut)
{
    ui::ComboData choice;
    choice.AddString("Default", true);
    choice.AddString("Yes");
    choice.AddString("No");
    Record record;
    record.NoFeatures = 1;
    record.Dates = {0, 1};
    // Given out of order and with one lower-case name. Sorting by plain character codes would put
    // "hong Kong" last, whereas the list is expected to show it first.
    for (const char* zone : {"Tokyo, Japan", "Paris, France", "hong Kong", "London, England"})
        record.Zones->AddString(zone);
    record.Zones->SelectString("Paris, France");
    record.Choice = &choice;
    // Lowest value, highest value and position, in that order.
    record.Day = {0, 255, 192};
    record.City = "Washington, DC";

    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    auto* check = new ui::TCheckBox(dialog, 108);
    auto* date = new ui::TRadioButton(dialog, 120);
    auto* day = new ui::TRadioButton(dialog, 121);
    auto* list = new ui::TListBox(dialog, 302);
    auto* combo = new ui::TComboBox(dialog, 201, 14);
    auto* scroll = new ui::TScrollBar(dialog, 111);
    auto* city = new ui::TStatic(dialog, 301, 10); // holds nine characters
    // A static text takes part in the transfer only when asked to; the other controls here need no
    // such call.
    city->EnableTransfer();
    // The members are matched with the controls in the order in which the control objects were
    // made above. Dates covers two of them, 120 and 121. Changing one order without the other
    // would pair a member with the wrong control.
    dialog->SetTransferBuffer(record, &Record::NoFeatures, &Record::Dates, &Record::Zones, &Record::Choice,
                              &Record::Day, &Record::City);

    const int result = Run(dialog, [&](ui::TDialog& d) {
        // In: every field shows in its control.
        EXPECT_EQ(check->GetCheck(), 1);
        EXPECT_EQ(date->GetCheck(), 0);
        EXPECT_EQ(day->GetCheck(), 1);
        ASSERT_EQ(list->GetCount(), 4);
        EXPECT_EQ(list->GetString(0), "hong Kong"); // sorted, letter case aside
        EXPECT_EQ(list->GetString(3), "Tokyo, Japan");
        EXPECT_EQ(list->GetSelString(), "Paris, France");
        EXPECT_EQ(combo->GetCount(), 3);
        EXPECT_EQ(combo->GetText(), "Default");
        int low = -1;
        int high = -1;
        scroll->GetRange(low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 255);
        EXPECT_EQ(scroll->GetPosition(), 192);
        // The control was made with a length of 10 that includes the terminating character, so
        // nine characters of "Washington, DC" remain.
        EXPECT_EQ(city->GetText(), "Washingto");
        EXPECT_EQ(dialog->log, ""); // filling the controls notifies nobody

        // Disabling keeps what a control holds, and disabled controls still transfer.
        d.EnableControl(108, false);
        EXPECT_EQ(check->GetCheck(), 1);
        date->EnableWindow(false);
        EXPECT_FALSE(date->IsWindowEnabled());

        // Out: change everything, then OK.
        check->Uncheck();
        date->Check();
        // A beginning in any letter case is enough: "lon" finds "London, England", and below "N"
        // finds "No".
        list->SetSelString("lon");
        combo->SetSelString("N");
        // The range ends at 255, so this is the position that comes back in the record.
        scroll->SetPosition(300); // kept in range
        city->SetText("Paris");
        ButtonOf(d, 1)->click();
    });
    ASSERT_EQ(result, ui::IDOK);
    EXPECT_EQ(record.NoFeatures, 0);
    // Both are set because date was checked from the program, which did not clear day.
    EXPECT_EQ(record.Dates, (std::array<std::uint16_t, 2>{1, 1}));
    // The strings come back in the sorted order of the list box and not in the order they were
    // added.
    EXPECT_EQ(record.Zones->Strings,
              (std::vector<std::string>{"hong Kong", "London, England", "Paris, France", "Tokyo, Japan"}));
    EXPECT_EQ(record.Zones->SelectedStrings, (std::vector<std::string>{"London, England"}));
    // Read from the test's own object, since the record holds a pointer to it and no copy.
    EXPECT_EQ(choice.Selection, "No");
    EXPECT_EQ(record.Day.Pos, 255);
    EXPECT_EQ(record.Day.High, 255);
    EXPECT_EQ(record.City, "Paris");
    delete dialog;

    // Cancel leaves the record as it was; a selection the list lacks selects nothing.
    record.Zones->SelectString("Nowhere");
    auto* second = new LogDialog(owner_.get(), "AllDlg");
    new ui::TCheckBox(second, 108);
    new ui::TRadioButton(second, 120);
    new ui::TRadioButton(second, 121);
    auto* list2 = new ui::TListBox(second, 302);
    new ui::TComboBox(second, 201, 14);
    new ui::TScrollBar(second, 111);
    (new ui::TStatic(second, 301, 40))->EnableTransfer();
    second->SetTransferBuffer(record, &Record::NoFeatures, &Record::Dates, &Record::Zones, &Record::Choice,
                              &Record::Day, &Record::City);
    const int cancelled = Run(second, [&](ui::TDialog& d) {
        EXPECT_EQ(list2->GetSelIndex(), -1);
        // A change that has to be lost. After Cancel the record must still hold "Nowhere", even
        // though no entry of the list matches it.
        list2->SetSelIndex(0);
        ButtonOf(d, 2)->click();
    });
    EXPECT_EQ(cancelled, ui::IDCANCEL);
    EXPECT_EQ(record.Zones->SelectedStrings, (std::vector<std::string>{"Nowhere"}));
    delete second;
}

// A list box shows whole rows only, its height cut to the last whole row,
// unless its style says to keep the height it was given.
TEST_F(DialogTest, AListBoxShowsWholeRowsUnlessToldNotTo)
{
    struct Shown {
        int viewport = 0;
        int row = 0;
    };
    // Opens the named dialog, measures its list box and returns the two heights in pixels. If the
    // steps do not get that far the heights stay 0.
    const auto shown = [&](const char* name) {
        Shown seen;
        auto* dialog = new ui::TDialog(owner_.get(), name);
        new ui::TListBox(dialog, 302);
        Run(dialog, [&](ui::TDialog& d) {
            auto* list = qobject_cast<QListWidget*>(d.ControlWidget(302));
            // Twenty rows are more than the box can hold, and they also give the view a row to
            // measure.
            for (int i = 0; i < 20; ++i)
                list->addItem(QString("Row %1").arg(i));
            seen = Shown{list->viewport()->height(), list->sizeHintForRow(0)};
        });
        delete dialog;
        return seen;
    };
    const Shown whole = shown("ListDlg");
    const Shown loose = shown("LooseListDlg");
    // Guards the division below as well: a row height of 0 would make the remainder undefined.
    ASSERT_GT(whole.row, 0);
    EXPECT_EQ(whole.viewport % whole.row, 0) << whole.viewport << " px for rows of " << whole.row;
    EXPECT_GT(whole.viewport, 0);
    // The cut must be less than one row. With rows of 17 and a full height of 100, five rows give
    // 85, which lies above 100 - 17 = 83; four rows would give 68 and fail.
    EXPECT_LE(whole.viewport, loose.viewport);
    EXPECT_GT(whole.viewport, loose.viewport - whole.row);
}

TEST_F(DialogTest, ListComboAndButtonNotificationsReachTheRightTable)
{
    std::string ownLog;
    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    new OwnClickCheckBox(dialog, 108, ownLog);
    auto* list = new ui::TListBox(dialog, 302);
    auto* combo = new ui::TComboBox(dialog, 201, 14);
    Run(dialog, [&](ui::TDialog& d) {
        // The list box has the sorting style, so these become a, b, c. Index 0 is then "a", and
        // one step down reaches "b".
        for (const char* name : {"b", "a", "c"}) {
            list->AddString(name);
            combo->AddString(name);
        }
        list->SetSelIndex(0); // from the program: no notification
        auto* widget = qobject_cast<QListWidget*>(d.ControlWidget(302));
        widget->setFocus();
        Key(Qt::Key_Down); // the list keeps its arrow keys
        EXPECT_EQ(list->GetSelString(), "b");
        // The offscreen platform delivers no double clicks to item views; the
        // view's own signal stands for one.
        emit widget->itemDoubleClicked(widget->item(2));
        auto* comboWidget = qobject_cast<QComboBox*>(d.ControlWidget(201));
        comboWidget->setFocus();
        Key(Qt::Key_Down);
        ButtonOf(d, 108)->click();
    });
    // The first ten characters are the list's change of selection, and the eleventh begins the
    // next entry. The later checks look for the double click, code 2, and the combo box's change,
    // code 1, wherever they stand.
    EXPECT_EQ(dialog->log.substr(0, 11), "cmd 302/1;c") << dialog->log;
    EXPECT_NE(dialog->log.find("cmd 302/2;"), std::string::npos) << dialog->log;
    EXPECT_NE(dialog->log.find("cmd 201/1;"), std::string::npos) << dialog->log;
    // The check box's own class took its click; the dialog never saw it.
    EXPECT_EQ(dialog->log.find("cmd 108"), std::string::npos) << dialog->log;
    // The box began clear, so after the click its state is 1.
    EXPECT_EQ(ownLog, "own-click(1);");
    delete dialog;
}

TEST_F(DialogTest, ScrollBarsReportEveryCodeWithTheirPosition)
{
    ui::ScrollData day{0, 255, 100};
    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    auto* bar = new ui::TScrollBar(dialog, 111);
    dialog->SetTransferBuffer(day);
    Run(dialog, [&](ui::TDialog& d) {
        auto* widget = qobject_cast<QScrollBar*>(d.ControlWidget(111));
        // Starting from 100, a step adds or takes 1 and a page 10, giving 101, 100, 110 and 100,
        // followed by the two ends, 255 and 0. The expected log shows that each message carries
        // the position after the move.
        const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMaximum,     QAbstractSlider::SliderToMinimum,
        };
        for (QAbstractSlider::SliderAction action : actions)
            widget->triggerAction(action);
        // Dragging the thumb reports each step, then the end position.
        widget->setSliderDown(true);
        widget->setSliderPosition(42);
        widget->setSliderDown(false);
        EXPECT_EQ(bar->GetPosition(), 42);
        // Moved from the program: no message.
        bar->SetPosition(7);
    });
    EXPECT_EQ(dialog->log, "scroll 1@101 from 111;scroll 0@100 from 111;scroll 3@110 from 111;"
                           "scroll 2@100 from 111;scroll 7@255 from 111;scroll 6@0 from 111;"
                           "scroll 5@42 from 111;scroll 4@42 from 111;");
    delete dialog;
}

TEST_F(DialogTest, AScrollBarShowsWhenItHasTheKeyboardFocus)
{
    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    Run(dialog, [](ui::TDialog& d) {
        QWidget* bar = d.ControlWidget(111);
        bar->setFocus(Qt::OtherFocusReason); // not from the keyboard
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->hasFocus());
        // Takes a picture of the bar with the focus and compares it with one taken after Tab has
        // moved on. Nothing else about the bar changes in between, so a difference is the sign of
        // the focus.
        const QImage focused = bar->grab().toImage();
        Key(Qt::Key_Tab);
        ASSERT_FALSE(bar->hasFocus());
        EXPECT_NE(bar->grab().toImage(), focused);
    });
    delete dialog;
}

TEST_F(DialogTest, BlackFrameKeepsWhatIsDrawnIntoIt)
{
    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    Run(dialog, [](ui::TDialog& d) {
        std::unique_ptr<ui::DrawingSurface> dc = d.GetControlDC(101);
        ASSERT_NE(dc, nullptr);
        // The rectangle is in the frame's own coordinates, so it starts at 0 and can be given
        // directly to the surface drawn into.
        const ui::Rect inside = d.GetControlClientRect(101);
        EXPECT_EQ(inside.left, 0);
        EXPECT_GT(inside.Width(), 10);
        dc->FillRect(inside, ui::Brush{ui::RGB(0, 0, 200), false});
        // Reads the pixel back from the bitmap behind the surface, which shows that the colour was
        // stored there and not merely sent to the screen.
        EXPECT_EQ(dc->SelectedBitmap().PixelAt(3, 3), ui::RGB(0, 0, 200));
        EXPECT_EQ(d.GetControlDC(301), nullptr); // a text is no drawing surface
    });
    delete dialog;
}

TEST_F(DialogTest, PaintsWhenItFirstShowsAndAControlCanCarryADescription)
{
    auto* dialog = new LogDialog(owner_.get(), "AllDlg");
    int paintsOnOpening = 0;
    int paintsAfterDescribing = 0;
    QString described;
    Run(dialog, [&](ui::TDialog& d) {
        // Painting comes through the event loop, so the test has to let it run before it counts.
        // The second wait gives an unwanted repaint the time to show up.
        QTest::qWait(20);
        paintsOnOpening = dialog->paints;
        d.SetControlDescription(101, "Sea by day, land by night");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(d.ControlWidget(101));
        ASSERT_NE(accessible, nullptr);
        described = accessible->text(QAccessible::Description);
        QTest::qWait(20);
        paintsAfterDescribing = dialog->paints;
    });
    // Nothing invalidated it, yet it painted once; describing a control paints nothing.
    EXPECT_EQ(paintsOnOpening, 1);
    EXPECT_EQ(paintsAfterDescribing, 1);
    EXPECT_EQ(described, "Sea by day, land by night");
    delete dialog;
}

TEST_F(DialogTest, MissingTemplateGivesAResultOtherThanOk)
{
    auto* dialog = new LogDialog(owner_.get(), "NoSuchDlg");
    // The name is in none of the installed templates. A caller that tests for IDOK takes -1 as not
    // confirmed.
    EXPECT_EQ(ui::ExecDialog(dialog), -1);
}

TEST_F(DialogTest, OwnerKeepsItsTimerWhileTheDialogIsUp)
{
    auto* owner = new TickWindow;
    ASSERT_TRUE(owner->Create());
    owner->ShowWindow(ui::SW_SHOWNORMAL);
    ASSERT_TRUE(owner->SetTimer(0, 10));
    auto* dialog = new LogDialog(owner, "PlainDlg");
    int ticksWhileUp = 0;
    Run(dialog, [&](ui::TDialog&) {
        // Ticks from before the steps are subtracted, so the count is of those that came while the
        // dialog was up.
        const int before = owner->ticks;
        QTest::qWait(80);
        ticksWhileUp = owner->ticks - before;
    });
    delete dialog;
    // Eight ticks of 10 ms fit into the wait of 80 ms. Asking for more than two leaves room for a
    // slow machine and still tells a running timer from a stopped one.
    EXPECT_GT(ticksWhileUp, 2);
    delete owner;
}

TEST_F(DialogTest, TheOwnerIsActiveAgainWhenADialogOverItCloses)
{
    QWidget* activeAfterInner = nullptr;
    QWidget* outerFrame = nullptr;
    auto* outer = new LogDialog(owner_.get(), "PlainDlg");
    Run(outer, [&](ui::TDialog& first) {
        outerFrame = first.FrameWidget();
        auto* inner = new LogDialog(&first, "PlainDlg");
        // A second run nested in the steps of the first. While it lasts the inner dialog is the
        // active modal one, so this Escape closes it, and the Escape further down then reaches the
        // outer dialog.
        Run(inner, [](ui::TDialog&) { Key(Qt::Key_Escape); });
        delete inner;
        // The change of active window may arrive as an event, so the loop runs briefly before the
        // window is read. The same holds after the outer dialog has gone.
        QTest::qWait(20);
        activeAfterInner = QApplication::activeWindow();
        Key(Qt::Key_Escape);
    });
    delete outer;
    QTest::qWait(20);
    EXPECT_EQ(activeAfterInner, outerFrame);
    EXPECT_EQ(QApplication::activeWindow(), owner_->HWindow->Frame());
}

using DialogDeathTest = DialogTest;

TEST_F(DialogDeathTest, RecordThatDoesNotMatchItsControlsStops)
{
    // This style starts the test program afresh for the statement instead of going on in a forked
    // copy, which matters in a process whose libraries may run threads of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Record record;
    // The two controls are paired with the two members in order: the number with check box 108,
    // the text with scroll bar 111. Fields are counted from 1 in the message, so the mismatch is
    // in field 2.
    EXPECT_DEATH(
        {
            auto* dialog = new LogDialog(owner_.get(), "AllDlg");
            new ui::TCheckBox(dialog, 108);
            new ui::TScrollBar(dialog, 111);
            dialog->SetTransferBuffer(record, &Record::NoFeatures, &Record::City); // a text for a scroll bar
            ui::ExecDialog(dialog);
        },
        "field 2 of the transfer record is a text");
    // Here the class of the control object does not suit the template's entry of the same id. No
    // transfer is set up, so the check has to come from making the dialog itself.
    EXPECT_DEATH(
        {
            auto* dialog = new LogDialog(owner_.get(), "AllDlg");
            new ui::TListBox(dialog, 108); // 108 is a check box
            ui::ExecDialog(dialog);
        },
        "control 108 is no control for a TListBox");
}

} // namespace

