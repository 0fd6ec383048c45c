#pragma once

#include "dialogs/MapOptTransfer.h"
#include "dialogs/TBaseDialog.h"
#include "dialogs/TMapOptCheckBox.h"

#include <cstdint>
#include <string>

namespace dialogs {

// Control ids of the Map Features dialog.
inline constexpr int kNoFeaturesId = 108;
inline constexpr int kCitiesId = 102;
inline constexpr int kGridId = 103;
inline constexpr int kBordersId = 104;
inline constexpr int kDatelineId = 105;
inline constexpr int kClocksId = 107;
inline constexpr int kTwilightId = 109;
inline constexpr int kDatelineDateId = 120;
inline constexpr int kDatelineDayId = 121;

// The Map Features dialog: the map's feature switches, kept consistent
// while it is open. With "No Features" ticked every other switch is
// disabled; otherwise the feature boxes are enabled, and the two date-line
// label choices only while "International Dateline" is ticked. Enabling
// never changes a state, and disabled controls still transfer theirs.
class TMapOptDlg : public TBaseDialog {
public:
    TMapOptDlg(ui::TWindow* parent, const std::string& templateName, const std::string* helpFile,
               std::uint32_t helpContext, MapOptTransferRecord& transfer);
    ~TMapOptDlg() override = default;
    DECLARE_RESPONSE_TABLE()

    TMapOptCheckBox* NoFeaturesBox;
    TMapOptCheckBox* DatelineBox;

    // The base's initialisation (the record into the controls, the
    // centring), then the enabling that follows from the states.
    void WMInitDialog(ui::TMessage& msg);
    void UpdateEnabling();
};

} // namespace dialogs
