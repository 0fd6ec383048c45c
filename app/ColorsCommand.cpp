// The Colors command: the day intensity, the night mask and the text
// background, written to the settings file at once when confirmed.
#include "app/ProgramGlobals.h"
#include "app/SettingsFile.h"
#include "app/TMapWindow.h"
#include "dialogs/TColorDlg.h"
#include "resources/DialogTemplates.h"

namespace app {

namespace {

constexpr std::uint32_t kColorsTopic = 200;

} // namespace

void TMapWindow::CMColors(ui::TMessage&)
{
    ColorTransfer.Day.Pos = Look.DayColor;
    ColorTransfer.Night.Pos = Look.NightMask;
    ColorTransfer.TextBackground = Look.CityBackground ? 1 : 0;

    CurrentHelpContext = kColorsTopic;
    const int result = ui::ExecDialog(
        new dialogs::TColorDlg(this, resources::kColorDlg.name, &HelpFilePath, kColorsTopic, ColorTransfer));
    if (result != ui::IDOK)
        return;

    Look.DayColor = static_cast<std::uint8_t>(ColorTransfer.Day.Pos & 0xFF);
    Look.NightMask = static_cast<std::uint8_t>(ColorTransfer.Night.Pos & 0xFF);
    Look.CityBackground = ColorTransfer.TextBackground != 0;
    // Every key is written, changed or not.
    WriteColourSettings(SettingsFileName, Look);

    InvalidateBaseMap();
    InvalidateRect(false);
}

} // namespace app
