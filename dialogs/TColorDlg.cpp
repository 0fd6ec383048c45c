/*
 * Connects two scroll bars, a check box and a painted preview to one colour record. A scroll
 * message passes through the base class, then both bar positions are copied into DayValue and
 * NightValue and the window is invalidated. The paint handler reads the bars again and draws from
 * those two fields. The text-background box takes no part in this and only travels with the
 * transfer buffer.
 */
#include "dialogs/TColorDlg.h"

#include "dialogs/ColorPreview.h"
#include "ui/dialog/CheckBox.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/Translation.h"
#include "ui/window/Messages.h"

namespace dialogs {

TColorDlg::TColorDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                     std::uint32_t helpContext, ColorTransferRecord& transfer)
    : TBaseDialog(parent, templateName, helpFile, helpContext)
{
    // The order of the objects is the order of the record's fields.
    DayScroll = new ui::TScrollBar(this, kDayScrollId);
    NightScroll = new ui::TScrollBar(this, kNightScrollId);
    // No pointer is kept, because nothing here reads the box while the dialog is open.
    new ui::TCheckBox(this, kTextBackgroundId);
    SetTransferBuffer(transfer, &ColorTransferRecord::Day, &ColorTransferRecord::Night,
                      &ColorTransferRecord::TextBackground);
}

const ui::ResponseTable& TColorDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TColorDlg, TBaseDialog>({
        {ui::Message(ui::WM_VSCROLL), &TColorDlg::WMVScroll},
        {ui::Message(ui::WM_PAINT), &TColorDlg::WMPaint},
    });
    return table;
}

void TColorDlg::ReadPositions()
{
    DayValue = static_cast<std::int16_t>(DayScroll->GetPosition());
    NightValue = static_cast<std::int16_t>(NightScroll->GetPosition());
}

void TColorDlg::WMVScroll(ui::TMessage& msg)
{
    // The base handling runs first so that ReadPositions picks up the positions it leaves behind.
    ui::TDialog::WMScroll(msg);
    ReadPositions();
    InvalidateRect(false);
}

void TColorDlg::WMPaint(ui::TMessage& msg)
{
    // A paint can come before any scroll. The fields then still hold their initial 0, while the
    // transfer may already have set the bars.
    ReadPositions();
    ui::TDialog::WMPaint(msg);
    const std::unique_ptr<ui::DrawingSurface> dc = GetControlDC(kColorPreviewId);
    if (!dc)
        return;
    // The casts keep the low eight bits. Positions from 0 to 255 lose nothing, but 256 would turn
    // into 0.
    DrawColorPreview(*dc, GetControlClientRect(kColorPreviewId), static_cast<std::uint8_t>(DayValue),
                     static_cast<std::uint8_t>(NightValue));
    SetControlDescription(kColorPreviewId, ColorPreviewDescription(DayValue, NightValue));
    // The bars have no text of their own to be named by.
    SetControlDescription(
        kDayScrollId, ui::Translate("ColorDlg", QT_TRANSLATE_NOOP("ColorDlg", "Day intensity, from 0 (dark) at the "
                                                                              "top to 255 (bright) at the bottom")));
    SetControlDescription(
        kNightScrollId,
        ui::Translate("ColorDlg", QT_TRANSLATE_NOOP("ColorDlg", "Night mask, from 0 (black) at the "
                                                                "top to 255 (no shading) at the bottom")));
}

std::string ColorPreviewDescription(int day, int night)
{
    // The mask works bit by bit and is not a percentage: day 200 (11001000) with mask 15
    // (00001111) gives 8, while mask 255 leaves 200.
    const int dimmed = day & night;
    //: What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.
    const char* text = QT_TRANSLATE_NOOP("ColorDlg", "Preview: sea and land by day on the left (day intensity %1 of "
                                                     "255), by night on the right (night mask %2, night intensity %3)");
    return ui::WithArguments(ui::Translate("ColorDlg", text),
                             {std::to_string(day), std::to_string(night), std::to_string(dimmed)});
}

} // namespace dialogs
