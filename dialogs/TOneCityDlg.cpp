/*
 * Lets the user pick one city from a list that a search field narrows. Each edit reaches
 * HandleSearch, which has ShowMatches refill the list box from either the full list or the search
 * result. Filtering only reads cityList_, so the full list and the clock's own selection can be
 * brought back while the dialog is open.
 */
#include "dialogs/TOneCityDlg.h"

#include "time/CitySearch.h"
#include "time/CityTable.h"
#include "time/ClockSlot.h"
#include "ui/dialog/Edit.h"
#include "ui/dialog/ListBox.h"
#include "ui/resource/Translation.h"
#include "ui/window/Message.h"

#include <vector>

namespace dialogs {

TOneCityDlg::TOneCityDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                         std::uint32_t helpContext, ui::ListData& cityList, const worldtime::CityTable& cities)
    : TBaseDialog(parent, templateName, helpFile, helpContext),
      CityListBox(ShowingCountryNames(new ui::TListBox(this, kCityListBoxId))),
      SearchEdit(new ui::TEdit(this, kCitySearchEditId, worldtime::kCityBufferSize)),
      cityList_(cityList),
      cities_(cities)
{
    // The buffer is the list's data alone; the search text is not part of it. CityListBox is
    // declared before SearchEdit, so the list box is the first control created.
    SetTransferBuffer(cityList);
}

const ui::ResponseTable& TOneCityDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TOneCityDlg, TBaseDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TOneCityDlg::WMInitDialog},
        {ui::Child(kCityNoneButtonId), &TOneCityDlg::HandleNone},
        {ui::Child(kCitySearchEditId), &TOneCityDlg::HandleSearch},
    });
    return table;
}

void TOneCityDlg::WMInitDialog(ui::TMessage& msg)
{
    TBaseDialog::WMInitDialog(msg);
    SetControlDescription(
        kCitySearchEditId,
        ui::Translate("OneCityDlg", QT_TRANSLATE_NOOP("OneCityDlg", "Search for a city, a region or a country")));
    SearchEdit->SetFocus();
}

void TOneCityDlg::HandleNone(ui::TMessage&)
{
    // When CanClose refuses, the dialog stays open and no result is given.
    if (CanClose())
        EndDialog(kChooseCityNone);
}

void TOneCityDlg::HandleSearch(ui::TMessage& msg)
{
    switch (ui::CommandNotifyCode(msg)) {
    case ui::EN_CHANGE:
        ShowMatches();
        break;
    case ui::EN_DOWNKEY:
        CityListBox->SetFocus();
        // A row that is already selected, such as the best match of a search, is kept. Row 0 is
        // chosen only when nothing is selected and the list has a row.
        if (CityListBox->GetSelIndex() < 0 && CityListBox->GetCount() > 0)
            CityListBox->SetSelIndex(0);
        break;
    default:
        break;
    }
}

void TOneCityDlg::ShowMatches()
{
    const std::string text = SearchEdit->GetText();
    // Text made up only of spaces and tabs counts as empty.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        // An empty field shows every city again, the clock's own selected.
        CityListBox->SetStrings(cityList_.Strings);
        const std::string current = cityList_.GetSelString();
        // With no current city the loop ends before its first step. Otherwise the first equal name
        // is selected.
        for (int i = 0; !current.empty() && i < CityListBox->GetCount(); ++i)
            if (CityListBox->GetString(i) == current) {
                CityListBox->SetSelIndex(i);
                break;
            }
        return;
    }
    std::vector<std::string> names;
    for (const int index : worldtime::SearchCities(cities_, text, kCitySearchLimit))
        names.emplace_back(cities_.NameAt(index));
    CityListBox->SetStrings(names);
    // An empty result has no row 0, so -1 is passed for no selection.
    CityListBox->SetSelIndex(names.empty() ? -1 : 0);
}

// The countries read in the user's language; the names that the list gives
// back, that are stored and searched stay the table's.
ui::TListBox* TOneCityDlg::ShowingCountryNames(ui::TListBox* list)
{
    if (ui::ProgramLanguage() != "en")
        list->SetShownText([](const std::string& name) { return worldtime::ShownCityName(name); });
    return list;
}

} // namespace dialogs
