// The Colors and Map Features commands as a user gives them: the keys and
// menu items that open the dialogs, what OK and Cancel do to the map, the
// clocks and the settings file, and when.
#include "MainWindowFixture.h"
#include "app/ProgramGlobals.h"
#include "app/TGrayWindow.h"
#include "app/TMapWindow.h"
#include "resources/CommandIds.h"
#include "tests/support/DialogDriver.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Application.h"
#include "ui/window/NativeWindow.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::Key;
using testsupport::WhenDialogUp;

// The Colors dialog's two bars, left (day) to right (night), as positions.
std::vector<int> BarPositions(QWidget& dialog)
{
    // findChildren returns the bars in object-tree order, so the sort by x is what makes index 0
    // the left bar.
    QList<QScrollBar*> bars = dialog.findChildren<QScrollBar*>();
    std::sort(bars.begin(), bars.end(), [](QScrollBar* a, QScrollBar* b) { return a->x() < b->x(); });
    std::vector<int> positions;
    for (QScrollBar* bar : bars)
        positions.push_back(bar->value());
    return positions;
}

class DisplayCommandsTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        // The application goes first, while the fixture's clock and screen size are still in
        // place; the base TearDown takes the program clock away.
        application_.reset();
        MainWindowFixture::TearDown();
    }
    // The program's main window with its accelerators, painted once.
    app::TMapWindow& Start(const std::string& settings = {})
    {
        // The file must exist before the window is constructed, because the constructor reads it.
        // With an empty string nothing is written and the directory stays as SetUp cleared it,
        // which lets a test take an empty ReadSettings() as proof that no settings were saved.
        if (!settings.empty())
            WriteSettings(settings);
        application_ = std::make_unique<ui::TApplication>("Orla Vex");
        auto* window = new app::TMapWindow("Orla Vex");
        application_->MainWindow = window;
        EXPECT_TRUE(window->Create());
        window->ShowWindow(ui::SW_SHOWNORMAL);
        application_->LoadAccelerators(resources::kAcceleratorsName);
        window->SetFocus();
        QCoreApplication::processEvents();
        // This first paint builds the base map, so a test starts with MapCache.BaseMapValid true
        // and can tell later whether a command dropped it.
        window->UpdateWindow();
        return *window;
    }
    // A key pressed at the main window; the steps run in the dialog with this
    // caption that it opens.
    static void Press(app::TMapWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& caption,
                      std::function<void(QWidget&)> steps)
    {
        // The flag is shared with the waiting callback rather than kept on the stack, so it still
        // exists if the dialog comes up after the wait below has given up.
        const auto ran = std::make_shared<bool>(false);
        // The steps are registered before the key is sent. If the dialog runs its own event loop
        // inside the key click, nothing after the click would get a turn until the dialog had
        // closed.
        WhenDialogUp(caption, [ran, steps](QWidget& dialog) {
            steps(dialog);
            *ran = true;
        });
        QTest::keyClick(window.HWindow, key, modifiers);
        // Both conditions count: the steps have run to their end, and no modal window is left. The
        // caller can then check what OK or Cancel did. After two seconds the test fails instead of
        // hanging.
        EXPECT_TRUE(QTest::qWaitFor([&] { return *ran && !QApplication::activeModalWidget(); }, 2000))
            << caption.toStdString();
    }
    // The colour of the map where the equator meets the sun's meridian: open
    // sea in the middle of the map area at the test's noon.
    static ui::Colour SeaAtNoon(app::TMapWindow& window)
    {
        // Any pending paint is carried out first, so the pixel belongs to the current settings.
        // This also rebuilds a dropped base map, so check BaseMapValid before calling this method.
        window.UpdateWindow();
        const ui::Rect client = window.GetClientRect();
        const int mapHeight = client.Height() - window.ClockStripHeight();
        // The equator lies 15111/29688 of the way down the map area, a little below the middle:
        // for a map 300 pixels high, 300 * 15111 / 29688 gives row 152. The multiplication has to
        // come first, since the integer quotient of the two constants is 0.
        return window.GetDC()->GetPixel(client.Width() / 2, mapHeight * 15111 / (15111 + 14577));
    }

    std::unique_ptr<ui::TApplication> application_;
};

TEST_F(DisplayCommandsTest, KeysAndMenuItemsOpenTheirDialogsWithTheirHelpTopics)
{
    app::TMapWindow& window = Start();
    struct Case {
        const char* what;
        std::function<void()> press;
        const char* caption;
        std::uint32_t topic;
    };
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) {
        return [&window, k, m] { QTest::keyClick(window.HWindow, k, m); };
    };
    // The assertion leaves just this lambda, not the test. If the popup never shows, no key is
    // sent and the wait in the loop below reports the missing dialog.
    const auto menuItem = [&](Qt::Key mnemonic) {
        return [&window, mnemonic] {
            window.DisplayMenu->popup(QPoint(10, 10));
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.DisplayMenu->isVisible(); }, 2000));
            QTest::keyClick(window.DisplayMenu, mnemonic);
        };
    };
    const Case cases[] = {
        {"Ctrl+M", key(Qt::Key_M, Qt::ControlModifier), "Map Features", 100},
        {"Enter", key(Qt::Key_Return, Qt::NoModifier), "Map Features", 100},
        {"Ctrl+C", key(Qt::Key_C, Qt::ControlModifier), "Color", 200},
        {"Display, Map Features", menuItem(Qt::Key_M), "Map Features", 100},
        {"Display, Colors", menuItem(Qt::Key_C), "Color", 200},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because neighbouring cases can expect the same topic: the first
        // two both want 100, and a value left by Ctrl+M would otherwise let Enter pass.
        app::CurrentHelpContext = 0;
        const auto topic = std::make_shared<std::uint32_t>(0);
        const auto ran = std::make_shared<bool>(false);
        // The topic is read while the dialog is up, then Escape closes it. The check after the
        // wait reads the global again to see that closing did not change it.
        WhenDialogUp(c.caption, [topic, ran](QWidget&) {
            *topic = app::CurrentHelpContext;
            *ran = true;
            Key(Qt::Key_Escape);
        });
        c.press();
        EXPECT_TRUE(QTest::qWaitFor([&] { return *ran && !QApplication::activeModalWidget(); }, 2000))
            << c.what << ": " << c.caption << " came up and closed";
        EXPECT_EQ(*topic, c.topic) << c.what;
        EXPECT_EQ(app::CurrentHelpContext, c.topic) << c.what << ": the topic stays after the dialog";
    }
    // Start() wrote no file and each of the five dialogs was left with Escape, so any text here
    // would come from a cancelled dialog.
    EXPECT_EQ(ReadSettings(), "") << "Cancel writes nothing";
}

TEST_F(DisplayCommandsTest, ColorsOkWithoutAChangeWritesTheThreeKeysInOrderAndRebuildsTheMap)
{
    app::TMapWindow& window = Start();
    ASSERT_TRUE(window.MapCache.BaseMapValid);
    std::vector<int> shown;
    Press(window, Qt::Key_C, Qt::ControlModifier, "Color", [&](QWidget& dialog) {
        shown = BarPositions(dialog);
        Key(Qt::Key_Return);
    });
    // With no settings file the bars stand at the defaults, 192 for day and 65 for night.
    EXPECT_EQ(shown, (std::vector<int>{192, 65}));
    // The file did not exist, so this is the order in which OK writes the keys. Where keys are
    // already present they keep their places, as a later test shows.
    EXPECT_EQ(ReadSettings(), "[Colors]\nDayTimeColor=192\nNightTimeMask=65\nCityBackground=0\n");
    // This has to be checked before SeaAtNoon, whose UpdateWindow paints and makes the base map
    // valid again. OK drops the map even though no value changed.
    EXPECT_FALSE(window.MapCache.BaseMapValid);
    EXPECT_EQ(SeaAtNoon(window), ui::RGB(0, 0, 192));
    EXPECT_TRUE(window.MapCache.BaseMapValid) << "the next paint rebuilt it";
}

TEST_F(DisplayCommandsTest, ColorsCancelAfterMovingBothBarsChangesNothingAndTheNextOpeningStartsAfresh)
{
    app::TMapWindow& window = Start();
    std::vector<int> moved;
    // The keyboard starts on the day bar: two Downs take it from 192 to 194. Tab moves to the
    // night bar, where PageUp takes off ten, from 65 to 55.
    Press(window, Qt::Key_C, Qt::ControlModifier, "Color", [&](QWidget& dialog) {
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Key(Qt::Key_PageUp);
        moved = BarPositions(dialog);
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(moved, (std::vector<int>{194, 55}));
    EXPECT_EQ(window.Look.DayColor, 192);
    EXPECT_EQ(window.Look.NightMask, 65);
    EXPECT_TRUE(window.MapCache.BaseMapValid) << "the map is left as it was";
    EXPECT_EQ(ReadSettings(), "");

    std::vector<int> reopened;
    // A second dialog must take its positions from the unchanged settings, not from the 194 and 55
    // the cancelled one ended with.
    Press(window, Qt::Key_C, Qt::ControlModifier, "Color", [&](QWidget& dialog) {
        reopened = BarPositions(dialog);
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(reopened, (std::vector<int>{192, 65}));
}

TEST_F(DisplayCommandsTest, ColorsOkTakesTheNewValuesWritesThemAtOnceAndTheMapShowsThem)
{
    app::TMapWindow& window = Start("[Colors]\nCityBackground=1\nNightTimeMask=300\n");
    // A stored value above 255 wraps to a byte: 300 - 256 = 44.
    EXPECT_EQ(window.Look.NightMask, 44);
    EXPECT_EQ(SeaAtNoon(window), ui::RGB(0, 0, 192));
    // Day goes from 192 to 194 by two Downs, End puts night at 255, and a further Tab reaches the
    // check box. The file has no DayTimeColor, so the day bar opens at its default.
    Press(window, Qt::Key_C, Qt::ControlModifier, "Color", [&](QWidget& dialog) {
        EXPECT_EQ(BarPositions(dialog), (std::vector<int>{192, 44}));
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Key(Qt::Key_End);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space); // Text Background off
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(window.Look.DayColor, 194);
    EXPECT_EQ(window.Look.NightMask, 255);
    EXPECT_FALSE(window.Look.CityBackground);
    // CityBackground and NightTimeMask keep the order they had in the file, the reverse of the
    // dialog's own. DayTimeColor was not there and is added after them.
    EXPECT_NE(ReadSettings().find("[Colors]\nCityBackground=0\nNightTimeMask=255\nDayTimeColor=194\n"),
              std::string::npos)
        << "each key replaced where it stood: " << ReadSettings();
    EXPECT_EQ(SeaAtNoon(window), ui::RGB(0, 0, 194));
}

TEST_F(DisplayCommandsTest, MapFeaturesHidesAndShowsTheClocksAndWritesOnlyAtExit)
{
    const std::string settings = "[Status]\nWidth=640\nHeight=400\n[Display]\nBorders=1\nDateline=1\n"
                                 "[Clocks]\nCity0=London, England\nCity1=Paris, France\nCity2=Tokyo, Japan\n";
    app::TMapWindow& window = Start(settings);
    // A clock counts as shown when it exists, is visible and has WS_VISIBLE in its stored style,
    // so a style that disagrees with the screen yields a 0. The gray band is reported separately
    // because it must come and go with the clocks.
    const auto clocksShown = [&] {
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += window.Clocks[i] && window.Clocks[i]->IsWindowVisible() &&
                           (window.Clocks[i]->Attr.Style & ui::WS_VISIBLE)
                       ? '1'
                       : '0';
        return out + (window.GrayWindow->IsWindowVisible() ? " band" : " no band");
    };
    ASSERT_EQ(clocksShown(), "111 band");

    struct Step {
        const char* what;
        std::vector<Qt::Key> keys; // in the dialog, from its first control (No Features)
        bool ok;
        const char* clocks;
        bool noFeatures, showClocks;
    };
    // The rows build on each other, so their order matters: Space in the third row clears the box
    // that the second row ticked. One Tab reaches Cities and five reach Clocks. No Features hides
    // the clocks but leaves ShowClocks true, which is how clearing it brings them back. The last
    // row leaves None=1, Clocks=1 and Cities=1 for the check at exit.
    const Step steps[] = {
        {"No Features ticked, then Cancel: nothing changes", {Qt::Key_Space, Qt::Key_Escape}, false, "111 band",
         false, true},
        {"No Features: every clock hidden", {Qt::Key_Space, Qt::Key_Return}, true, "000 no band", true, true},
        {"No Features cleared: the clocks back", {Qt::Key_Space, Qt::Key_Return}, true, "111 band", false, true},
        {"Clocks off",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, true,
         "000 no band", false, false},
        {"Clocks on",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, true,
         "111 band", false, true},
        {"Cities on: the clocks stay", {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, true, "111 band", false, true},
        {"No Features once more", {Qt::Key_Space, Qt::Key_Return}, true, "000 no band", true, true},
    };
    const std::string before = ReadSettings();
    for (const Step& step : steps) {
        // The previous step's OK left the base map invalid. Painting here makes it valid again, so
        // that each step's own effect on it can be seen.
        window.UpdateWindow();
        ASSERT_TRUE(window.MapCache.BaseMapValid);
        Press(window, Qt::Key_M, Qt::ControlModifier, "Map Features", [&](QWidget&) {
            for (Qt::Key key : step.keys)
                Key(key);
        });
        EXPECT_EQ(clocksShown(), step.clocks) << step.what;
        EXPECT_EQ(window.Look.NoFeatures, step.noFeatures) << step.what;
        EXPECT_EQ(window.Look.ShowClocks, step.showClocks) << step.what;
        EXPECT_TRUE(window.Look.ShowBorders && window.Look.ShowDateline && window.Look.DatelineDate && !window.Look.DatelineDay)
            << step.what << ": the other switches keep their states";
        EXPECT_EQ(window.MapCache.BaseMapValid, !step.ok) << step.what << ": the map is rebuilt after OK only";
        // The three clocks come and go together in the table, so the first digit stands for the
        // whole strip. With the strip gone its height is 0 and the map takes the full client area.
        EXPECT_EQ(window.ClockStripHeight() > 0, step.clocks[0] == '1') << step.what << ": the map's height";
        EXPECT_EQ(ReadSettings(), before) << step.what << ": nothing written before exit";
    }
    // This is the first write since Start(). It must carry the switches as the last step left
    // them.
    window.PrepareExit();
    const std::string saved = ReadSettings();
    // The newline added to each key makes the search match the whole value, so Clocks=1 is not
    // satisfied by a longer number.
    for (const char* key :
         {"Lat=0", "Borders=1", "Dateline=1", "None=1", "Clocks=1", "DatelineDate=1", "DatelineDay=0", "Cities=1"})
        EXPECT_NE(saved.find(std::string(key) + "\n"), std::string::npos) << key << " in " << saved;
}

} // namespace
