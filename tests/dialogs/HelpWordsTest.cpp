// The help speaks of each dialog in the words on the screen: it names the
// dialog by its title and every button it says to choose by the button's
// label, so that a reader finds what the page tells them to press.

#include "resources/DialogTemplates.h"
#include "ui/help/HelpFile.h"
#include "ui/resource/Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kChooseCity = resources::kOneCityDlg.caption;

std::string WithoutMnemonic(const char* text)
{
    std::string label(text ? text : "");
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    return label;
}

TEST(HelpWords, EachDialogsPageUsesItsTitleAndItsButtonLabels)
{
    const ui::ResourceHandle resource = ui::LoadResource("OVEX1.HLP", "HELP");
    ASSERT_TRUE(resource);
    const auto bytes = resource->Lock();
    const ui::HelpFile help = ui::ParseHelpFile(std::string(bytes.begin(), bytes.end()));
    struct Page {
        unsigned topic;
        const ui::DialogTemplate& dialog;
    };
    const Page pages[] = {
        {100, resources::kMapOptDlg}, {105, resources::kOneCityDlg},  {200, resources::kColorDlg},
        {202, resources::kClockDlg},  {203, resources::kTimeZoneDlg}, {204, resources::kCheckTimeDlg},
    };
    for (const Page& page : pages) {
        const auto found = help.topics.find(page.topic);
        ASSERT_NE(found, help.topics.end()) << page.topic;
        const std::vector<std::string>& paragraphs = found->second.paragraphs;
        ASSERT_FALSE(paragraphs.empty()) << page.topic;
        const std::string caption = page.dialog.caption;
        EXPECT_TRUE(found->second.title == caption || paragraphs.front().rfind("The " + caption + " dialog", 0) == 0)
            << page.topic << " names its dialog otherwise than \"" << caption << "\": " << paragraphs.front();

        std::vector<std::string> labels;
        for (const ui::ControlTemplate& control : page.dialog.controls)
            if (control.controlClass == ui::ControlClass::Button)
                labels.push_back(WithoutMnemonic(control.text));
        for (const std::string& paragraph : paragraphs) {
            for (const char* verb : {"choose ", "Choose "}) {
                for (auto at = paragraph.find(verb); at != std::string::npos; at = paragraph.find(verb, at + 1)) {
                    // A dialog named after what it asks for is no button to choose.
                    if (paragraph.compare(at, kChooseCity.size(), kChooseCity) == 0)
                        continue;
                    const std::string rest = paragraph.substr(at + std::string(verb).size());
                    const bool named = std::any_of(labels.begin(), labels.end(), [&](const std::string& label) {
                        return !label.empty() && rest.rfind(label, 0) == 0;
                    });
                    EXPECT_TRUE(named) << page.topic << ": \"" << verb << rest.substr(0, 20)
                                       << "...\" names no button of " << page.dialog.caption;
                }
            }
        }
    }
}

} // namespace
