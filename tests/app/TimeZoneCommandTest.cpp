// Time, Current Time Zone through its real dialog, driven by keys and clicks:
// what it shows on opening, what OK writes and repaints, what leaving it any
// other way leaves alone, and how it reads at larger fonts.
#include "MainWindowFixture.h"

#include "resources/CommandIds.h"
#include "time/ClockFace.h"
#include "time/ComputerZone.h"
#include "ui/window/Messages.h"
#include "ui/window/NativeWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Opens the time zone dialog by its menu command, operates its widgets with simulated input, and
// compares the zone globals, the settings file and the window's pending paint with what each case
// expects. RunCommand queues the steps and then sends the command, which returns once the steps
// have ended the dialog; whatever a test wants to know about the widgets must therefore be copied
// into locals during the steps. The zone lives in the globals app::TimeZone and app::DayLight, so
// a test sets or loads them before it makes the window. Tests that alter the TZ variable or the
// application font put them back at the end.
class TimeZoneCommandTest : public MainWindowFixture {
protected:
    // Opens the dialog as the menu does; the steps run once it is up and must end it.
    static void RunCommand(app::TMapWindow& window, std::function<void(QWidget& dialog)> steps)
    {
        // The steps have to be queued first: the message below does not return while the dialog is
        // up, so nothing after it could answer the dialog.
        OnNextModal(std::move(steps));
        ui::SendMessage(window.HWindow, ui::WM_COMMAND, resources::CM_TIMEZONE, ui::kFromMenu);
    }
    // A created window with nothing left to paint, so that a repaint the
    // command asks for shows as a pending paint.
    app::TMapWindow* MakePaintedWindow()
    {
        app::TMapWindow* window = MakeWindow();
        window->UpdateWindow();
        EXPECT_FALSE(window->HWindow->PaintPending());
        return window;
    }
    static QListWidget& ZoneList(QWidget& dialog) { return *dialog.findChild<QListWidget*>(); }
    // A missing box is recorded as a failure, but the first check box is still returned. The
    // reference needs an object to refer to, and the steps must go on to the point where they end
    // the dialog.
    static QCheckBox& BoxNamed(QWidget& dialog, const QString& text)
    {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->text() == text)
                return *box;
        ADD_FAILURE() << "no check box " << text.toStdString();
        return *dialog.findChild<QCheckBox*>();
    }
    static QCheckBox& DaylightBox(QWidget& dialog) { return BoxNamed(dialog, "Daylight Savings Time"); }
    static QCheckBox& SystemBox(QWidget& dialog) { return BoxNamed(dialog, "&Use the system's time zone"); }
    // The text is compared with its ampersand, so Help is asked for as "&Help" while OK and Cancel
    // have none. A missing button is handled as in BoxNamed.
    static QPushButton& Button(QWidget& dialog, const QString& text)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                return *button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return *dialog.findChild<QPushButton*>();
    }
    // Keys go to the widget that has the focus at that moment, as they would from a keyboard. The
    // order of calls therefore matters: a Tab decides which control the next key reaches.
    static void Key(QWidget& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(dialog.focusWidget(), key, modifiers);
    }
    // An empty string stands for no selection, so a comparison with a zone name fails cleanly
    // instead of reading a missing item.
    static std::string SelectedZone(QWidget& dialog)
    {
        const QList<QListWidgetItem*> selected = ZoneList(dialog).selectedItems();
        return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
    }
};

TEST_F(TimeZoneCommandTest, OpensOnTheCurrentZoneWithTheBoxAsDayLightSays)
{
    struct Case {
        int zone;
        int dayLight;
        const char* shown;
    };
    // The zone number is also the row in the list: 19 is Greenwich, and 33 is the last of the 34
    // entries checked below.
    const Case cases[] = {
        {26, 1, "Central Standard Time (UTC-6)"},
        {19, 0, "Greenwich Mean Time (UTC)"},
        {33, 0, "International Date Line West (UTC-12)"}, // the last entry, scrolled into view
    };
    for (const Case& c : cases) {
        app::TimeZone = c.zone;
        app::DayLight = c.dayLight;
        app::TMapWindow* window = MakeWindow();
        std::string selected;
        bool ticked = false;
        bool selectionInView = false;
        bool listHasFocus = false;
        std::uint32_t topic = 0;
        std::vector<std::string> entries;
        RunCommand(*window, [&](QWidget& dialog) {
            QListWidget& list = ZoneList(dialog);
            selected = SelectedZone(dialog);
            ticked = DaylightBox(dialog).isChecked();
            // The item's rectangle is in viewport coordinates, so it is compared with the
            // viewport's own rectangle, and the whole row must lie inside. The test for an empty
            // selection comes first because front() needs an item.
            selectionInView = !list.selectedItems().isEmpty() &&
                              list.viewport()->rect().contains(list.visualItemRect(list.selectedItems().front()));
            listHasFocus = dialog.focusWidget() == &list;
            topic = app::CurrentHelpContext;
            for (int i = 0; i < list.count(); ++i)
                entries.push_back(list.item(i)->text().toStdString());
            Key(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(selected, c.shown) << c.zone;
        EXPECT_EQ(ticked, c.dayLight != 0) << c.zone;
        EXPECT_TRUE(selectionInView) << c.zone;
        EXPECT_TRUE(listHasFocus) << c.zone;
        EXPECT_EQ(topic, 203u);
        // Stops the test here on a wrong count, since the lines below read entry 19 and both ends
        // of the list.
        ASSERT_EQ(entries.size(), 34u);
        EXPECT_EQ(entries.front(), "New Zealand Standard Time (UTC+12)");
        EXPECT_EQ(entries[19], "Greenwich Mean Time (UTC)");
        EXPECT_EQ(entries.back(), "International Date Line West (UTC-12)");
        delete window;
    }
}

TEST_F(TimeZoneCommandTest, LeavingWithoutOkWritesAndChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void(QWidget&)> leave;
    };
    const Case cases[] = {
        {"Escape", [](QWidget& dialog) { Key(dialog, Qt::Key_Escape); }},
        {"Cancel", [](QWidget& dialog) { Button(dialog, "Cancel").click(); }},
        {"the window's close button", [](QWidget& dialog) { dialog.close(); }},
    };
    for (const Case& c : cases) {
        app::TimeZone = 26;
        app::DayLight = 0;
        app::TMapWindow* window = MakePaintedWindow();
        // Read after the window is made, so that only what the dialog does can make a difference.
        const std::string before = ReadSettings();
        RunCommand(*window, [&](QWidget& dialog) {
            // Both controls are changed before leaving: the selection moves from 26 to 25 and the
            // daylight box becomes ticked. Either change would show below if it were kept.
            Key(dialog, Qt::Key_Up); // another zone
            DaylightBox(dialog).click();
            c.leave(dialog);
        });
        EXPECT_EQ(app::TimeZone, 26) << c.what;
        EXPECT_EQ(app::DayLight, 0) << c.what;
        EXPECT_EQ(ReadSettings(), before) << c.what;
        EXPECT_FALSE(window->HWindow->PaintPending()) << c.what;
        delete window;
    }
}

TEST_F(TimeZoneCommandTest, OkWritesBothKeysDayLightFirstAndRepaintsOnlyOnAChange)
{
    struct Case {
        const char* what;
        int zone;
        int dayLight;
        std::function<void(QWidget&)> steps;
        int expectedZone;
        int expectedDayLight;
        bool repaint;
    };
    const Case cases[] = {
        {"Enter without a change", 26, 0, [](QWidget& dialog) { Key(dialog, Qt::Key_Return); }, 26, 0, false},
        {"the box already ticked, OK clicked", 25, 1, [](QWidget& dialog) { Button(dialog, "OK").click(); }, 25, 1,
         false},
        {"Greenwich by the arrow keys", 26, 0,
         [](QWidget& dialog) {
             // Seven rows up from 26 is 19, Greenwich.
             for (int i = 0; i < 7; ++i)
                 Key(dialog, Qt::Key_Up);
             Key(dialog, Qt::Key_Return);
         },
         19, 0, true},
        {"the box ticked from the keyboard", 19, 0,
         [](QWidget& dialog) {
             // The list has the focus on opening, and Tab moves it to the daylight box, where
             // Space toggles the tick. Return then accepts the dialog from there.
             Key(dialog, Qt::Key_Tab);
             Key(dialog, Qt::Key_Space);
             Key(dialog, Qt::Key_Return);
         },
         19, 1, true},
        {"the box cleared by a click", 19, 1,
         [](QWidget& dialog) {
             DaylightBox(dialog).click();
             Button(dialog, "OK").click();
         },
         19, 0, true},
        {"a zone clicked", 19, 0,
         [](QWidget& dialog) {
             QListWidget& list = ZoneList(dialog);
             // Row 28 has to be scrolled into view first, because the click is aimed at its place
             // in the viewport and would miss a row outside it.
             list.scrollToItem(list.item(28));
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(28)).center());
             Key(dialog, Qt::Key_Return);
         },
         28, 0, true},
    };
    for (const Case& c : cases) {
        // The check below compares the whole file, so it must start out absent. Even the cases
        // without a change expect both keys to be written by OK.
        QFile::remove(QString::fromStdString(ui::ProfilePath("OVEX.INI")));
        app::TimeZone = c.zone;
        app::DayLight = c.dayLight;
        app::TMapWindow* window = MakePaintedWindow();
        RunCommand(*window, c.steps);
        EXPECT_EQ(app::TimeZone, c.expectedZone) << c.what;
        EXPECT_EQ(app::DayLight, c.expectedDayLight) << c.what;
        EXPECT_EQ(ReadSettings(), "[TimeZone]\nDayLight=" + std::to_string(c.expectedDayLight) +
                                      "\nTimeZone=" + std::to_string(c.expectedZone) + "\n")
            << c.what;
        // MakePaintedWindow left nothing to paint, so a pending paint here was asked for by the
        // command. Pressing OK with the same zone and box must ask for none.
        EXPECT_EQ(window->HWindow->PaintPending(), c.repaint) << c.what;
        // The next start takes the stored keys over the system's zone.
        EXPECT_EQ(worldtime::ReadComputerZone(clock_), (worldtime::ComputerZone{c.expectedZone, c.expectedDayLight}))
            << c.what;
        delete window;
    }
}

TEST_F(TimeZoneCommandTest, OnceOkHasStoredTheKeysTheyHoldOverTheSystemsZone)
{
    const char* saved = std::getenv("TZ");
    // The text is copied because the storage behind getenv may change with the setenv below. The
    // pointer itself is used later only to tell whether the variable was set at all.
    const std::string savedZone = saved ? saved : "";
    setenv("TZ", "Europe/London", 1);
    // Makes the C library read the changed TZ; the same call follows each later change of the
    // variable.
    tzset();
    clock_.Set(ui::LocalDateTime{2026, 7, 1, 3, 12, 0, 0, 0});
    app::LoadComputerZone(); // nothing stored: British summer time, from the system
    ASSERT_EQ(app::TimeZone, 19);
    ASSERT_EQ(app::DayLight, 1);
    app::TMapWindow* window = MakeWindow();

    RunCommand(*window, [](QWidget& dialog) {
        // While the system's zone is in use the list is disabled, and the first Space reaches the
        // system box. Tab then wraps round to the list, now enabled, where seven rows down from 19
        // give 26.
        Key(dialog, Qt::Key_Space); // the system's zone no more
        Key(dialog, Qt::Key_Tab);
        for (int i = 0; i < 7; ++i)
            Key(dialog, Qt::Key_Down); // Central Standard Time (UTC-6), the box left ticked
        Key(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(app::TimeZone, 26);
    // Neither a tick nor a change of the system's zone takes it back.
    ui::SendMessage(window->HWindow, ui::WM_TIMER, 0, 0);
    // The system's zone is moved while the window is running. A window still following the system
    // would leave zone 26 on the time change message; one with stored keys must not.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    ui::SendMessage(window->HWindow, ui::WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(app::TimeZone, 26);
    EXPECT_EQ(app::DayLight, 1);
    delete window;

    // A variable that was absent is removed again and not left behind as an empty one, so later
    // tests in the process find the environment as it was.
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The system's zone box: ticked while nothing is stored, the other two
// controls then disabled and showing the system's zone (Dublin in summer:
// Greenwich with summer time); OK with it ticked takes the two keys out and
// leaves everything else in the file as it was.
TEST_F(TimeZoneCommandTest, TheSystemsZoneBoxShowsTheSystemAndOkWithItStoresNoZone)
{
    struct Shown {
        bool systemTicked, listEnabled, daylightEnabled;
        std::string zone;
        bool daylight;
    };
    struct Case {
        const char* what;
        const char* file;
        // Each case decides for itself when to record the dialog, before or after its clicks, but
        // it has to do so before the step that closes it.
        std::function<void(QWidget&, Shown&)> steps; // fills what the dialog showed before it ends it
        Shown expectedShown;
        const char* expectedFile;
        bool follows;
        int expectedZone;
    };
    // The values are given in the order of Shown's members: system box, list enabled, daylight box
    // enabled, zone, daylight tick. A new member must be added in the same place in both.
    const auto look = [](QWidget& dialog, Shown& shown) {
        shown = Shown{SystemBox(dialog).isChecked(), ZoneList(dialog).isEnabled(), DaylightBox(dialog).isEnabled(),
                      SelectedZone(dialog), DaylightBox(dialog).isChecked()};
    };
    // Shared by the first two cases: a box found ticked on opening and one ticked by a click must
    // leave the dialog looking the same.
    const Shown system{true, false, false, "Greenwich Mean Time (UTC)", true};
    const Case cases[] = {
        {"nothing stored, OK", "[Clocks]\nCity0=London, England\n",
         [&](QWidget& dialog, Shown& shown) {
             look(dialog, shown);
             Key(dialog, Qt::Key_Return);
         },
         system, "[Clocks]\nCity0=London, England\n", true, 19},
        {"a stored zone, the box ticked by a click, OK", "[TimeZone]\nDayLight=1\nTimeZone=26\n; mine\n",
         [&](QWidget& dialog, Shown& shown) {
             SystemBox(dialog).click();
             look(dialog, shown);
             Button(dialog, "OK").click();
         },
         system, "[TimeZone]\n; mine\n", true, 19},
        {"ticked, then unticked: the stored choice is back", "[TimeZone]\nDayLight=1\nTimeZone=26\n",
         [&](QWidget& dialog, Shown& shown) {
             // The first click shows the system's zone in the other controls, the second must
             // bring back 26 with its tick. OK then writes the same two keys, and the file reads
             // as before.
             SystemBox(dialog).click();
             SystemBox(dialog).click();
             look(dialog, shown);
             Button(dialog, "OK").click();
         },
         Shown{false, true, true, "Central Standard Time (UTC-6)", true}, "[TimeZone]\nDayLight=1\nTimeZone=26\n",
         false, 26},
    };
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    setenv("TZ", "Europe/Dublin", 1);
    tzset();
    for (const Case& c : cases) {
        WriteSettings(c.file);
        // Loaded after the file is written and before the window is made, so the dialog opens on
        // the state this case's file describes and not on what the previous case left.
        app::LoadComputerZone();
        app::TMapWindow* window = MakePaintedWindow();
        Shown shown{};
        RunCommand(*window, [&](QWidget& dialog) { c.steps(dialog, shown); });
        EXPECT_EQ(shown.systemTicked, c.expectedShown.systemTicked) << c.what;
        EXPECT_EQ(shown.listEnabled, c.expectedShown.listEnabled) << c.what;
        EXPECT_EQ(shown.daylightEnabled, c.expectedShown.daylightEnabled) << c.what;
        EXPECT_EQ(shown.zone, c.expectedShown.zone) << c.what;
        EXPECT_EQ(shown.daylight, c.expectedShown.daylight) << c.what;
        // The whole text is compared, so the second case also shows that the section header and
        // the line "; mine" stay when the two keys go.
        EXPECT_EQ(ReadSettings(), c.expectedFile) << c.what;
        EXPECT_EQ(app::ZoneFollowsSystem, c.follows) << c.what;
        EXPECT_EQ(app::TimeZone, c.expectedZone) << c.what;
        delete window;
    }
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimeZoneCommandTest, ZoneTwentyFiveWithTheBoxTickedMovesEveryClockBackAnHour)
{
    // At noon in zone 25 (+5) without daylight saving it is 17:00 universal
    // time; with the box ticked it is 16:00, and each city follows.
    WriteSettings("[Clocks]\nCity0=London, England\nCity1=Tokyo, Japan\nCity2=New York, New York\n");
    app::TimeZone = 25;
    app::DayLight = 0;
    app::TMapWindow* window = MakePaintedWindow();
    // Taken after the first paint. The sun moves 360 degrees in 24 hours, which is the 15 degrees
    // for one hour expected at the end. Around 17:00 universal time it stands near 75 degrees
    // west, far from the 180 degree line, so a plain difference is enough.
    const double sunBefore = window->MapCache.SunLongitude;
    // Works the texts out from ClockView on each call, so the same lambda serves before and after
    // the change.
    const auto faces = [window] {
        std::vector<std::string> texts;
        for (int slot = 0; slot < 3; ++slot)
            texts.push_back(worldtime::ComputeClockFace(window->ClockView, slot).TimeText);
        return texts;
    };
    // From 17:00 universal time, London in summer is one hour ahead, 6 PM; Tokyo nine ahead, 2 AM
    // the next day; New York in summer four behind, 1 PM.
    EXPECT_EQ(faces(), (std::vector<std::string>{"6:00 PM", "2:00 AM", "1:00 PM"}));

    RunCommand(*window, [](QWidget& dialog) {
        Key(dialog, Qt::Key_Tab);
        Key(dialog, Qt::Key_Space);
        Key(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(window->HWindow->PaintPending());
    // Carries out the pending paint, and the checks on the clock windows and on the sun's
    // longitude look at the state after it.
    window->UpdateWindow();

    EXPECT_EQ(faces(), (std::vector<std::string>{"5:00 PM", "1:00 AM", "12:00 PM"}));
    for (int slot = 0; slot < 3; ++slot) {
        // Guards the line below, which goes through the clock to its window.
        ASSERT_NE(window->Clocks[slot], nullptr);
        EXPECT_TRUE(window->Clocks[slot]->HWindow->PaintPending()) << slot; // told by the same repaint
    }
    // An hour earlier the sun stands 15 degrees further east.
    EXPECT_NEAR(window->MapCache.SunLongitude - sunBefore, 15.0, 0.01);
    delete window;
}

TEST_F(TimeZoneCommandTest, TabsThroughTheTemplateOrderAndHelpOpensItsTopic)
{
    app::TMapWindow* window = MakeWindow();
    std::vector<QWidget*> visited;
    std::vector<QWidget*> order;
    bool stillOpen = false;
    RunCommand(*window, [&](QWidget& dialog) {
        // Filled while the dialog is up, as the widgets must exist to be found. The list stands at
        // both ends because six Tabs through six controls come back to it. After the dialog the
        // pointers are only compared.
        order = {&ZoneList(dialog),      &DaylightBox(dialog),    &Button(dialog, "OK"), &Button(dialog, "Cancel"),
                 &Button(dialog, "&Help"), &SystemBox(dialog), &ZoneList(dialog)};
        visited.push_back(dialog.focusWidget());
        for (int i = 0; i < 6; ++i) {
            Key(dialog, Qt::Key_Tab);
            visited.push_back(dialog.focusWidget());
        }
        Key(dialog, Qt::Key_Tab, Qt::ShiftModifier); // back to the system box
        Key(dialog, Qt::Key_Tab, Qt::ShiftModifier); // and to Help
        Key(dialog, Qt::Key_Space);
        // Noted between Help and Escape: opening the help topic must not have closed the dialog.
        stillOpen = dialog.isVisible();
        Key(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(visited, order);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ui::CurrentHelpWindow().topic, 203u);
    delete window;
}

TEST_F(TimeZoneCommandTest, EverythingShowsWholeAtLargerFonts)
{
    const QFont original = QApplication::font();
    for (double scale : {1.0, 1.5, 2.0}) {
        // Each round starts from the original font, so the factors do not multiply up: a 10 point
        // font is tried at 10, 15 and 20 points.
        QFont font = original;
        font.setPointSizeF(original.pointSizeF() * scale);
        // Set before the window and its dialog are made, so that their layout is worked out with
        // the larger font.
        QApplication::setFont(font);
        app::TMapWindow* window = MakeWindow();
        bool promptSeen = false;
        RunCommand(*window, [scale, &promptSeen](QWidget& dialog) {
            const QString kPrompt = QStringLiteral("Select Your Time Zone:");
            QWidget& client = *ZoneList(dialog).parentWidget();
            // Only direct children are measured, because their geometry is in the client's
            // coordinates. Deeper widgets, such as the list's viewport, are placed relative to
            // their own parent.
            for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isHidden())
                    continue;
                EXPECT_TRUE(client.rect().contains(control->geometry())) << scale;
                if (auto* button = qobject_cast<QPushButton*>(control)) {
                    // The ampersand only marks the shortcut letter and is not drawn, so it would
                    // make the text seem wider than it is. The button keeps its own text, since
                    // text() returns a copy.
                    const QString shown = button->text().remove(QLatin1Char('&'));
                    EXPECT_LT(button->fontMetrics().horizontalAdvance(shown), button->width()) << scale;
                    EXPECT_LE(button->fontMetrics().height(), button->height()) << scale;
                } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                    // The size hint takes in the tick square and the gap as well as the label, so
                    // it is the full room the box needs.
                    EXPECT_LE(box->sizeHint().width(), box->width()) << scale;
                    EXPECT_LE(box->sizeHint().height(), box->height()) << scale;
                } else if (auto* label = qobject_cast<QLabel*>(control); label && label->text().contains(kPrompt)) {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(kPrompt), label->width()) << scale;
                    EXPECT_LE(label->fontMetrics().height(), label->height()) << scale;
                    // Without this flag the label checks could pass by never having run, for
                    // example if the prompt's wording changed.
                    promptSeen = true;
                }
            }
            // Every zone's name shows whole beside the scroll bar.
            QListWidget& list = ZoneList(dialog);
            // The column hint is the width of the widest row, and the viewport's width already
            // leaves out the scroll bar.
            EXPECT_LE(list.sizeHintForColumn(0), list.viewport()->width()) << scale;
            Key(dialog, Qt::Key_Escape);
        });
        EXPECT_TRUE(promptSeen) << scale;
        delete window;
    }
    // The font belongs to the whole application, so later tests would otherwise be laid out at
    // double size.
    QApplication::setFont(original);
}

} // namespace
