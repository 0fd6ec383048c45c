// The Clocks command from the main window's menu, through the real "Specify
// Clocks" and "Choose City" dialogs: what Cancel and OK leave in the slots,
// the clock windows and the settings file, when the base map is drawn
// afresh, and which help topic F1 and the Help buttons open.
#include "MainWindowFixture.h"
#include "app/ProgramGlobals.h"
#include "app/TMapApp.h"
#include "app/TMapWindow.h"
#include "tests/support/DialogDriver.h"
#include "ui/help/HelpEngine.h"
#include "ui/window/MessageFilter.h"
#include "ui/window/WindowClass.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::Button;
using testsupport::Described;
using testsupport::Key;
using testsupport::ShownText;
using testsupport::WhenDialogUp;

// Counts the paints that found the base map stale and so drew it afresh.
class CountingWindow : public app::TMapWindow {
public:
    // The title is fixed here; Create, ShowWindow and the first paint are left to Start.
    CountingWindow() : TMapWindow("Orla Vex") {}
    void Paint(ui::DrawingSurface& dc, bool erase, ui::Rect& rect) override
    {
        // The flag is read before the base class paints, because that paint is what redraws a
        // stale map; looking afterwards would miss the rebuild.
        if (!MapCache.BaseMapValid)
            ++rebuilds;
        TMapWindow::Paint(dc, erase, rect);
    }
    // Start sets this back to 0 once the window's first paint is done, so a test sees just the
    // rebuilds its own dialog steps caused.
    int rebuilds = 0;
};

// Gives the description by which Described finds a control: Clock("City of", 3) is "City of clock
// 3". These numbers start at 1, while ClockSlots and the settings keys start at 0, so clock 3 is
// City2 and DSTChoice2.
QString Clock(const char* what, int k) { return QString("%1 clock %2").arg(what).arg(k); }

// Inside "Specify Clocks": runs Choose City for clock k (1 to 12) with its button.
void ChooseFor(QWidget& clocks, int k, std::function<void(QWidget&)> inChooseCity)
{
    // The handler is set up before the click that opens the dialog. Callers read the row straight
    // after ChooseFor, so they rely on the click returning only once Choose City has closed again.
    WhenDialogUp("Choose City", std::move(inChooseCity));
    QTest::mouseClick(Described(clocks, Clock("Choose the city of", k)), Qt::LeftButton);
}

// Inside "Choose City": clicks the city in the list, then OK.
std::function<void(QWidget&)> Pick(const std::string& city)
{
    // The city is captured by value, because the lambda runs after Pick has returned and a
    // temporary string made for its argument may be gone.
    return [city](QWidget& choose) {
        auto* list = choose.findChild<QListWidget*>();
        const QList<QListWidgetItem*> found = list->findItems(QString::fromStdString(city), Qt::MatchExactly);
        // Exactly one match is required before front() is used. ASSERT_EQ leaves just this lambda,
        // which must therefore return void.
        ASSERT_EQ(found.size(), 1) << city;
        // A city further down the list lies outside the viewport, and a click at its rectangle
        // would miss it, so it is scrolled into view first.
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        QTest::mouseClick(Button(choose, "OK"), Qt::LeftButton);
    };
}

// Has the signature ChooseFor expects, so it is passed by name, whereas Pick has to be called to
// make its handler.
void PickNone(QWidget& choose) { QTest::mouseClick(Button(choose, "&None"), Qt::LeftButton); }

// The daylight-saving list of clock k, moved down by the arrow key.
void ChoiceDown(QWidget& clocks, int k, int steps)
{
    // The steps count from the choice the row shows now: one step down from "Default" ends as a
    // stored choice of 1. The focus is set first so that the list is ready for the keys.
    QWidget* combo = Described(clocks, Clock("Daylight saving time of", k));
    combo->setFocus();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

std::string ChoiceShown(QWidget& clocks, int k)
{
    // Reads the text the user sees rather than an index; a stored choice of 0 reads "Default" and
    // 2 reads "No".
    const auto* combo = qobject_cast<QComboBox*>(Described(clocks, Clock("Daylight saving time of", k)));
    return combo->currentText().toStdString();
}

// A test calls Start first, then RunClocks, and then compares Cities, Choices and ClockWindows.
// The first two read the global slots, the last one the window held here, so it needs a live
// window.
class ClocksCommandTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // Without this the window would live until the fixture object is destroyed, which is after
        // the base class has torn down its surroundings.
        window_.reset();
        MainWindowFixture::TearDown();
    }
    // A fresh settings directory with this settings file, and the main window made from it.
    CountingWindow& Start(const std::string& settings)
    {
        // The old window has to go first: the assignment below builds the new one before it would
        // release the old, so two would exist at once.
        window_.reset();
        ClearSettings();
        // The caller's text follows the [Status] keys and so has to open its own section, as
        // "[Clocks]\nCity0=..." does; an empty text leaves the clocks unset.
        WriteSettings("[Status]\nWidth=640\nHeight=480\n" + settings);
        ui::UnregisterClass("OWLWindow31");
        window_ = std::make_unique<CountingWindow>();
        // EXPECT_TRUE rather than ASSERT_TRUE, since the ASSERT macros return without a value and
        // this method returns a reference.
        EXPECT_TRUE(window_->Create());
        window_->ShowWindow(ui::SW_SHOWNORMAL);
        // The first paint is forced now, so that drawing the new window's map is counted before
        // the reset on the next line and not during a test.
        window_->UpdateWindow();
        window_->rebuilds = 0;
        return *window_;
    }
    // Time, Clocks... from the menu; the steps run once "Specify Clocks" is up.
    void RunClocks(std::function<void(QWidget&)> steps)
    {
        // The handler holds this flag and the steps by reference; that works because RunClocks
        // stays here, waiting, until the steps have run.
        bool ran = false;
        WhenDialogUp("Specify Clocks", [&](QWidget& clocks) {
            steps(clocks);
            ran = true;
        });
        QAction* item = nullptr;
        for (QAction* action : window_->TimeMenu->actions())
            if (action->text() == "&Clocks...")
                item = action;
        // Stops before a null action is triggered if the menu has no item with exactly this text,
        // ampersand and dots included.
        ASSERT_NE(item, nullptr);
        item->trigger();
        // Both conditions are needed: the flag shows that the steps were carried out, and the
        // absence of a modal widget shows that their last click or key really closed the dialog.
        // The wait gives up after 5 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !QApplication::activeModalWidget(); }, 5000));
        // A paint still pending is carried out here, so that rebuilds is final when the test reads
        // it.
        window_->UpdateWindow();
    }
    std::vector<std::string> Cities() const
    {
        // The names are copied into strings, so a list taken before the dialog can still be
        // compared with the slots afterwards. An unused slot reads "None".
        std::vector<std::string> cities;
        for (const worldtime::ClockSlot& slot : app::ClockSlots)
            cities.push_back(slot.City);
        return cities;
    }
    std::vector<int> Choices() const
    {
        std::vector<int> choices;
        for (const worldtime::ClockSlot& slot : app::ClockSlots)
            choices.push_back(slot.DSTChoice);
        return choices;
    }
    std::vector<bool> ClockWindows() const
    {
        std::vector<bool> open;
        // A null pointer stands for a clock without a window; position i belongs to ClockSlots[i].
        for (const worldtime::TClockWindow* clock : window_->Clocks)
            open.push_back(clock != nullptr);
        return open;
    }

    std::unique_ptr<CountingWindow> window_;
};

TEST_F(ClocksCommandTest, CancelLeavesEverySlotAndTheNextOpeningShowsTheOldValues)
{
    // Clocks 1 and 3 are in use, with a gap between them. The steps then change one, clear one and
    // add one, so Cancel has each kind of edit to discard.
    CountingWindow& window = Start("[Clocks]\nCity0=London, England\nCity2=Tokyo, Japan\nDSTChoice2=2\n");
    const std::vector<std::string> cities = Cities();
    const std::vector<int> choices = Choices();
    RunClocks([](QWidget& clocks) {
        ChooseFor(clocks, 1, Pick("Paris, France"));
        ChooseFor(clocks, 3, PickNone);
        ChooseFor(clocks, 5, Pick("Rome, Italy"));
        ChoiceDown(clocks, 5, 1);
        // Confirms that the row took the new city; otherwise the checks after Cancel would pass
        // even if choosing did nothing.
        EXPECT_EQ(ShownText(Described(clocks, Clock("City of", 1))), "Paris, France");
        QTest::mouseClick(Button(clocks, "Cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(Cities(), cities);
    EXPECT_EQ(Choices(), choices);
    EXPECT_EQ(window.ClockCount, 2);
    EXPECT_EQ(app::ClockSlots[0].Label, "London");
    EXPECT_EQ(ClockWindows(), (std::vector<bool>{true, false, true, false, false, false, false, false, false, false,
                                                 false, false}));
    // The second opening shows that the rows are filled from the slots again and keep nothing of
    // the discarded edits. Clock 3 reads "No" because the file holds DSTChoice2=2.
    RunClocks([](QWidget& clocks) {
        EXPECT_EQ(ShownText(Described(clocks, Clock("City of", 1))), "London, England");
        EXPECT_EQ(ShownText(Described(clocks, Clock("City of", 3))), "Tokyo, Japan");
        EXPECT_EQ(ShownText(Described(clocks, Clock("City of", 5))), "None");
        EXPECT_EQ(ChoiceShown(clocks, 3), "No");
        EXPECT_EQ(ChoiceShown(clocks, 5), "Default");
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(Cities(), cities);
}

TEST_F(ClocksCommandTest, OkAppliesCitiesLabelsAndChoicesAndTheFileTakesThemAtExit)
{
    // Clocks 1, 2 and 5 start in use; clock 2 has a choice of 1, so that clearing it can be seen
    // to reset the choice too.
    CountingWindow& window = Start("[Clocks]\nCity0=London, England\nCity1=Tokyo, Japan\nDSTChoice1=1\n"
                                   "City4=Sydney, Australia\n");
    const std::string before = ReadSettings();
    RunClocks([](QWidget& clocks) {
        ChooseFor(clocks, 1, Pick("Washington, DC"));
        ChooseFor(clocks, 2, PickNone);
        EXPECT_EQ(ChoiceShown(clocks, 2), "Default");
        // "None" selects no city: OK leaves the row's city empty.
        ChooseFor(clocks, 3, [](QWidget& choose) { QTest::mouseClick(Button(choose, "OK"), Qt::LeftButton); });
        EXPECT_EQ(ShownText(Described(clocks, Clock("City of", 3))), "");
        ChooseFor(clocks, 4, Pick("Hong Kong"));
        ChoiceDown(clocks, 5, 1);
        QTest::mouseClick(Button(clocks, "OK"), Qt::LeftButton);
    });
    // Clock 3's row was left with an empty city, yet its slot holds "None": OK stores an empty row
    // as an unused clock.
    EXPECT_EQ(Cities(), (std::vector<std::string>{"Washington, DC", "None", "None", "Hong Kong", "Sydney, Australia",
                                                  "None", "None", "None", "None", "None", "None", "None"}));
    EXPECT_EQ(Choices(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The label is the part of the city before the comma, so "Washington, DC" gives "Washington",
    // while "Hong Kong" has no comma and stays whole.
    EXPECT_EQ(app::ClockSlots[0].Label, "Washington");
    EXPECT_EQ(app::ClockSlots[3].Label, "Hong Kong");
    EXPECT_EQ(app::ClockSlots[4].Label, "Sydney");
    // Three clocks remain: 1, 4 and 5. Clock 2 was cleared and clock 3 never got a city.
    EXPECT_EQ(window.ClockCount, 3);
    EXPECT_EQ(ClockWindows(), (std::vector<bool>{true, false, false, true, true, false, false, false, false, false,
                                                 false, false}));
    // The dialog writes nothing; the exit does.
    EXPECT_EQ(ReadSettings(), before);
    window.PrepareExit();
    const std::string saved = ReadSettings();
    // Looks for pieces of the file's text, so neither the order of the keys nor other settings
    // matter.
    for (const char* line : {"City0=Washington, DC", "City1=None", "DSTChoice1=0", "City2=None", "City3=Hong Kong",
                             "DSTChoice4=1"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
}

TEST_F(ClocksCommandTest, TheBaseMapIsDrawnAfreshOnlyWhenTheClocksInUseGoToOrFromNone)
{
    struct Case {
        const char* what;
        const char* clocks; // the settings file's [Clocks] section
        std::function<void(QWidget&)> steps;
        // Whether a rebuild is expected. Going from three clocks to five changes the number but
        // not whether there are any, so it expects none; a cancelled change never reaches the
        // slots.
        bool rebuilt;
    };
    const Case cases[] = {
        {"none to one", "",
         [](QWidget& c) {
             ChooseFor(c, 1, Pick("Paris, France"));
             QTest::mouseClick(Button(c, "OK"), Qt::LeftButton);
         },
         true},
        {"one to none", "City0=Paris, France\n",
         [](QWidget& c) {
             ChooseFor(c, 1, PickNone);
             QTest::mouseClick(Button(c, "OK"), Qt::LeftButton);
         },
         true},
        {"three to five", "City0=Paris, France\nCity1=Rome, Italy\nCity2=Tokyo, Japan\n",
         [](QWidget& c) {
             ChooseFor(c, 4, Pick("Hong Kong"));
             ChooseFor(c, 5, Pick("Madrid, Spain"));
             QTest::mouseClick(Button(c, "OK"), Qt::LeftButton);
         },
         false},
        {"none to one, cancelled", "",
         [](QWidget& c) {
             ChooseFor(c, 1, Pick("Paris, France"));
             Key(Qt::Key_Escape);
         },
         false},
        {"one to none, cancelled", "City0=Paris, France\n",
         [](QWidget& c) {
             ChooseFor(c, 1, PickNone);
             QTest::mouseClick(Button(c, "Cancel"), Qt::LeftButton);
         },
         false},
    };
    for (const Case& c : cases) {
        CountingWindow& window = Start(std::string("[Clocks]\n") + c.clocks);
        RunClocks(c.steps);
        // Compares only whether a rebuild took place, since the number of paints is not what the
        // test is about.
        EXPECT_EQ(window.rebuilds > 0, c.rebuilt) << c.what;
    }
}

TEST_F(ClocksCommandTest, F1FollowsTheLastDialogOpenedWhileEachHelpButtonKeepsItsTopic)
{
    Start("");
    const ui::HHOOK hook = ui::SetWindowsHook(&app::HelpKeyFilter);
    const auto topicAfter = [](std::function<void()> press) {
        // Help is closed before each press, so a visible help window afterwards must come from
        // that press and not from an earlier one.
        ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0);
        press();
        EXPECT_TRUE(QTest::qWaitFor([] { return ui::CurrentHelpWindow().visible; }, 2000));
        // A help window without a topic gives 0, which matches none of the expected numbers.
        return ui::CurrentHelpWindow().topic.value_or(0);
    };
    std::vector<std::uint32_t> topics;
    RunClocks([&](QWidget& clocks) {
        topics.push_back(topicAfter([] { Key(Qt::Key_F1); }));
        ChooseFor(clocks, 1, [&](QWidget& choose) {
            topics.push_back(topicAfter([] { Key(Qt::Key_F1); }));
            topics.push_back(topicAfter([&] { Button(choose, "&Help")->click(); }));
            Key(Qt::Key_Escape);
        });
        // Choose City has closed by now, yet F1 still opens its topic, 105, while the Help button
        // on the next line opens 202.
        topics.push_back(topicAfter([] { Key(Qt::Key_F1); }));
        topics.push_back(topicAfter([&] { Button(clocks, "&Help")->click(); }));
        Key(Qt::Key_Escape);
    });
    // Taken out before the checks, so the key filter does not stay in place for later tests in the
    // same process.
    ui::UnhookWindowsHook(hook);
    EXPECT_EQ(topics, (std::vector<std::uint32_t>{202, 105, 105, 105, 202}));
}

} // namespace
