#include "dialogs/ColorPreview.h"

#include "ui/draw/Brush.h"
#include "ui/draw/Pen.h"

namespace dialogs {

void DrawColorPreview(ui::DrawingSurface& dc, const ui::Rect& client, std::uint8_t day, std::uint8_t night)
{
    const int w = client.Width();
    const int h = client.Height();

    // Each selection puts back what it replaced when it leaves scope, so the
    // brush that was selected before the sea's comes back last.
    const ui::Selection seaBrush = dc.SelectBrush(ui::Brush{ui::RGB(0, 0, day), false});
    dc.Rectangle(0, 0, w, h / 2);

    const ui::Selection landBrush = dc.SelectBrush(ui::Brush{ui::RGB(0, day, 0), false});
    dc.Rectangle(0, h / 2, w, h);

    const ui::Selection nightBrush = dc.SelectBrush(ui::Brush{ui::RGB(night, night, night), false});
    const ui::Selection mask = dc.SetMixMode(ui::MixMode::Mask);
    const ui::Selection noOutline = dc.SelectPen(ui::kNullPen);
    dc.Rectangle(w / 2, 0, w, h);
}

} // namespace dialogs
