/*
 * Switches the zone list and the daylight box between the user's choice and what the system
 * reports. Both are shown in the same controls, so manualSelection_ and manualDaylight_ keep the
 * user's choice while the system's stands there. They are filled after the base initialisation and
 * again whenever the system box becomes ticked, and unticking writes them back.
 */
#include "dialogs/TTimeZoneDlg.h"

#include "ui/dialog/CheckBox.h"
#include "ui/dialog/ListBox.h"
#include "ui/window/Messages.h"

namespace worldtime {

namespace {

// The system-zone box tells its dialog of every click, after checking itself.
class SystemZoneCheckBox : public ui::TCheckBox {
public:
    SystemZoneCheckBox(TTimeZoneDlg* parent, int resourceId) : ui::TCheckBox(parent, resourceId), dialog_(parent) {}
    DECLARE_RESPONSE_TABLE()

    void BNClicked(ui::TMessage& msg)
    {
        ui::TCheckBox::BNClicked(msg);
        dialog_->SystemZoneClicked();
    }

private:
    TTimeZoneDlg* dialog_;
};

const ui::ResponseTable& SystemZoneCheckBox::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<SystemZoneCheckBox, ui::TCheckBox>({
        {ui::Notify(ui::BN_CLICKED), &SystemZoneCheckBox::BNClicked},
    });
    return table;
}

} // namespace

TTimeZoneDlg::TTimeZoneDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                           std::uint32_t helpContext, ZoneTransferRecord& record)
    : TBaseDialog(parent, templateName, helpFile, helpContext), record_(record)
{
    // Owned by the dialog; their order is the record's.
    systemBox_ = new SystemZoneCheckBox(this, kSystemZoneCheckId);
    zoneList_ = new ui::TListBox(this, kZoneListId);
    daylightBox_ = new ui::TCheckBox(this, kDaylightCheckId);
    SetTransferBuffer(record, &ZoneTransferRecord::SystemZoneCheck, &ZoneTransferRecord::ZoneList,
                      &ZoneTransferRecord::DaylightCheck);
}

const ui::ResponseTable& TTimeZoneDlg::ClassResponses()
{
    static const ui::ResponseTable table = ui::MakeResponseTable<TTimeZoneDlg, TBaseDialog>({
        {ui::Message(ui::WM_INITDIALOG), &TTimeZoneDlg::WMInitDialog},
    });
    return table;
}

void TTimeZoneDlg::WMInitDialog(ui::TMessage& msg)
{
    TBaseDialog::WMInitDialog(msg);
    // Has to come before ShowSystemZone, which overwrites both controls. Saved later, these fields
    // would hold the system's values, and unticking the box would bring those back.
    manualSelection_ = zoneList_->GetSelIndex();
    manualDaylight_ = daylightBox_->GetCheck();
    // The keyboard starts where the choice is made: on the list when the
    // zone is the user's, on the box while the system's is followed.
    if (systemBox_->GetCheck() == ui::BF_CHECKED) {
        ShowSystemZone();
        systemBox_->SetFocus();
    } else {
        zoneList_->SetFocus();
    }
}

void TTimeZoneDlg::SystemZoneClicked()
{
    if (systemBox_->GetCheck() == ui::BF_CHECKED) {
        // The user may have changed the controls since the dialog opened, so the choice is saved
        // anew. With row 3 selected and the system's zone in row 7, ticking saves 3 and shows 7,
        // and unticking returns to 3.
        manualSelection_ = zoneList_->GetSelIndex();
        manualDaylight_ = daylightBox_->GetCheck();
        ShowSystemZone();
        return;
    }
    EnableControl(kZoneListId, true);
    EnableControl(kDaylightCheckId, true);
    // A negative index means that no row was selected when the choice was saved, so the list keeps
    // the row it shows now.
    if (manualSelection_ >= 0)
        zoneList_->SetSelIndex(manualSelection_);
    daylightBox_->SetCheck(manualDaylight_);
}

void TTimeZoneDlg::ShowSystemZone()
{
    // The system's zone is matched by its whole name. If the list does not have it, the selection
    // stays as it was, but the daylight box is still set and both controls are still disabled.
    const int system = zoneList_->FindExactString(record_.SystemZoneName);
    if (system >= 0)
        zoneList_->SetSelIndex(system);
    daylightBox_->SetCheck(record_.SystemDaylight != 0 ? ui::BF_CHECKED : ui::BF_UNCHECKED);
    EnableControl(kZoneListId, false);
    EnableControl(kDaylightCheckId, false);
}

} // namespace worldtime
