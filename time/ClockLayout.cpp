#include "time/ClockLayout.h"

#include "time/TClockWindow.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/StringTable.h"
#include "ui/window/Messages.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace worldtime {

namespace {

constexpr int kNoneString = 163;
constexpr int kBlankString = 165;
constexpr int kLetterString = 166;
constexpr int kNoneBufferSize = 40;
constexpr int kOneLetterBufferSize = 2;

// A row of clocks that leaves less than this on its left is not centred but
// starts at the left edge.
constexpr int kMinimumMargin = 32;

// A clock is a quarter of a letter taller than its two lines and one and a
// half letters wider than the wider of them.
constexpr double kExtraHeight = 0.25;
constexpr double kExtraWidth = 1.5;

// The sample time text every clock is made wide enough for: the widest
// digits around the regional separator and, on a 12-hour clock, a blank and
// the wider of the two designators.
std::string SampleTimeText(const ui::DrawingSurface& dc, const IntlSettings& intl, const std::string& blank)
{
    std::string sample = "88" + intl.sTime + "8888";
    if (intl.iTime == 0) {
        const bool morningWider = dc.GetTextExtent(intl.s1159).cx > dc.GetTextExtent(intl.s2359).cx;
        sample += blank;
        sample += morningWider ? intl.s1159 : intl.s2359;
    }
    return sample;
}

void ApplyStripStyles(const ClockStrip& strip, bool shown)
{
    ui::TWindow& main = strip.Main;
    main.Attr.Style = main.GetStyle();
    if (shown)
        main.Attr.Style |= ui::WS_CLIPCHILDREN;
    else
        main.Attr.Style &= ~ui::WS_CLIPCHILDREN;
    main.SetStyle(main.Attr.Style);

    if (strip.Band) {
        if (shown)
            strip.Band->Attr.Style |= ui::WS_VISIBLE;
        else
            strip.Band->Attr.Style &= ~ui::WS_VISIBLE;
        strip.Band->SetStyle(strip.Band->Attr.Style);
    }
}

void PlaceStrip(const ClockStrip& strip, const IntlSettings& intl)
{
    const std::string blank = ui::LoadString(kBlankString, kOneLetterBufferSize);
    const std::string letterText = ui::LoadString(kLetterString, kOneLetterBufferSize);

    const ui::Rect client = strip.Main.GetClientRect();
    const int clientWidth = client.right - client.left;
    const int clientHeight = client.bottom - client.top;

    int total = 0;
    for (std::size_t i = 0; i < strip.Clocks.size(); ++i) {
        TClockWindow* clock = strip.Clocks[i];
        if (!clock)
            continue;
        ui::Size letter;
        ui::Size time;
        ui::Size label;
        {
            // Every clock is measured in its own context, with its default font.
            const auto dc = clock->GetDC();
            letter = dc->GetTextExtent(letterText);
            time = dc->GetTextExtent(SampleTimeText(*dc, intl, blank));
            label = dc->GetTextExtent(strip.Slots[i].Label);
        }
        const int height = static_cast<int>(time.cy + label.cy + kExtraHeight * letter.cy);
        const int y = clientHeight - height;
        const int width = static_cast<int>(std::max(time.cx, label.cx) + kExtraWidth * letter.cx);
        clock->Attr.H = height;
        clock->Attr.Y = y;
        clock->Attr.W = width;
        if (strip.Band) {
            strip.Band->Attr.H = height;
            strip.Band->Attr.Y = y;
        }
        total += width;
    }

    int x = (clientWidth - total) / 2;
    if (x < kMinimumMargin)
        x = 0;
    // Each clock goes on top of its siblings, so the band stays beneath them.
    for (TClockWindow* clock : strip.Clocks) {
        if (!clock)
            continue;
        clock->Attr.X = x;
        clock->PlaceOnTop(x, clock->Attr.Y, clock->Attr.W, clock->Attr.H, true);
        x += clock->Attr.W;
    }

    if (strip.Band) {
        strip.Band->Attr.X = 0;
        strip.Band->Attr.W = clientWidth;
        strip.Band->MoveWindow(0, strip.Band->Attr.Y, clientWidth, strip.Band->Attr.H, true);
    }
}

} // namespace

void UpdateClockWindows(const ClockStrip& strip)
{
    const std::string none = ui::LoadString(kNoneString, kNoneBufferSize);
    RefreshClockSlots(strip.Cities, strip.Slots);

    for (std::size_t i = 0; i < strip.Slots.size(); ++i) {
        TClockWindow*& clock = strip.Clocks[i];
        const bool inUse = strip.Slots[i].City != none;
        if (inUse && !clock) {
            auto* made = new TClockWindow(&strip.Main, static_cast<int>(i), &strip.Display, strip.ClocksVisible());
            if (made->Create())
                clock = made;
            else
                delete made;
        } else if (!inUse && clock) {
            clock->CloseWindow();
            clock = nullptr;
        }
    }
    LayoutClocks(strip);
}

void LayoutClocks(const ClockStrip& strip)
{
    const bool shown = strip.StripShown();
    ApplyStripStyles(strip, shown);
    if (shown) {
        const IntlSettings defaults;
        PlaceStrip(strip, strip.Display.Intl ? *strip.Display.Intl : defaults);
    }
    strip.Main.InvalidateRect(false);
    if (strip.Band)
        strip.Band->InvalidateRect(false);
}

} // namespace worldtime
