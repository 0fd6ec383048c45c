#pragma once

#include "dialogs/ClockTransfer.h"
#include "dialogs/TBaseDialog.h"
#include "time/CityTable.h"
#include "time/ClockSlot.h"
#include "ui/dialog/TransferData.h"
#include "ui/resource/Resource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TComboBox;
class TStatic;
}

namespace dialogs {

// Control ids of the "Specify Clocks" dialog, row k being 1 to 12.
inline constexpr int kClockDstComboBase = 200;  // the daylight-saving list of row k is 200 + k
inline constexpr int kClockCityTextBase = 300;  // the city text of row k is 300 + k
inline constexpr int kClockCityButtonBase = 400; // the button "k..." is 400 + k

inline constexpr std::uint32_t kChooseCityTopic = 105;

// "Specify Clocks": one row per clock slot, with a button that chooses the
// slot's city in the "Choose City" dialog, the city's name and the slot's
// daylight-saving choice. It moves the main window's ClockTransfer record;
// the launcher applies the record to the slots after OK.
class TClockDlg : public TBaseDialog {
public:
    // cityRes is the loaded city table, whose names the Choose City dialog
    // offers. currentHelpContext is the program-wide topic that F1 opens: a
    // city button stores the Choose City dialog's topic there.
    TClockDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
              std::uint32_t helpContext, ClockTransferRecord& transfer, const ui::ResourceHandle& cityRes,
              std::uint32_t& currentHelpContext);
    ~TClockDlg() override = default;
    DECLARE_RESPONSE_TABLE()

    std::array<ui::TStatic*, worldtime::kClockSlotCount> CityText{};
    std::array<ui::TComboBox*, worldtime::kClockSlotCount> DstCombo{};
    // The names the Choose City dialog offers, and its selection.
    std::unique_ptr<ui::ListData> CityList;

    // Runs Choose City for clock k (0 to 11): OK puts the chosen name into
    // the row, "None" puts "None" and resets the row's choice to "Default",
    // anything else leaves the row alone.
    void ChooseCity(int k);

    // The base's initialisation, then the rows' accessible descriptions.
    void WMInitDialog(ui::TMessage& msg);

private:
    template <int K>
    void CityButton(ui::TMessage&)
    {
        ChooseCity(K);
    }

    std::uint32_t& currentHelpContext_;
    // The city table stays readable while the dialog lives: Choose City
    // searches it.
    ui::ResourceHandle cityRes_;
    worldtime::CityTable cities_;
    std::vector<std::string> cityNames_;
};

} // namespace dialogs
