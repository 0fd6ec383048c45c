// Texts are translated where they are taken: the string table as a text is
// loaded (and the buffer cuts the translation), a dialog template as it is
// found, a menu as it is built. A translator that brackets every text of the
// contexts it knows shows which texts went through it.
#include "ui/dialog/DialogTemplate.h"
#include "ui/resource/StringTable.h"
#include "ui/window/Menu.h"
#include "ui/window/Messages.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

#include <array>

namespace {

class BracketingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray name(context);
        if (name != "Strings" && name != "TrTestDlg" && name != "Menu")
            return {};
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

class Translation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QCoreApplication::installTranslator(&translator)); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    BracketingTranslator translator;
};

TEST_F(Translation, StringTableTranslatesEntriesWithAContextAndCutsTheTranslation)
{
    constexpr int kShown = 9101;
    constexpr int kStored = 9102;
    const ui::StringEntry entries[] = {{kShown, "Zürich", "Strings"}, {kStored, "None"}};
    ui::InstallStringTable(entries);
    EXPECT_EQ(ui::LoadString(kShown, 40), "«Zürich»");
    EXPECT_EQ(ui::LoadString(kShown, 4), "«Zü"); // three characters, the buffer's terminator is the fourth
    EXPECT_EQ(ui::LoadString(kStored, 40), "None");
}

TEST_F(Translation, DialogTemplateTranslatesCaptionAndTextsButNotIconNames)
{
    static constexpr std::array kControls{
        ui::ControlTemplate{ui::ControlClass::Static, -1, "Hello", 0, 0, 10, 8, ui::SS_LEFT},
        ui::ControlTemplate{ui::ControlClass::Static, -1, "rezicon", 0, 0, 16, 16, ui::SS_ICON},
        ui::ControlTemplate{ui::ControlClass::Static, -1, nullptr, 0, 0, 10, 1, ui::SS_BLACKFRAME},
        ui::ControlTemplate{ui::ControlClass::Button, 1, "OK", 0, 0, 40, 14, ui::BS_DEFPUSHBUTTON},
    };
    static constexpr std::array kTemplates{ui::DialogTemplate{"TrTestDlg", "Caption", 0, 0, 100, 50, 0, kControls}};
    ui::InstallDialogTemplates(kTemplates);
    const ui::DialogTemplate* found = ui::FindDialogTemplate("trtestdlg");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->caption, "«Caption»");
    ASSERT_EQ(found->controls.size(), kControls.size());
    EXPECT_STREQ(found->controls[0].text, "«Hello»");
    EXPECT_STREQ(found->controls[1].text, "rezicon");
    EXPECT_EQ(found->controls[2].text, nullptr);
    EXPECT_STREQ(found->controls[3].text, "«OK»");
    EXPECT_EQ(found->controls[3].id, 1);
    EXPECT_EQ(found, ui::FindDialogTemplate("TrTestDlg")); // translated once, the same table after
}

TEST_F(Translation, MenuTranslatesTitlesAndItemsWithTheirShortcutText)
{
    static constexpr std::array kItems{ui::MenuItemTemplate{7, "&Open\tCTRL+O"}, ui::kMenuSeparator};
    static constexpr std::array kPopups{ui::PopupTemplate{"&File", kItems}};
    static constexpr std::array kMenus{ui::MenuTemplate{"trtestmenu", kPopups}};
    ui::InstallMenus(kMenus);
    QMenu* bar = ui::BuildMenu("trtestmenu");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ui::GetMenuString(bar, 0), "«&File»");
    EXPECT_EQ(ui::GetMenuString(ui::GetSubMenu(bar, 0), 0), "«&Open\tCTRL+O»");
    ui::DestroyMenu(bar);
}

} // namespace
