/*
 * Carries clock settings from the slots to the dialog's record and back. The texts are loaded
 * first, then one call builds the record's lists, which the fill and apply steps dereference
 * without a check. Matching is by exact text, so all steps need the same set of texts.
 */
#include "dialogs/ClockTransfer.h"

#include "ui/resource/StringTable.h"
#include "ui/resource/Text.h"
#include "ui/resource/Translation.h"

namespace dialogs {

namespace {

constexpr int kFirstChoiceString = 160; // "Default", "Yes", "No", "None", "," follow in order
constexpr int kTextBuffer = 40;

} // namespace

std::string ShownNone()
{
    //: The city of a clock that has none. The settings file keeps the English word whatever is shown.
    return ui::FitToBuffer(ui::Translate("ClockDlg", QT_TRANSLATE_NOOP("ClockDlg", "None")), kTextBuffer);
}

ClockChoiceTexts LoadClockChoiceTexts()
{
    ClockChoiceTexts texts;
    for (int i = 0; i < 3; ++i)
        texts.Choices[i] = ui::LoadString(kFirstChoiceString + i, kClockChoiceTextLength);
    texts.None = ui::LoadString(kFirstChoiceString + 3, kTextBuffer);
    texts.Comma = ui::LoadString(kFirstChoiceString + 4, kTextBuffer);
    texts.NoneShown = ShownNone();
    return texts;
}

// Allocates the lists, so it has to run before the record is filled or applied. Running it again
// destroys the earlier lists, and pointers to them would dangle.
void InitClockTransfer(ClockTransferRecord& record, const ClockChoiceTexts& texts)
{
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        record.City[i] = texts.NoneShown;
        record.DstChoice[i] = std::make_unique<ui::ComboData>();
        for (int choice = 0; choice < 3; ++choice)
            record.DstChoice[i]->AddString(texts.Choices[choice], choice == worldtime::kDstChoiceDefault);
    }
}

void FillClockTransfer(ClockTransferRecord& record, const worldtime::ClockSlotArray& slots,
                       const ClockChoiceTexts& texts)
{
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        record.City[i] = slots[i].City == texts.None ? texts.NoneShown : slots[i].City;
        const int choice = slots[i].DSTChoice;
        record.DstChoice[i]->Selection = choice >= 0 && choice < 3 ? texts.Choices[choice] : std::string();
    }
}

int ApplyClockTransfer(const ClockTransferRecord& record, worldtime::ClockSlotArray& slots,
                       const ClockChoiceTexts& texts)
{
    int inUse = 0;
    for (int i = 0; i < worldtime::kClockSlotCount; ++i) {
        worldtime::ClockSlot& slot = slots[i];
        const bool none = record.City[i].empty() || record.City[i] == texts.NoneShown;
        slot.City = none ? texts.None : record.City[i];
        // Counted after the shown word is turned back into the stored one, so neither a blank nor
        // a translated "None" counts as a clock.
        if (slot.City != texts.None)
            ++inUse;
        // Searching for an empty separator would match at 0 and blank the label; npos keeps the
        // whole city instead. With ",", "Athens, Greece" gives the label "Athens".
        const auto comma = texts.Comma.empty() ? std::string::npos : slot.City.find(texts.Comma);
        slot.Label = slot.City.substr(0, comma);
        for (int choice = 0; choice < 3; ++choice) {
            if (record.DstChoice[i]->Selection == texts.Choices[choice]) {
                slot.DSTChoice = choice;
                break;
            }
        }
    }
    return inUse;
}

} // namespace dialogs
