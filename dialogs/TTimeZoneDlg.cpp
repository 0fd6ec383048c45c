#include "dialogs/TTimeZoneDlg.h"

#include "ui/dialog/CheckBox.h"
#include "ui/dialog/ListBox.h"

namespace worldtime {

TTimeZoneDlg::TTimeZoneDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
                           std::uint32_t helpContext, ZoneTransferRecord& record)
    : TBaseDialog(parent, templateName, helpFile, helpContext)
{
    // Owned by the dialog; their order is the record's.
    new ui::TListBox(this, kZoneListId);
    new ui::TCheckBox(this, kDaylightCheckId);
    SetTransferBuffer(record, &ZoneTransferRecord::ZoneList, &ZoneTransferRecord::DaylightCheck);
}

} // namespace worldtime
