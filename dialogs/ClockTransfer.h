#pragma once

#include "time/ClockSlot.h"
#include "ui/dialog/TransferData.h"

#include <array>
#include <memory>
#include <string>

namespace dialogs {

// The Clocks dialog's transfer record, kept by the main window for the whole
// run: the twelve city texts, then the twelve daylight-saving lists, in the
// order the dialog makes its controls.
struct ClockTransferRecord {
    std::array<std::string, worldtime::kClockSlotCount> City;
    std::array<std::unique_ptr<ui::ComboData>, worldtime::kClockSlotCount> DstChoice;
};

// The daylight-saving lists' text length, their terminator included: a
// choice's name is cut to it, so that what a list gives back is the name.
inline constexpr int kClockChoiceTextLength = 14;

// The texts the record is built and read with, from the string table.
struct ClockChoiceTexts {
    std::array<std::string, 3> Choices; // "Default", "Yes", "No": the names of DSTChoice 0, 1 and 2
    std::string None;                   // the city of a slot without a clock, as the settings file keeps it
    std::string NoneShown;              // the same in the user's language, as the dialog shows it
    std::string Comma;                  // where a city's label ends
};

// Loads the five texts (strings 160 to 164) and the shown "None".
ClockChoiceTexts LoadClockChoiceTexts();

// "None" in the user's language: what the dialog shows for a slot without a
// clock, which the record turns back into the stored "None" after OK.
std::string ShownNone();

// The record as the main window first makes it: every city "None", every
// list "Default" (selected), "Yes", "No".
void InitClockTransfer(ClockTransferRecord& record, const ClockChoiceTexts& texts);

// Before each opening: every slot's city, and the name of its choice as the
// list's selection. A choice outside 0 to 2 (the settings file's reader
// never gives one) has no name and selects nothing.
void FillClockTransfer(ClockTransferRecord& record, const worldtime::ClockSlotArray& slots,
                       const ClockChoiceTexts& texts);

// After OK: each slot takes its city ("None" for an empty one or the shown "None"), its label
// (the city up to its first comma) and the choice whose name is selected (a
// selection that names none keeps the slot's choice). Returns the number of
// slots in use.
int ApplyClockTransfer(const ClockTransferRecord& record, worldtime::ClockSlotArray& slots,
                       const ClockChoiceTexts& texts);

} // namespace dialogs
