#include "dialogs/TOneCityDlg.h"

#include "ui/dialog/ListBox.h"

namespace dialogs {

TOneCityDlg::TOneCityDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                         std::uint32_t helpContext, ui::ListData& cityList)
    : TBaseDialog(parent, templateName, helpFile, helpContext), CityListBox(new ui::TListBox(this, kCityListBoxId))
{
    SetTransferBuffer(cityList);
}

const ui::ResponseTable& TOneCityDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TOneCityDlg, TBaseDialog>({
        {ui::Child(kCityNoneButtonId), &TOneCityDlg::HandleNone},
    });
    return table;
}

void TOneCityDlg::HandleNone(ui::TMessage&)
{
    if (CanClose())
        EndDialog(kChooseCityNone);
}

} // namespace dialogs
