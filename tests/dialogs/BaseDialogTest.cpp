// The dialog base: centring over the owner within the screen, and the Help
// button's topic.
#include "DialogFixture.h"
#include "dialogs/TBaseDialog.h"
#include "ui/help/HelpEngine.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

namespace {

// CentreOver runs on plain rectangles, with no window made. The corner is the owner's plus half
// the difference in size; then left and top are raised to 0 at least, and last the right and
// bottom edges are pulled onto the screen. The first case gives 100 + (400 - 200) / 2 = 200 across
// and 100 + (300 - 100) / 2 = 200 down. The 1200 by 900 dialog fixes the order: -88 is raised to
// 0, then becomes 1024 - 1200 = -176, where the reverse order would end at 0.
TEST(DialogCentring, CentresThenClampsToTheScreenInOrder)
{
    struct Case {
        const char* what;
        ui::Rect owner;
        ui::Size dialog;
        ui::Point expected;
    };
    const ui::Rect screen{0, 0, 1024, 768};
    const Case cases[] = {
        {"centred over the owner", {100, 100, 500, 400}, {200, 100}, {200, 200}},
        {"halves truncate toward zero", {0, 0, 201, 101}, {100, 50}, {50, 25}},
        {"over a dialog that is over the owner", {200, 200, 400, 300}, {120, 60}, {240, 220}},
        {"owner at the top left corner: pulled to 0", {-50, -40, 50, 40}, {200, 100}, {0, 0}},
        {"owner at the bottom right corner", {950, 700, 1100, 800}, {200, 100}, {824, 668}},
        {"larger than the screen: right and bottom edges on the screen's", {0, 0, 1024, 768}, {1200, 900},
         {-176, -132}},
        {"owner far off the screen", {32000, 0, 32700, 100}, {200, 100}, {824, 0}},
        {"positions beyond 16 bits do not wrap", {65536, 0, 65736, 100}, {200, 100}, {824, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::CentreOver(c.owner, c.dialog, screen), c.expected) << c.what;
}

class BaseDialogTest : public DialogFixture {
protected:
    // Halving an odd size drops half a pixel, so the comparisons of centres below allow a
    // difference of 1.
    static ui::Point Centre(const ui::Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }
};

TEST_F(BaseDialogTest, CentredOverItsOwnerAndADialogOverItsOwnerDialog)
{
    ui::Point outer;
    ui::Point inner;
    ui::Point innerOwner;
    Run<ui::TDialog>(new dialogs::TBaseDialog(owner_.get(), "CheckTimeDlg", &helpFile_, 204), [&](ui::TDialog& first) {
        outer = Centre(first.GetWindowRect());
        // The second dialog runs inside the first one's steps, so its owner is still open when
        // both rectangles are read.
        Run<ui::TDialog>(new dialogs::TBaseDialog(&first, "AboutDlg", nullptr, 0), [&](ui::TDialog& second) {
            inner = Centre(second.GetWindowRect());
            innerOwner = Centre(first.GetWindowRect());
        });
    });
    const ui::Point ownerCentre = Centre(owner_->GetWindowRect());
    EXPECT_NEAR(outer.x, ownerCentre.x, 1);
    EXPECT_NEAR(outer.y, ownerCentre.y, 1);
    EXPECT_NEAR(inner.x, innerOwner.x, 1);
    EXPECT_NEAR(inner.y, innerOwner.y, 1);
}

TEST_F(BaseDialogTest, KeptOnTheScreenWhenTheOwnerIsAtACorner)
{
    // The owner's centre is now at 850, 820, past the 800 expected for both edges, so a dialog
    // merely centred on it would overrun right and bottom whatever its size.
    owner_->MoveWindow(700, 720, 300, 200, true);
    ui::Rect placed;
    Run<ui::TDialog>(new dialogs::TBaseDialog(owner_.get(), "CheckTimeDlg", &helpFile_, 204),
        [&](ui::TDialog& dialog) { placed = dialog.GetWindowRect(); });
    EXPECT_EQ(placed.right, 800);
    EXPECT_EQ(placed.bottom, 800);
}

TEST_F(BaseDialogTest, HelpButtonOpensTheDialogsOwnTopicAndTheDialogStays)
{
    bool stillRunning = false;
    const int result = Run<ui::TDialog>(new dialogs::TBaseDialog(owner_.get(), "CheckTimeDlg", &helpFile_, 204),
                           [&](ui::TDialog& dialog) {
                               ButtonOf(dialog, dialogs::kHelpButtonId)->click();
                               stillRunning = dialog.IsRunning();
                               // IDNO is neither OK nor Cancel, so getting it back shows that the
                               // dialog ended here and not through the Help button.
                               dialog.EndDialog(ui::IDNO);
                           });
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(result, ui::IDNO);
    const ui::HelpWindowState help = ui::CurrentHelpWindow();
    EXPECT_TRUE(help.visible);
    EXPECT_EQ(help.file, "OVEX1.HLP");
    EXPECT_EQ(help.topic, 204u);
}

} // namespace
