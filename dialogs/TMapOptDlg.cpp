/*
 * Ties nine controls to the map-option record and derives from two of them which of the others can
 * be used. UpdateEnabling runs once the base initialisation is done and again on a click of either
 * TMapOptCheckBox. It works everything out from the present check states, so no earlier enabling
 * has to be remembered.
 */
#include "dialogs/TMapOptDlg.h"

#include "ui/dialog/RadioButton.h"
#include "ui/window/Messages.h"

namespace dialogs {

namespace {

constexpr int kFeatureBoxes[] = {kCitiesId, kGridId, kBordersId, kDatelineId, kClocksId, kTwilightId};
// Kept apart from the feature boxes because these two depend on a second condition, the date-line
// box.
constexpr int kLabelChoices[] = {kDatelineDateId, kDatelineDayId};

} // namespace

TMapOptDlg::TMapOptDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                       std::uint32_t helpContext, MapOptTransferRecord& transfer)
    : TBaseDialog(parent, templateName, helpFile, helpContext)
{
    // The order of the objects is the order of the record's fields. None of
    // them belongs to an object of its group box.
    NoFeaturesBox = new TMapOptCheckBox(this, kNoFeaturesId);
    new ui::TCheckBox(this, kCitiesId);
    new ui::TCheckBox(this, kGridId);
    new ui::TCheckBox(this, kBordersId);
    DatelineBox = new TMapOptCheckBox(this, kDatelineId);
    new ui::TCheckBox(this, kClocksId);
    new ui::TRadioButton(this, kDatelineDateId);
    new ui::TRadioButton(this, kDatelineDayId);
    new ui::TCheckBox(this, kTwilightId);
    SetTransferBuffer(transfer);
}

const ui::ResponseTable& TMapOptDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TMapOptDlg, TBaseDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TMapOptDlg::WMInitDialog},
    });
    return table;
}

void TMapOptDlg::WMInitDialog(ui::TMessage& msg)
{
    TBaseDialog::WMInitDialog(msg);
    UpdateEnabling();
}

void TMapOptDlg::UpdateEnabling()
{
    const bool features = NoFeaturesBox->GetCheck() != ui::BF_CHECKED;
    for (int id : kFeatureBoxes)
        EnableControl(id, features);
    // Both conditions are needed: with No Features ticked, a date-line box that is still ticked
    // must not leave its label choices enabled.
    const bool labels = features && DatelineBox->GetCheck() == ui::BF_CHECKED;
    for (int id : kLabelChoices)
        EnableControl(id, labels);
}

} // namespace dialogs
