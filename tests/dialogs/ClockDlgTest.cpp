// "Specify Clocks" and "Choose City" over a transfer record, driven by keys
// and clicks: what opens, what each way out of Choose City does to its row,
// the help topics, and that every text fits its control.
#include "dialogs/ClockTransfer.h"
#include "dialogs/TClockDlg.h"
#include "dialogs/TOneCityDlg.h"
#include "tests/support/DialogDriver.h"
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "ui/dialog/ComboBox.h"
#include "ui/dialog/Static.h"
#include "ui/help/HelpEngine.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::Button;
using testsupport::Key;
using testsupport::WhenDialogUp;

// Gives the tests an owner window on a screen of fixed size, the city table and a transfer record,
// and runs the Clocks dialog over them. A test sets rows in the record, hands Open the steps to
// perform while the dialog is up, compares the controls inside those steps, and compares the
// record once Open has returned. The steps have to close the dialog themselves, because Open comes
// back when the dialog ends.
class ClockDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::UnregisterClass("OWLWindow31");
        // Set before the owner is created, so that where the windows land does not depend on the
        // machine; TearDown lifts it again once the owner is gone.
        ui::SetScreenSizeForTesting(ui::Size{1024, 768});
        owner_ = std::make_unique<ui::TWindow>(nullptr, "owner");
        owner_->Attr = {ui::WS_OVERLAPPEDWINDOW, 40, 30, 700, 600};
        ASSERT_TRUE(owner_->Create());
        owner_->ShowWindow(ui::SW_SHOWNORMAL);
        cityRes_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(cityRes_);
        dialogs::InitClockTransfer(record_, dialogs::LoadClockChoiceTexts());
    }
    void TearDown() override
    {
        ui::WinHelp(nullptr, helpFile_, ui::HELP_QUIT, 0);
        owner_.reset();
        ui::SetScreenSizeForTesting(std::nullopt);
    }

    // Rows count from 0 here, while the control ids count from 1: row 3 has button 404, city text
    // 304 and list 204. The choice is given by its text and written through the record's pointer,
    // so InitClockTransfer has to have filled the record first.
    void SetRow(int row, const std::string& city, const std::string& choice)
    {
        record_.City[row] = city;
        record_.DstChoice[row]->Selection = choice;
    }
    // Runs "Specify Clocks" over the record; the steps run once it is up.
    int Open(std::function<void(dialogs::TClockDlg&, QWidget&)> steps)
    {
        auto* dialog = new dialogs::TClockDlg(owner_.get(), "ClockDlg", &helpFile_, 202, record_, cityRes_, helpTopic_);
        // Arranged before ExecDialog, which does not return until the dialog has ended; steps
        // arranged after it would come too late. Locals that a test captures by reference stay
        // valid, since the steps run while Open is still on the stack.
        WhenDialogUp("Specify Clocks", [dialog, steps](QWidget& frame) { steps(*dialog, frame); });
        return ui::ExecDialog(dialog);
    }
    std::vector<std::string> TableNames() const
    {
        return worldtime::CityTable(cityRes_->Lock(), worldtime::WorldCityData()).Names();
    }
    // The names in the order the city list shows them: by their bytes, the
    // letters A to Z in either case alike.
    std::vector<std::string> ListedNames() const
    {
        // Folds the 26 ASCII letters by hand, so the locale has no say in the order. Other bytes
        // stay as they are, and since std::string compares bytes as unsigned, a name starting with
        // a byte above 127 comes after those starting with z.
        const auto folded = [](std::string text) {
            for (char& c : text)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            return text;
        };
        std::vector<std::string> names = TableNames();
        // Stable, so names that differ in case alone keep the order they have in the table.
        std::stable_sort(names.begin(), names.end(),
                         [&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
        return names;
    }

    std::unique_ptr<ui::TWindow> owner_;
    ui::ResourceHandle cityRes_;
    dialogs::ClockTransferRecord record_;
    std::string helpFile_ = "OVEX1.HLP";
    // Starts at the topic of the Clocks dialog itself, so that the 105 found at the end of the
    // help test can only come from opening Choose City.
    std::uint32_t helpTopic_ = 202;
};

TEST_F(ClockDlgTest, OpensWithEachRowOfTheRecordInTemplateTabOrder)
{
    SetRow(0, "Tokyo, Japan", "Yes");
    SetRow(3, "Hong Kong", "No");
    std::vector<int> tabOrder;
    Open([&](dialogs::TClockDlg& d, QWidget&) {
        // Rows other than 0 and 3 hold what InitClockTransfer put there, so the loop checks the
        // untouched rows as well as the two set above.
        for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
            EXPECT_EQ(d.CityText[i]->GetText(), record_.City[i]) << "row " << i + 1;
            EXPECT_EQ(d.DstCombo[i]->GetText(), record_.DstChoice[i]->Selection) << "row " << i + 1;
            EXPECT_EQ(d.DstCombo[i]->GetCount(), 3);
        }
        // The list is filled in sorted order from the start, but no city is selected yet; a row's
        // city becomes the selection when Choose City opens for that row.
        EXPECT_EQ(d.CityList->Strings, ListedNames());
        EXPECT_TRUE(d.CityList->SelectedStrings.empty());
        // The control focused on opening is noted before the first Tab, so six Tabs give seven
        // ids: the three buttons 1, 2 and 997, then button and list of the first row, then of the
        // second. The city texts, 301 and up, are not tab stops.
        tabOrder.push_back(d.FocusedControlId());
        for (int i = 0; i < 6; ++i) {
            Key(Qt::Key_Tab);
            tabOrder.push_back(d.FocusedControlId());
        }
        // A row's button reads "1..." and its list "Default": their
        // descriptions say which clock they are for.
        for (int k : {1, 12}) {
            const auto described = [&](int id) {
                return QAccessible::queryAccessibleInterface(d.ControlWidget(id))
                    ->text(QAccessible::Description)
                    .toStdString();
            };
            const std::string clock = "clock " + std::to_string(k);
            EXPECT_EQ(described(400 + k), "Choose the city of " + clock);
            EXPECT_EQ(described(300 + k), "City of " + clock);
            EXPECT_EQ(described(200 + k), "Daylight saving time of " + clock);
        }
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(tabOrder, (std::vector<int>{1, 2, 997, 401, 201, 402, 202}));
}

TEST_F(ClockDlgTest, EveryTextFitsItsControlAndNoRowCoversTheNext)
{
    const std::vector<std::string> names = TableNames();
    Open([&](dialogs::TClockDlg& d, QWidget& frame) {
        const QRect client = d.ControlWidget(1)->parentWidget()->rect();
        for (QWidget* control : frame.findChildren<QWidget*>()) {
            // A widget's geometry is relative to its parent, so only direct children of the
            // dialog's client area can be compared with its rectangle. Inner parts, such as those
            // of a combo box, are left out.
            if (control->parentWidget() == d.ControlWidget(1)->parentWidget()) {
                EXPECT_TRUE(client.contains(control->geometry())) << control->metaObject()->className();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                // The ampersand marks the shortcut letter and is not drawn, so it is taken out
                // before measuring. The 4 pixels keep the text off the button's frame.
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove('&')), button->width() - 4)
                    << button->text().toStdString();
            }
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                EXPECT_LE(combo->sizeHint().width(), combo->width());
            }
        }
        // Every city of the table fits its row on one line.
        auto* label = qobject_cast<QLabel*>(d.ControlWidget(301));
        // The names take turns in the first row's label. The width check finds a name that is too
        // long, and the height check finds one that the label would wrap onto a second line.
        for (const std::string& name : names) {
            d.CityText[0]->SetText(name);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(QString::fromStdString(name)), label->width()) << name;
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        }
        // Compares row k with row k + 1, so the loop stops one short of the last row, which has no
        // next. A bottom equal to the next top passes: the rows may touch but not overlap.
        for (int k = 1; k < worldtime::kClockSlotCount; ++k) {
            const int nextTop = d.GetControlRect(400 + k + 1).top;
            for (int id : {400 + k, 300 + k, 200 + k})
                EXPECT_LE(d.GetControlRect(id).bottom, nextTop) << "control " << id;
        }
        Key(Qt::Key_Escape);
    });
}

TEST_F(ClockDlgTest, ChooseCityOpensOverTheClocksSortedWithTheRowsCitySelected)
{
    SetRow(0, "Tokyo, Japan", "Default");
    std::vector<std::string> shown;
    std::string selected;
    bool selectedInView = false;
    std::vector<std::string> tabOrder;
    QPoint clocksCentre;
    QPoint cityCentre;
    Open([&](dialogs::TClockDlg&, QWidget& clocks) {
        clocksCentre = clocks.frameGeometry().center();
        // Has to be arranged before the Return further down, because that key press opens Choose
        // City and comes back only after these steps have closed it.
        WhenDialogUp("Choose City", [&](QWidget& choose) {
            cityCentre = choose.frameGeometry().center();
            auto* list = choose.findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i)
                shown.push_back(list->item(i)->text().toStdString());
            if (!list->selectedItems().isEmpty()) {
                selected = list->selectedItems().front()->text().toStdString();
                // Both rectangles are in the viewport's coordinates. The item has to lie wholly
                // inside, so a selection that is scrolled out of sight or cut off at an edge
                // fails.
                selectedInView = list->viewport()->rect().contains(list->visualItemRect(list->selectedItems().front()));
            }
            for (int i = 0; i < 6; ++i) {
                // The focus is noted before the Tab, so the first entry is the control focused on
                // opening, the search field, and the sixth Tab leads to a stop that is not noted.
                QWidget* focused = choose.focusWidget();
                auto* button = qobject_cast<QAbstractButton*>(focused);
                if (button)
                    tabOrder.push_back(button->text().toStdString());
                else if (qobject_cast<QLineEdit*>(focused))
                    tabOrder.push_back("search");
                else
                    tabOrder.push_back(focused == list ? "list" : "?");
                Key(Qt::Key_Tab);
            }
            Key(Qt::Key_Escape);
        });
        // The first row's button is the fourth tab stop.
        for (int i = 0; i < 3; ++i)
            Key(Qt::Key_Tab);
        // Presses button 401 and returns once Choose City is closed; the Escape after it therefore
        // goes to the Clocks dialog.
        Key(Qt::Key_Return);
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(shown, ListedNames());
    EXPECT_EQ(selected, "Tokyo, Japan");
    EXPECT_TRUE(selectedInView);
    EXPECT_EQ(tabOrder, (std::vector<std::string>{"search", "list", "OK", "Cancel", "&None", "&Help"}));
    EXPECT_NEAR(cityCentre.x(), clocksCentre.x(), 1);
    EXPECT_NEAR(cityCentre.y(), clocksCentre.y(), 1);
}

TEST_F(ClockDlgTest, EachWayOutOfChooseCityReachesOnlyItsRow)
{
    struct Case {
        const char* what;
        // Counted from 0 and never 0 in the cases, since row 0 holds the London clock that has to
        // stay unchanged.
        int row;
        const char* city;
        const char* choice;
        // Runs with Choose City up and has to close it, by whichever way out the case is about.
        std::function<void(QWidget& choose)> keys;
        // An empty string is a result of its own here, distinct from "None": OK with nothing
        // selected leaves it in the row, and ApplyClockTransfer later stores such a row as "None".
        const char* expectedCity;
        const char* expectedChoice;
    };
    const Case cases[] = {
        {"OK on a city typed into the list keeps the row's choice", 1, "Tokyo, Japan", "Yes",
         [](QWidget& choose) {
             QTest::keyClicks(choose.focusWidget(), "par");
             Key(Qt::Key_Return);
         },
         "Paris, France", "Yes"},
        {"Enter takes the first match of a search", 5, "Tokyo, Japan", "No",
         [](QWidget& choose) {
             QTest::keyClicks(choose.focusWidget(), "hels");
             Key(Qt::Key_Return);
         },
         "Helsinki, Finland", "No"},
        {"Down goes from the search into its matches", 6, "None", "Default",
         [](QWidget& choose) {
             QTest::keyClicks(choose.focusWidget(), "finland");
             Key(Qt::Key_Down);
             Key(Qt::Key_Down);
             Key(Qt::Key_Return);
         },
         "Espoo, Finland", "Default"},
        {"A search typed away shows the row's city selected again", 7, "Tokyo, Japan", "Yes",
         [](QWidget& choose) {
             QTest::keyClicks(choose.focusWidget(), "zz");
             Key(Qt::Key_Backspace);
             Key(Qt::Key_Backspace);
             Key(Qt::Key_Return);
         },
         "Tokyo, Japan", "Yes"},
        {"None (Alt+N) resets the choice to Default", 4, "Tokyo, Japan", "No",
         [](QWidget&) { Key(Qt::Key_N, Qt::AltModifier); }, "None", "Default"},
        {"Cancel (Escape) leaves the row", 11, "Tokyo, Japan", "No", [](QWidget&) { Key(Qt::Key_Escape); },
         "Tokyo, Japan", "No"},
        {"OK with no city selected empties the row's city", 2, "None", "Yes",
         [](QWidget& choose) { Button(choose, "OK")->click(); }, "", "Yes"},
    };
    for (const Case& c : cases) {
        // The cases share one record, and an accepted dialog writes into it, so it is reset before
        // each case; otherwise the rows changed by one case would still be set in the next.
        dialogs::InitClockTransfer(record_, dialogs::LoadClockChoiceTexts());
        SetRow(c.row, c.city, c.choice);
        SetRow(0, "London, England", "No"); // a row the choice must not touch
        const int result = Open([&](dialogs::TClockDlg& d, QWidget&) {
            WhenDialogUp("Choose City", c.keys);
            // Row 11 gives button 412. The click returns after the case's keys have closed Choose
            // City, so the row can be read on the next line.
            QTest::mouseClick(d.ControlWidget(401 + c.row), Qt::LeftButton);
            // The choice shows in the row at once, while the record is compared after the Clocks
            // dialog has been accepted. That dialog ends with OK even where Choose City was
            // cancelled, so the unchanged row really goes through the transfer.
            EXPECT_EQ(d.CityText[c.row]->GetText(), c.expectedCity) << c.what;
            // Enter would press the row's button again, which has the focus now.
            QTest::mouseClick(d.ControlWidget(ui::IDOK), Qt::LeftButton);
        });
        ASSERT_EQ(result, ui::IDOK) << c.what;
        EXPECT_EQ(record_.City[c.row], c.expectedCity) << c.what;
        EXPECT_EQ(record_.DstChoice[c.row]->Selection, c.expectedChoice) << c.what;
        EXPECT_EQ(record_.City[0], "London, England") << c.what;
        EXPECT_EQ(record_.DstChoice[0]->Selection, "No") << c.what;
    }
}

TEST_F(ClockDlgTest, AfterASearchTakenWithOkTheNextChooseCityOffersEveryCity)
{
    int listedSecondTime = 0;
    Open([&](dialogs::TClockDlg& d, QWidget&) {
        WhenDialogUp("Choose City", [](QWidget& choose) {
            QTest::keyClicks(choose.focusWidget(), "hels");
            Key(Qt::Key_Return);
        });
        QTest::mouseClick(d.ControlWidget(401), Qt::LeftButton);
        // Arranged after the first Choose City has closed: both dialogs have the same title, and
        // steps arranged earlier could not tell them apart.
        WhenDialogUp("Choose City", [&](QWidget& choose) {
            listedSecondTime = choose.findChild<QListWidget*>()->count();
            Key(Qt::Key_Escape);
        });
        QTest::mouseClick(d.ControlWidget(402), Qt::LeftButton);
        EXPECT_EQ(d.CityText[0]->GetText(), "Helsinki, Finland");
        // The Clocks dialog hands the same city list to both openings. Had the search "hels" cut
        // that list itself and not just what was displayed, cities would be gone here and from the
        // count taken above.
        EXPECT_EQ(d.CityList->Strings, ListedNames());
        QTest::mouseClick(d.ControlWidget(ui::IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(listedSecondTime, static_cast<int>(ListedNames().size()));
}

TEST_F(ClockDlgTest, HelpButtonsOpenEachDialogsOwnTopic)
{
    // Stays empty if Choose City does not come up, so the comparison below fails then as well.
    std::optional<std::uint32_t> inChooseCity;
    std::optional<std::uint32_t> inClocksAfter;
    Open([&](dialogs::TClockDlg& d, QWidget& clocks) {
        WhenDialogUp("Choose City", [&](QWidget& choose) {
            Button(choose, "&Help")->click();
            // Read straight away, because the Clocks dialog's Help button changes the topic of the
            // same help window a few lines on.
            inChooseCity = ui::CurrentHelpWindow().topic;
            Key(Qt::Key_Escape);
        });
        QTest::mouseClick(d.ControlWidget(403), Qt::LeftButton);
        Button(clocks, "&Help")->click();
        inClocksAfter = ui::CurrentHelpWindow().topic;
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(inChooseCity, 105u);
    EXPECT_EQ(inClocksAfter, 202u);
    // F1 keeps Choose City's topic until the next launcher changes it.
    EXPECT_EQ(helpTopic_, 105u);
}

} // namespace
