// The table of control kinds: each class and style of a template is of
// exactly one kind, so that the dialog window makes one widget for it and
// treats it one way.
#include "resources/DialogTemplates.h"
#include "ui/dialog/BlackFrame.h"
#include "ui/dialog/Button.h"
#include "ui/dialog/CheckBox.h"
#include "ui/dialog/ComboBox.h"
#include "ui/dialog/ControlKind.h"
#include "ui/dialog/GroupBox.h"
#include "ui/dialog/ListBox.h"
#include "ui/dialog/RadioButton.h"
#include "ui/dialog/ScrollBar.h"
#include "ui/dialog/Static.h"
#include "ui/dialog/StaticIcon.h"
#include "ui/window/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using ui::ControlClass;
using ui::ControlKind;

// The names of the kinds whose style test holds for the class and style.
std::string KindsMatching(ControlClass controlClass, std::uint32_t style)
{
    std::string names;
    // Goes through all kinds instead of stopping at the first match, so that an overlap shows. One
    // match gives a bare name, two give a list with a comma, and none gives an empty string.
    for (const ControlKind* kind : ui::ControlKinds())
        if (kind->matches(controlClass, style))
            names += std::string(names.empty() ? "" : ", ") + kind->name;
    return names;
}

// Checks the table in two ways for each case: by the kinds' own style tests, which must agree on a
// single kind, and by the lookup that chooses the widget. Several cases add window bits, which
// must not sway the result.
TEST(ControlKinds, EachStyleIsOfExactlyOneKind)
{
    // The bits that any control may carry besides its type.
    constexpr std::uint32_t kWindowBits = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_GROUP;
    struct Case {
        const char* what;
        ControlClass controlClass;
        std::uint32_t style;
        const ControlKind* kind;
    };
    const std::array cases{
        Case{"a plain push button", ControlClass::Button, ui::BS_PUSHBUTTON, &ui::kPushButtonKind},
        Case{"the default push button", ControlClass::Button, ui::BS_DEFPUSHBUTTON | kWindowBits,
             &ui::kPushButtonKind},
        Case{"a check box the program checks", ControlClass::Button, ui::BS_CHECKBOX, &ui::kCheckBoxKind},
        Case{"a check box that checks itself", ControlClass::Button, ui::BS_AUTOCHECKBOX | kWindowBits,
             &ui::kCheckBoxKind},
        Case{"a radio button the program checks", ControlClass::Button, ui::BS_RADIOBUTTON, &ui::kRadioButtonKind},
        Case{"a radio button that starts a group", ControlClass::Button, ui::BS_AUTORADIOBUTTON | kWindowBits,
             &ui::kRadioButtonKind},
        Case{"a group box", ControlClass::Button, ui::BS_GROUPBOX | ui::WS_VISIBLE, &ui::kGroupBoxKind},
        Case{"a left-aligned text", ControlClass::Static, ui::SS_LEFT | ui::WS_VISIBLE, &ui::kStaticTextKind},
        Case{"a centred text", ControlClass::Static, ui::SS_CENTER, &ui::kStaticTextKind},
        Case{"an icon", ControlClass::Static, ui::SS_ICON | ui::WS_VISIBLE, &ui::kStaticIconKind},
        Case{"a black frame", ControlClass::Static, ui::SS_BLACKFRAME, &ui::kBlackFrameKind},
        Case{"a sorted list box that notifies", ControlClass::ListBox,
             ui::LBS_NOTIFY | ui::LBS_SORT | ui::WS_VSCROLL | ui::WS_BORDER | kWindowBits, &ui::kListBoxKind},
        Case{"a plain list box", ControlClass::ListBox, 0, &ui::kListBoxKind},
        // CBS_DROPDOWNLIST shares its value with BS_AUTOCHECKBOX and CBS_SORT
        // lies outside the button type: the class decides.
        Case{"a sorted drop-down list", ControlClass::ComboBox, ui::CBS_DROPDOWNLIST | ui::CBS_SORT | kWindowBits,
             &ui::kComboBoxKind},
        Case{"an upright scroll bar", ControlClass::ScrollBar, ui::SBS_VERT | kWindowBits, &ui::kScrollBarKind},
        Case{"a level scroll bar", ControlClass::ScrollBar, ui::SBS_HORZ, &ui::kScrollBarKind},
    };
    for (const Case& c : cases) {
        // Comparing the joined names with one name fails for a gap and for an overlap alike, and
        // the message then shows which kinds claimed the style.
        EXPECT_EQ(KindsMatching(c.controlClass, c.style), c.kind->name) << c.what;
        // The lookup takes a whole template entry. The id, text and rectangle are the same for
        // each case, so differences in the result come from the class and the style.
        const ui::ControlTemplate entry{c.controlClass, 1, "Text", 0, 0, 10, 10, c.style};
        EXPECT_STREQ(ui::WidgetKind(entry).name, c.kind->name) << c.what;
    }
}

// Separates the two lookups. For a button of type 5, MatchingKind gives null, while WidgetKind
// falls back to the push button; a static of type 2 likewise falls back to plain text. Code that
// uses MatchingKind therefore has to allow for null, whereas WidgetKind still names a kind for
// these styles.
TEST(ControlKinds, AButtonOrStaticOfAnUnknownTypeStillGetsTheWidgetOfItsPlainestKind)
{
    struct Case {
        const char* what;
        ControlClass controlClass;
        std::uint32_t style;
        const ControlKind* widgetKind;
    };
    const std::array cases{
        Case{"a button of type 5", ControlClass::Button, 0x5 | ui::WS_VISIBLE, &ui::kPushButtonKind},
        Case{"a button of type 15", ControlClass::Button, 0xF, &ui::kPushButtonKind},
        Case{"a static of type 2", ControlClass::Static, 0x2 | ui::WS_VISIBLE, &ui::kStaticTextKind},
        Case{"a static of type 15", ControlClass::Static, 0xF, &ui::kStaticTextKind},
    };
    for (const Case& c : cases) {
        // No kind claims it, so it is neither measured nor pressed as one...
        EXPECT_EQ(ui::MatchingKind(c.controlClass, c.style), nullptr) << c.what;
        // ...but it still gets a widget.
        const ui::ControlTemplate entry{c.controlClass, 1, "Text", 0, 0, 10, 10, c.style};
        EXPECT_STREQ(ui::WidgetKind(entry).name, c.widgetKind->name) << c.what;
    }
}

// Applies the same rule to the real templates, where a style that no kind claims, or that two
// kinds claim, would otherwise show up only when its dialog opens.
TEST(ControlKinds, EveryControlOfTheProgramsTemplatesIsOfExactlyOneKind)
{
    // The list is written out by hand, so a new template has to be added here to be covered.
    const std::array templates{&resources::kAboutDlg, &resources::kCheckTimeDlg, &resources::kColorDlg,
                               &resources::kMapOptDlg, &resources::kClockDlg,    &resources::kOneCityDlg,
                               &resources::kTimeZoneDlg};
    for (const ui::DialogTemplate* dialog : templates)
        for (const ui::ControlTemplate& entry : dialog->controls) {
            // The id and the text go into the message because ids alone can be ambiguous: a
            // template may give several controls the same id, such as -1 for plain texts.
            const std::string kinds = KindsMatching(entry.controlClass, entry.style);
            // A comma means that two or more kinds matched. This relies on the names of the kinds
            // containing no comma themselves.
            EXPECT_TRUE(!kinds.empty() && kinds.find(',') == std::string::npos)
                << dialog->name << ", control " << entry.id << " (" << (entry.text ? entry.text : "") << ") is of "
                << (kinds.empty() ? "no kind" : kinds);
        }
}

} // namespace
