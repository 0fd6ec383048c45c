/*
 * Builds the template of the dialog for choosing twelve clocks, one row each. MakeControls works
 * out the rows at compile time from kRows and kRowStep, and kClockDlg wraps the result with
 * caption, size and style. A row's button, text and list have the ids 400 + k, 300 + k and 200 +
 * k, with k counted from 1, so row 3 has 403, 303 and 203.
 */
#include "resources/DialogTemplates.h"
#include "ui/resource/Translation.h"

#include <array>
#include <cstddef>

namespace resources {

namespace {

constexpr int kRows = 12;
// The twelfth row stands at 12 × 15 = 180 and its frame ends at 191, inside the dialog's height of
// 198; a thirteenth at 195 would not fit.
constexpr int kRowStep = 15; // dialog units from one clock's row to the next

// Raising kRows without adding texts here still compiles and leaves the new rows' buttons with
// null texts.
constexpr std::array<const char*, kRows> kRowButtonTexts{
    "1...", "2...", "3...", "4...", "5...", "6...", "7...", "8...", "9...", "10...", "11...", "12...",
};

constexpr std::uint32_t kTabStop = kShown | ui::WS_TABSTOP;

// OK, Cancel and Help; then each row's city button and daylight-saving list
// (so that Tab goes along a row, then down); the three column headings; each
// row's city text and the frame around the row; the icon.
constexpr auto MakeControls()
{
    // The sum, 55, must match the blocks filled below: a write past the end fails to compile,
    // while a missing one leaves a blank entry at the end.
    std::array<ui::ControlTemplate, 3 + 2 * kRows + 3 + 2 * kRows + 1> controls{};
    std::size_t at = 0;
    controls[at++] = {ui::ControlClass::Button,       1, QT_TRANSLATE_NOOP("ClockDlg", "OK"), 215, 14, 40, 14,
                      kTabStop | ui::BS_DEFPUSHBUTTON};
    controls[at++] = {ui::ControlClass::Button,    2, QT_TRANSLATE_NOOP("ClockDlg", "Cancel"), 215, 33, 40, 14,
                      kTabStop | ui::BS_PUSHBUTTON};
    controls[at++] = {ui::ControlClass::Button,    997, QT_TRANSLATE_NOOP("ClockDlg", "&Help"), 215, 53, 40, 14,
                      kTabStop | ui::BS_PUSHBUTTON};
    for (int k = 1; k <= kRows; ++k) {
        const int r = kRowStep * k;
        controls[at++] = {ui::ControlClass::Button, 400 + k, kRowButtonTexts[k - 1], 6, r, 18, 10,
                          kTabStop | ui::BS_PUSHBUTTON};
        controls[at++] = {ui::ControlClass::ComboBox, 200 + k, nullptr, 151, r - 1, 56, 38,
                          kTabStop | ui::CBS_DROPDOWNLIST};
    }
    controls[at++] = {
        ui::ControlClass::Static,           -1, QT_TRANSLATE_NOOP("ClockDlg", "Daylight Savings"), 147, 2, 60, 8,
        kShown | ui::SS_LEFT | ui::WS_GROUP};
    controls[at++] = {ui::ControlClass::Static,           -1, QT_TRANSLATE_NOOP("ClockDlg", "City"), 51, 2, 38, 8,
                      kShown | ui::SS_LEFT | ui::WS_GROUP};
    controls[at++] = {ui::ControlClass::Static,           -1, QT_TRANSLATE_NOOP("ClockDlg", "Clock"), 8, 2, 24, 8,
                      kShown | ui::SS_LEFT | ui::WS_GROUP};
    for (int k = 1; k <= kRows; ++k) {
        const int r = kRowStep * k;
        controls[at++] = {ui::ControlClass::Static, 300 + k, "None", 28, r + 1, 118, 8, kShown | ui::SS_LEFT};
        // The frame's right edge, 4 + 203 = 207, is also that of the list, 151 + 56, so the two
        // must change together.
        controls[at++] = {ui::ControlClass::Static, -1, nullptr, 4, r - 1, 203, 12, kShown | ui::SS_BLACKFRAME};
    }
    controls[at++] = {ui::ControlClass::Static, -1, "rezicon", 228, 78, 16, 16, kShown | ui::SS_ICON};
    return controls;
}

constexpr auto kControls = MakeControls();

} // namespace

const ui::DialogTemplate kClockDlg{
    "ClockDlg", QT_TRANSLATE_NOOP("ClockDlg", "Specify Clocks"), 20, 20, 262, 198, kDialogStyle, kControls};

} // namespace resources
