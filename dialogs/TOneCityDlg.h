#pragma once

#include "dialogs/TBaseDialog.h"
#include "ui/dialog/TransferData.h"

#include <cstdint>
#include <string>

namespace ui {
class TListBox;
}

namespace dialogs {

inline constexpr int kCityListBoxId = 101;
inline constexpr int kCityNoneButtonId = 401;
// The result of "Choose City" closed with "None".
inline constexpr int kChooseCityNone = 3;

// "Choose City": the city table's names in a sorted list, the clock's
// current city selected. OK moves the list and its selection back into
// cityList; "None" ends the dialog with kChooseCityNone and moves nothing.
class TOneCityDlg : public TBaseDialog {
public:
    // cityList is the Clocks dialog's list of names, which outlives this dialog.
    TOneCityDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                std::uint32_t helpContext, ui::ListData& cityList);
    ~TOneCityDlg() override = default;
    DECLARE_RESPONSE_TABLE()

    ui::TListBox* CityListBox;

    void HandleNone(ui::TMessage& msg);
};

} // namespace dialogs
