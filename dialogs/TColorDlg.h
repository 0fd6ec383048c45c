#pragma once

#include "dialogs/ColorTransfer.h"
#include "dialogs/TBaseDialog.h"
#include "ui/dialog/ScrollBar.h"

#include <cstdint>
#include <string>

namespace dialogs {

// Control ids of the Colors dialog.
inline constexpr int kDayScrollId = 111;
inline constexpr int kNightScrollId = 112;
inline constexpr int kTextBackgroundId = 102;
inline constexpr int kColorPreviewId = 101;

// The Colors dialog: two vertical scroll bars set the day intensity and the
// night mask from 0 (top) to 255 (bottom), and the preview between them
// shows the sea and land colours by day and by night for the bars'
// positions, drawn again at every move of either bar, a dragged thumb's
// included. The text-background check box rides along in the record.
class TColorDlg : public TBaseDialog {
public:
    TColorDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
              std::uint32_t helpContext, ColorTransferRecord& transfer);
    ~TColorDlg() override = default;
    DECLARE_RESPONSE_TABLE()

    ui::TScrollBar* DayScroll;
    ui::TScrollBar* NightScroll;
    std::int16_t DayValue = 0;
    std::int16_t NightValue = 0;

    // The bar has moved itself; the preview follows.
    void WMVScroll(ui::TMessage& msg);
    // Draws the preview for the bars' current positions.
    void WMPaint(ui::TMessage& msg);

private:
    void ReadPositions();
};

// What the preview shows, in words, for those who cannot see it.
std::string ColorPreviewDescription(int day, int night);

} // namespace dialogs
