#pragma once

#include "dialogs/TBaseDialog.h"
#include "time/LocalCountryName.h"
#include "ui/dialog/TransferData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ui {
class TEdit;
class TListBox;
} // namespace ui

namespace worldtime {
class CityTable;
}

namespace dialogs {

inline constexpr int kCityListBoxId = 101;
inline constexpr int kCitySearchEditId = 102;
inline constexpr int kCityNoneButtonId = 401;
// The result of "Choose City" closed with "None".
inline constexpr int kChooseCityNone = 3;
// The most matches a search shows: more than a list can be read through.
inline constexpr std::size_t kCitySearchLimit = 500;

// "Choose City": a search field with the keyboard focus above the list of
// the city table's names, the clock's current city selected. Typing filters
// the list at once, best matches first, and selects the first, so that
// Enter takes it; Down moves into the list. OK moves the list and its
// selection back into cityList; "None" ends the dialog with kChooseCityNone
// and moves nothing.
class TOneCityDlg : public TBaseDialog {
public:
    // cityList is the Clocks dialog's list of names, which outlives this
    // dialog, as does the table the search goes through.
    TOneCityDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                std::uint32_t helpContext, ui::ListData& cityList, const worldtime::CityTable& cities);
    ~TOneCityDlg() override = default;
    DECLARE_RESPONSE_TABLE()

    ui::TListBox* CityListBox;
    ui::TEdit* SearchEdit;

    void WMInitDialog(ui::TMessage& msg);
    void HandleNone(ui::TMessage& msg);
    void HandleSearch(ui::TMessage& msg);

private:
    static ui::TListBox* ShowingCountryNames(ui::TListBox* list);
    void ShowMatches();

    ui::ListData& cityList_;
    const worldtime::CityTable& cities_;
};

} // namespace dialogs
