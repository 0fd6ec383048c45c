// The Colors dialog: the preview's four fields for the bars' positions, the
// bars' steps and ends from the keyboard, a dragged thumb, and the record.
#include "DialogFixture.h"

#include "dialogs/TColorDlg.h"
#include "ui/draw/Colour.h"
#include "ui/draw/DrawingSurface.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <string>

namespace ui {
// Colours in failure messages.
inline std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    // The casts matter: the parts are 8-bit integers, which a stream would print as characters.
    // The operator sits in namespace ui so that the test library finds it by the argument's type.
    return out << "RGB(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}
} // namespace ui

namespace {

using testsupport::Key;
using testsupport::Settle;
using dialogs::ColorTransferRecord;
using dialogs::TColorDlg;

// Builds the Colors dialog over a transfer record and reads back what its preview has drawn. A
// test makes a Record, runs the dialog from Make, and compares PreviewFields, the pixels on show,
// with Expected, the colours worked out from the two bar positions. What OK or Cancel did is then
// read from the record, so the record has to outlive the dialog.
class ColorDlgTest : public DialogFixture {
protected:
    ColorTransferRecord Record(int day, int night, int textBackground = 0) const
    {
        ColorTransferRecord record;
        // Low, High and position, in that order; both bars run from 0 to 255.
        record.Day = {0, 255, static_cast<std::int16_t>(day)};
        record.Night = {0, 255, static_cast<std::int16_t>(night)};
        record.TextBackground = static_cast<std::uint16_t>(textBackground);
        return record;
    }
    TColorDlg* Make(ColorTransferRecord& record)
    {
        return new TColorDlg(owner_.get(), "ColorDlg", &helpFile_, 200, record);
    }

    // The four fields, sampled well inside each quarter of the preview:
    // sea by day, sea by night, land by day, land by night.
    struct Fields {
        ui::Colour seaDay, seaNight, landDay, landNight;
        friend bool operator==(const Fields&, const Fields&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Fields& f)
        {
            return out << f.seaDay << " " << f.seaNight << " / " << f.landDay << " " << f.landNight;
        }
    };
    static Fields PreviewFields(TColorDlg& dialog)
    {
        const ui::Rect inside = dialog.GetControlClientRect(dialogs::kColorPreviewId);
        const auto dc = dialog.GetControlDC(dialogs::kColorPreviewId);
        const ui::Bitmap& image = dc->SelectedBitmap();
        // Points at a quarter and three quarters of each side lie in the middle of the four
        // fields, clear of the outline and of the lines where the fields meet. A preview 100 wide
        // is sampled at 25 and 75.
        const int left = inside.Width() / 4;
        const int right = inside.Width() * 3 / 4;
        const int top = inside.Height() / 4;
        const int bottom = inside.Height() * 3 / 4;
        return {image.PixelAt(left, top), image.PixelAt(right, top), image.PixelAt(left, bottom),
                image.PixelAt(right, bottom)};
    }
    // What the map shows for a day intensity and a night mask.
    static Fields Expected(int day, int night)
    {
        const auto d = static_cast<std::uint8_t>(day);
        // The night value is a bit mask on the day value, not a level of its own: 192 AND 65 is
        // 11000000 AND 01000001, which leaves 64, while 100 AND 128 share no bit and give black.
        const auto n = static_cast<std::uint8_t>(day & night);
        return {ui::RGB(0, 0, d), ui::RGB(0, 0, n), ui::RGB(0, d, 0), ui::RGB(0, n, 0)};
    }
};

TEST_F(ColorDlgTest, PreviewShowsSeaAndLandByDayAndByNightAsTheMapDoes)
{
    struct Case {
        const char* what;
        int day, night;
    };
    const Case cases[] = {
        {"day 0: all four fields black", 0, 65},
        {"day 128, mask 255: night looks like day", 128, 255},
        {"day 255: pure blue over pure green, mask 0 blackens the night", 255, 0},
        {"192 AND 128 = 128", 192, 128},
        {"100 AND 128 = 0", 100, 128},
        {"the defaults: 192 AND 65 = 64", 192, 65},
    };
    for (const Case& c : cases) {
        ColorTransferRecord record = Record(c.day, c.night);
        Fields shown;
        ui::Colour corner;
        std::string description;
        // The steps do not end the dialog; Run does so after them. Everything compared below is
        // therefore copied into locals while the dialog is still open.
        Run<TColorDlg>(Make(record), [&](TColorDlg& d) {
            shown = PreviewFields(d);
            corner = d.GetControlDC(dialogs::kColorPreviewId)->SelectedBitmap().PixelAt(0, 0);
            description = d.ControlWidget(dialogs::kColorPreviewId)->accessibleDescription().toStdString();
        });
        EXPECT_EQ(shown, Expected(c.day, c.night)) << c.what;
        EXPECT_EQ(corner, ui::kBlack) << c.what << ": the bands' outline";
        EXPECT_NE(description.find("day intensity " + std::to_string(c.day)), std::string::npos) << description;
        // The description has to give the masked value, not the night bar's position: for 192 and
        // 65 it says 64.
        EXPECT_NE(description.find("night intensity " + std::to_string(c.day & c.night)), std::string::npos)
            << description;
    }
}

TEST_F(ColorDlgTest, BarsStepByKeysWithinTheirRangeAndThePreviewFollowsEachStep)
{
    struct Step {
        Qt::Key key;
        // The steps build on one another: each starts from the positions the one before it left,
        // so a step added in the middle shifts those that follow. A line moves a bar by 1 and a
        // page by 10, down raising the value.
        int day, night; // the positions after the key
    };
    // The day bar has the focus when the dialog opens; Tab moves to the night bar.
    const Step steps[] = {
        {Qt::Key_Down, 193, 65},    {Qt::Key_Up, 192, 65},     {Qt::Key_PageDown, 202, 65},
        {Qt::Key_PageUp, 192, 65},  {Qt::Key_End, 255, 65},    {Qt::Key_Down, 255, 65}, // kept at the bottom
        {Qt::Key_Home, 0, 65},      {Qt::Key_Up, 0, 65},       // kept at the top
        {Qt::Key_PageDown, 10, 65}, {Qt::Key_Tab, 10, 65},     {Qt::Key_PageUp, 10, 55},
        {Qt::Key_Home, 10, 0},      {Qt::Key_PageUp, 10, 0},   {Qt::Key_End, 10, 255},
    };
    ColorTransferRecord record = Record(192, 65);
    const int result = Run<TColorDlg>(Make(record), [&](TColorDlg& d) {
        EXPECT_EQ(d.FocusedControlId(), dialogs::kDayScrollId);
        for (const Step& step : steps) {
            Key(step.key);
            EXPECT_EQ(d.DayValue, step.day) << "after key " << step.key;
            EXPECT_EQ(d.NightValue, step.night) << "after key " << step.key;
            // With the bars at 10 and 55 the night fields have to show 10 AND 55 = 2, so a preview
            // that lags a step behind or leaves out the mask fails.
            EXPECT_EQ(PreviewFields(d), Expected(step.day, step.night)) << "after key " << step.key;
        }
        Key(Qt::Key_Return); // the default button, OK
    });
    ASSERT_EQ(result, ui::IDOK);
    EXPECT_EQ(record.Day.Pos, 10);
    EXPECT_EQ(record.Night.Pos, 255);
    EXPECT_EQ(record.Day.Low, 0);
    EXPECT_EQ(record.Day.High, 255);
}

TEST_F(ColorDlgTest, DraggingAThumbRedrawsThePreviewBeforeTheButtonIsReleased)
{
    // A mask of 255 keeps all bits, so the night fields equal the day fields and the expected
    // preview follows from the day value alone.
    ColorTransferRecord record = Record(100, 255);
    Run<TColorDlg>(Make(record), [&](TColorDlg& d) {
        auto* bar = qobject_cast<QScrollBar*>(d.ControlWidget(dialogs::kDayScrollId));
        ASSERT_NE(bar, nullptr);
        // The scroll bar's own way of filling this option is protected, so it is filled by hand.
        // Range, page step and position decide where the style puts the thumb; with any of them
        // wrong the press could land beside it and page the bar instead of dragging.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        ASSERT_FALSE(thumb.isEmpty());

        QPoint at = thumb.center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            at += QPoint(0, 6);
            // A move is caused by no button, hence NoButton, but has to report the left one as
            // held, or the scroll bar does not take it as a drag.
            QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            Settle();
            seen.push_back(d.DayValue);
            // The button is still down, and the preview already shows the new position.
            EXPECT_TRUE(bar->isSliderDown());
            EXPECT_EQ(PreviewFields(d), Expected(d.DayValue, 255)) << "while dragging, at " << d.DayValue;
        }
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        // How far 6 pixels move the bar depends on the style, so only the direction is checked,
        // and that the release keeps the last position dragged to.
        EXPECT_GT(seen[0], 100);
        EXPECT_GT(seen[2], seen[0]);
        EXPECT_EQ(d.DayValue, seen[2]);
    });
}

TEST_F(ColorDlgTest, TextBackgroundGoesThroughTheRecordAndCancelLeavesItAsItWas)
{
    ColorTransferRecord record = Record(192, 65, 1);
    int result = Run<TColorDlg>(Make(record), [&](TColorDlg& d) {
        EXPECT_TRUE(ButtonOf(d, dialogs::kTextBackgroundId)->isChecked());
        Key(Qt::Key_Down);
        Click(d, dialogs::kTextBackgroundId);
        // Both a bar and the check box were changed before this Escape, so the record keeping 192
        // and 1 shows that the dialog writes to it on OK and not as the controls change.
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(record.Day.Pos, 192);
    EXPECT_EQ(record.TextBackground, 1);

    // Runs over the same record, where the box is still ticked after the cancelled run; one click
    // clears it, and OK brings back 0.
    result = Run<TColorDlg>(Make(record), [&](TColorDlg& d) {
        Click(d, dialogs::kTextBackgroundId);
        Click(d, ui::IDOK);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(record.TextBackground, 0);
}

} // namespace
