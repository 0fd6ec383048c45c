#include "time/TClockWindow.h"

#include "time/ClockDescription.h"
#include "time/ClockFace.h"
#include "ui/access/Accessibility.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"

namespace worldtime {

namespace {

constexpr int kLetterString = 166; // "X", the letter the clock's proportions are measured in
constexpr int kLetterBufferSize = 2;

constexpr ui::Colour kTextColour = ui::kWhite;
constexpr ui::Colour kOvalColour = ui::kWhite;
constexpr ui::Pen kOutlinePen{ui::PenStyle::Solid, 1, ui::kBlack};
constexpr ui::Pen kOvalPen{ui::PenStyle::Solid, 1, kOvalColour};

} // namespace

TClockWindow::TClockWindow(ui::TWindow* parent, int slotIndex, const ClockDisplay* display, bool visible)
    : ui::TWindow(parent, "OVClock"), slotIndex_(slotIndex), display_(display)
{
    Attr.Style |= ui::WS_CHILD;
    if (!visible)
        Attr.Style &= ~ui::WS_VISIBLE;
    Attr.X = Attr.Y = Attr.W = Attr.H = 0;
}

const ui::ResponseTable& TClockWindow::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TClockWindow, ui::TWindow>({
        {ui::Message(ui::WM_NCHITTEST), &TClockWindow::WMNCHitTest},
    });
    return table;
}

void TClockWindow::Paint(ui::DrawingSurface& dc, bool erase, ui::Rect&)
{
    // Without a display the clock still covers its area, in the colour of a
    // two-colour display, and shows no text.
    const ClockDisplay fallback;
    const ClockFace face = ComputeClockFace(display_ ? *display_ : fallback, slotIndex_);

    const ui::Size letter = dc.GetTextExtent(ui::LoadString(kLetterString, kLetterBufferSize));

    ui::Selection textColour = dc.SetTextColour(kTextColour);
    ui::Selection backgroundMode = dc.SetBackgroundMode(ui::BackgroundMode::Transparent);
    ui::Selection textAlign = dc.SetTextAlign(ui::TA_CENTER | ui::TA_TOP);

    clockRect_ = GetClientRect();
    const bool shown = !erase && drawn_ && drawn_->face == face && drawn_->rect == clockRect_ &&
                       drawn_->letter == letter && drawn_->image.SharesPixelsWith(dc.SelectedBitmap());
    if (shown) {
        ui::PublishAccessible(*this, ui::AccessibleRole::StaticText, face.Label, DescribeClockFace(face));
        return;
    }
    drawn_ = DrawnFace{face, clockRect_, letter, dc.SelectedBitmap()};
    const ClockFaceGeometry geometry = LayOutClockFace(clockRect_, letter);
    {
        ui::Selection brush = dc.SelectBrush(ui::Brush{face.Background, false});
        ui::Selection pen = dc.SelectPen(kOutlinePen);
        dc.Rectangle(clockRect_.left, clockRect_.top, clockRect_.right, clockRect_.bottom);
    }
    if (face.DaylightSaving) {
        ui::Selection brush = dc.SelectBrush(ui::Brush{kOvalColour, false});
        ui::Selection pen = dc.SelectPen(kOvalPen);
        dc.Ellipse(geometry.Oval.left, geometry.Oval.top, geometry.Oval.right, geometry.Oval.bottom);
    }
    dc.TextOut(geometry.TextX, geometry.TimeY, face.TimeText);
    dc.TextOut(geometry.TextX, geometry.LabelY, face.Label);

    // A screen reader reads the same face: the label as the clock's name,
    // the time (and daylight-saving time) as its description. Listeners hear
    // of it only when the shown text changes, not on every paint.
    ui::PublishAccessible(*this, ui::AccessibleRole::StaticText, face.Label, DescribeClockFace(face));
}

// The clock never takes the mouse: clicks and double-clicks reach the map
// beneath it.
void TClockWindow::WMNCHitTest(ui::TMessage& msg) { msg.Result = ui::HTTRANSPARENT; }

} // namespace worldtime
