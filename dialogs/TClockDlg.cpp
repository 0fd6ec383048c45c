#include "dialogs/TClockDlg.h"

#include "dialogs/TOneCityDlg.h"
#include "time/CityTable.h"
#include "time/WorldCityData.h"
#include "ui/dialog/ComboBox.h"
#include "ui/dialog/Static.h"
#include "ui/resource/StringTable.h"
#include "ui/resource/Text.h"
#include "ui/resource/Translation.h"

#include <algorithm>
#include <cctype>

namespace dialogs {

namespace {

constexpr int kCityTextLength = 40;
constexpr int kDefaultString = 160;
// The row's city is read into a buffer of 39 and the chosen name taken back
// into one of 40.
constexpr int kCurrentCityBuffer = 39;
constexpr int kChosenCityBuffer = 40;

} // namespace

TClockDlg::TClockDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                     std::uint32_t helpContext, ClockTransferRecord& transfer, const ui::ResourceHandle& cityRes,
                     std::uint32_t& currentHelpContext)
    : TBaseDialog(parent, templateName, helpFile, helpContext),
      currentHelpContext_(currentHelpContext),
      cityRes_(cityRes),
      cities_(cityRes ? cityRes->Lock() : std::span<const std::uint8_t>{}, worldtime::WorldCityData())
{
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        CityText[i] = new ui::TStatic(this, kClockCityTextBase + 1 + i, kCityTextLength);
        CityText[i]->EnableTransfer();
    }
    for (int i = 0; i < worldtime::kClockSlotCount; ++i)
        DstCombo[i] = new ui::TComboBox(this, kClockDstComboBase + 1 + i, kClockChoiceTextLength);
    // The names in the order the list shows them, letter case aside, as a
    // sorting list box would put them (Choose City fills its list as given).
    cityNames_ = cities_.Names();
    std::stable_sort(cityNames_.begin(), cityNames_.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    CityList = std::make_unique<ui::ListData>();
    CityList->Strings = cityNames_;
    SetTransferBuffer(transfer, &ClockTransferRecord::City, &ClockTransferRecord::DstChoice);
}

// One response per city button; button 400 + k chooses the city of clock k - 1.
const ui::ResponseTable& TClockDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TClockDlg, TBaseDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TClockDlg::WMInitDialog},
        {ui::Child(kClockCityButtonBase + 1), &TClockDlg::CityButton<0>},
        {ui::Child(kClockCityButtonBase + 2), &TClockDlg::CityButton<1>},
        {ui::Child(kClockCityButtonBase + 3), &TClockDlg::CityButton<2>},
        {ui::Child(kClockCityButtonBase + 4), &TClockDlg::CityButton<3>},
        {ui::Child(kClockCityButtonBase + 5), &TClockDlg::CityButton<4>},
        {ui::Child(kClockCityButtonBase + 6), &TClockDlg::CityButton<5>},
        {ui::Child(kClockCityButtonBase + 7), &TClockDlg::CityButton<6>},
        {ui::Child(kClockCityButtonBase + 8), &TClockDlg::CityButton<7>},
        {ui::Child(kClockCityButtonBase + 9), &TClockDlg::CityButton<8>},
        {ui::Child(kClockCityButtonBase + 10), &TClockDlg::CityButton<9>},
        {ui::Child(kClockCityButtonBase + 11), &TClockDlg::CityButton<10>},
        {ui::Child(kClockCityButtonBase + 12), &TClockDlg::CityButton<11>},
    });
    return table;
}

void TClockDlg::WMInitDialog(ui::TMessage& msg)
{
    TBaseDialog::WMInitDialog(msg);
    // The row's button reads "1..." and its list "Default": what they are
    // for is said here, for those who hear the dialog rather than see it.
    //: What a screen reader says of a clock row's button; %1 is the clock's number.
    const std::string chooseCity =
        ui::Translate("ClockDlg", QT_TRANSLATE_NOOP("ClockDlg", "Choose the city of clock %1"));
    //: What a screen reader says of a clock row's city text; %1 is the clock's number.
    const std::string cityOf = ui::Translate("ClockDlg", QT_TRANSLATE_NOOP("ClockDlg", "City of clock %1"));
    //: What a screen reader says of a clock row's list; %1 is the clock's number.
    const std::string daylightOf =
        ui::Translate("ClockDlg", QT_TRANSLATE_NOOP("ClockDlg", "Daylight saving time of clock %1"));
    for (int k = 1; k <= worldtime::kClockSlotCount; ++k) {
        const std::string number = std::to_string(k);
        SetControlDescription(kClockCityButtonBase + k, ui::WithArgument(chooseCity, number));
        SetControlDescription(kClockCityTextBase + k, ui::WithArgument(cityOf, number));
        SetControlDescription(kClockDstComboBase + k, ui::WithArgument(daylightOf, number));
    }
}

void TClockDlg::ChooseCity(int k)
{
    if (k < 0 || k >= worldtime::kClockSlotCount)
        return;
    const std::string defaultChoice = ui::LoadString(kDefaultString, kClockChoiceTextLength);
    const std::string current = ui::FitToBuffer(CityText[k]->GetText(), kCurrentCityBuffer);
    CityList->SelectString(current);

    currentHelpContext_ = kChooseCityTopic;
    const int result =
        ui::ExecDialog(new TOneCityDlg(this, "OneCityDlg", HelpFile, kChooseCityTopic, *CityList, cities_));
    // OK took back only the entries a search left in the list: the next
    // run offers every city again.
    CityList->Strings = cityNames_;
    if (result == ui::IDOK) {
        CityText[k]->SetText(ui::FitToBuffer(CityList->GetSelString(), kChosenCityBuffer));
    } else if (result == kChooseCityNone) {
        CityText[k]->SetText(ShownNone());
        DstCombo[k]->SetSelString(defaultChoice);
    }
}

} // namespace dialogs
