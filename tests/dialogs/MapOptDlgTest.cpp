// The Map Features dialog: which switches are enabled as the two boxes are
// clicked, states kept while disabled, the "Cities" box, the two radio
// buttons as one group, and the keyboard alone.
#include "DialogFixture.h"

#include "dialogs/TMapOptDlg.h"

#include <string>
#include <vector>

namespace {

using testsupport::Key;
using dialogs::MapOptTransferRecord;
using dialogs::TMapOptDlg;

// The record's order, as the controls' ids.
constexpr int kIds[] = {dialogs::kNoFeaturesId, dialogs::kCitiesId,    dialogs::kGridId,
                        dialogs::kBordersId,    dialogs::kDatelineId,  dialogs::kClocksId,
                        dialogs::kDatelineDateId, dialogs::kDatelineDayId};

class MapOptDlgTest : public DialogFixture {
protected:
    TMapOptDlg* Make(MapOptTransferRecord& record)
    {
        return new TMapOptDlg(owner_.get(), "MapOptDlg", &helpFile_, 100, record);
    }
    // Which of the controls after "No Features" are enabled, in record
    // order, as a string of 1s and 0s ("Cities" included).
    static std::string Enabled(const TMapOptDlg& d)
    {
        std::string out;
        for (int id : kIds)
            if (id != dialogs::kNoFeaturesId)
                out += d.IsControlEnabled(id) ? '1' : '0';
        return out;
    }
    // The check states as the controls show them, in record order.
    static std::string States(const TMapOptDlg& d)
    {
        std::string out;
        for (int id : kIds)
            out += ButtonOf(d, id)->isChecked() ? '1' : '0';
        return out;
    }
    static std::string AsText(const MapOptTransferRecord& record)
    {
        std::string out;
        for (std::uint16_t state : record)
            out += static_cast<char>('0' + state);
        return out;
    }
};

TEST_F(MapOptDlgTest, EnablingFollowsEveryClickOfTheTwoBoxesAndKeepsEveryState)
{
    struct Step {
        const char* what;
        int click;           // 0: none, the state on opening
        const char* enabled; // Cities, Lat, Borders, Dateline, Clocks, Date, Day of Week
    };
    const Step steps[] = {
        {"opened with No Features: everything else disabled", 0, "0000000"},
        {"No Features cleared: the boxes, and the labels as Dateline is ticked", dialogs::kNoFeaturesId, "1111111"},
        {"Dateline cleared: the labels disabled", dialogs::kDatelineId, "1111100"},
        {"Dateline ticked again: the labels enabled", dialogs::kDatelineId, "1111111"},
        {"Dateline cleared once more", dialogs::kDatelineId, "1111100"},
        {"No Features ticked: everything disabled", dialogs::kNoFeaturesId, "0000000"},
        {"No Features cleared with Dateline clear: the labels stay disabled", dialogs::kNoFeaturesId, "1111100"},
        {"a box without a say in the enabling changes nothing", dialogs::kBordersId, "1111100"},
    };
    // No Features, Cities, Lat, Borders, Dateline, Clocks, Date, Day of Week.
    MapOptTransferRecord record{1, 1, 1, 0, 1, 1, 0, 1};
    std::string statesWhileDisabled;
    const int result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
        statesWhileDisabled = States(d);
        for (const Step& step : steps) {
            if (step.click)
                Click(d, step.click);
            EXPECT_EQ(Enabled(d), step.enabled) << step.what;
        }
        // OK with No Features ticked and everything else disabled.
        Click(d, dialogs::kNoFeaturesId);
        EXPECT_EQ(Enabled(d), "0000000");
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(statesWhileDisabled, "11101101") << "the stored states show while disabled";
    ASSERT_EQ(result, ui::IDOK);
    // Disabled controls still transfer: Dateline was cleared, Borders ticked.
    EXPECT_EQ(AsText(record), "111101010");
}

TEST_F(MapOptDlgTest, CitiesIsTheFirstBoxOfTheShowGroupAndTicksAsTheOthersDo)
{
    for (std::uint16_t cities : {0, 1}) {
        MapOptTransferRecord record{0, cities, 0, 0, 0, 1, 1, 0, 0};
        std::vector<int> tabStops;
        bool disabledByNoFeatures = false;
        const int result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
            EXPECT_TRUE(d.IsControlVisible(dialogs::kCitiesId));
            EXPECT_EQ(ButtonOf(d, dialogs::kCitiesId)->isChecked(), cities == 1) << "shown as stored";
            for (int i = 0; i < 10; ++i) {
                tabStops.push_back(d.FocusedControlId());
                Key(Qt::Key_Tab);
            }
            Click(d, dialogs::kNoFeaturesId);
            disabledByNoFeatures = !d.IsControlEnabled(dialogs::kCitiesId);
            Click(d, dialogs::kNoFeaturesId);
            Click(d, dialogs::kCitiesId);
            Key(Qt::Key_Return);
        });
        ASSERT_EQ(result, ui::IDOK);
        EXPECT_TRUE(disabledByNoFeatures);
        EXPECT_EQ(record[dialogs::kCitiesField], cities == 1 ? 0 : 1) << "the click reaches the record";
        // Template order over the tab stops that are enabled: Cities right
        // after No Features, and no date-line labels while Dateline is clear.
        EXPECT_EQ(tabStops, (std::vector<int>{108, 102, 103, 104, 105, 107, 109, 1, 2, 997}));
    }
}

TEST_F(MapOptDlgTest, TheTwoLabelChoicesAreOneGroupShownAsStoredUntilClicked)
{
    // Both on, as a settings file may have them: shown so until one is clicked.
    MapOptTransferRecord record{0, 0, 0, 0, 1, 1, 1, 1};
    int result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
        EXPECT_EQ(States(d).substr(6), "11");
        Click(d, dialogs::kDatelineDayId);
        EXPECT_EQ(States(d).substr(6), "01");
        Click(d, dialogs::kDatelineDateId);
        EXPECT_EQ(States(d).substr(6), "10");
        // Arrows move through the dialog's one group; the label choice they
        // reach is chosen.
        d.ControlWidget(dialogs::kDatelineDateId)->setFocus();
        Key(Qt::Key_Down);
        EXPECT_EQ(d.FocusedControlId(), dialogs::kDatelineDayId);
        EXPECT_EQ(States(d).substr(6), "01");
        Key(Qt::Key_Return);
    });
    ASSERT_EQ(result, ui::IDOK);
    EXPECT_EQ(AsText(record), "000011010");
}

TEST_F(MapOptDlgTest, KeyboardAloneTicksBoxesAndEscapeForgetsThem)
{
    MapOptTransferRecord record{0, 0, 0, 0, 0, 1, 1, 0};
    int result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
        EXPECT_EQ(d.FocusedControlId(), dialogs::kNoFeaturesId);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedControlId(), dialogs::kDatelineId);
        Key(Qt::Key_Space); // Dateline on: the labels become reachable
        EXPECT_EQ(Enabled(d), "1111111");
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedControlId(), dialogs::kTwilightId);
        Key(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedControlId(), dialogs::kDatelineDateId);
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(AsText(record), "000001100");

    result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
        Key(Qt::Key_Space); // No Features on
        EXPECT_EQ(Enabled(d), "0000000");
        Key(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedControlId(), ui::IDOK) << "the disabled switches are skipped";
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(AsText(record), "100001100");
}

TEST_F(MapOptDlgTest, TwilightIsASwitchOfTheShowGroup)
{
    MapOptTransferRecord record{0, 0, 0, 0, 0, 1, 1, 0, 0};
    int result = Run<TMapOptDlg>(Make(record), [&](TMapOptDlg& d) {
        EXPECT_TRUE(d.IsControlVisible(dialogs::kTwilightId));
        Click(d, dialogs::kTwilightId);
        Click(d, dialogs::kNoFeaturesId);
        EXPECT_FALSE(d.ControlWidget(dialogs::kTwilightId)->isEnabled()) << "No Features disables it";
        Click(d, dialogs::kNoFeaturesId);
        EXPECT_TRUE(d.ControlWidget(dialogs::kTwilightId)->isEnabled());
        Key(Qt::Key_Return);
    });
    ASSERT_EQ(result, ui::IDOK);
    EXPECT_EQ(record[dialogs::kTwilightField], 1);
}

} // namespace
