// The Choose City list names the countries in the program's language, from
// the desktop's translations of the ISO country names, while what the list
// gives back, what the search finds and what a clock stores stay the table's
// English names.
#include "dialogs/ClockTransfer.h"
#include "dialogs/TClockDlg.h"
#include "tests/support/DialogDriver.h"
#include "ui/dialog/Static.h"
#include "ui/help/HelpEngine.h"
#include "ui/resource/Resource.h"
#include "ui/resource/Translation.h"
#include "ui/system/SystemInfo.h"
#include "ui/window/Window.h"
#include "ui/window/WindowClass.h"

#include <QFile>
#include <QLibraryInfo>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using testsupport::Key;
using testsupport::WhenDialogUp;

class ChooseCityCountryNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists("/usr/share/locale/fr/LC_MESSAGES/iso_3166-1.mo"))
            GTEST_SKIP() << "iso-codes is not installed (scripts/setup.sh installs it)";
        ui::InstallTranslations({"fr"}, TRANSLATION_FIXTURES,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
        ui::UnregisterClass("OWLWindow31");
        ui::SetScreenSizeForTesting(ui::Size{1024, 768});
        owner_ = std::make_unique<ui::TWindow>(nullptr, "owner");
        owner_->Attr = {ui::WS_OVERLAPPEDWINDOW, 40, 30, 700, 600};
        ASSERT_TRUE(owner_->Create());
        owner_->ShowWindow(ui::SW_SHOWNORMAL);
        cityRes_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ASSERT_TRUE(cityRes_);
        dialogs::InitClockTransfer(record_, dialogs::LoadClockChoiceTexts());
    }
    void TearDown() override
    {
        ui::InstallTranslations({}, TRANSLATION_FIXTURES, "");
        ui::WinHelp(nullptr, helpFile_, ui::HELP_QUIT, 0);
        owner_.reset();
        ui::SetScreenSizeForTesting(std::nullopt);
    }

    std::unique_ptr<ui::TWindow> owner_;
    ui::ResourceHandle cityRes_;
    dialogs::ClockTransferRecord record_;
    std::string helpFile_ = "OVEX1.HLP";
    std::uint32_t helpTopic_ = 0;
};

TEST_F(ChooseCityCountryNames, TheListShowsTheCountryInFrenchAndTheClockKeepsTheTablesName)
{
    record_.City[0] = "Berlin, Germany";
    QStringList shown;
    QString selected;
    auto* dialog = new dialogs::TClockDlg(owner_.get(), "ClockDlg", &helpFile_, 202, record_, cityRes_, helpTopic_);
    std::string rowCity;
    WhenDialogUp("Specify Clocks", [&](QWidget&) {
        WhenDialogUp("Choose City", [&](QWidget& choose) {
            auto* list = choose.findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            if (!list->selectedItems().isEmpty())
                selected = list->selectedItems().front()->text();
            // The search still finds a city by its English country.
            QTest::keyClicks(choose.focusWidget(), "japan");
            Key(Qt::Key_Return);
        });
        dialog->ChooseCity(0);
        rowCity = dialog->CityText[0]->GetText();
        Key(Qt::Key_Escape);
    });
    ui::ExecDialog(dialog);
    EXPECT_EQ(selected, "Berlin, Allemagne");
    EXPECT_TRUE(shown.contains("Tokyo, Japon"));
    EXPECT_TRUE(shown.contains("Moscow, Russie")); // the table's "Russia" is ISO's "Russian Federation"
    EXPECT_TRUE(shown.contains("Chicago, Illinois")); // a region, not a country: as the table writes it
    EXPECT_FALSE(shown.contains("Tokyo, Japan"));
    EXPECT_EQ(rowCity, "Tokyo, Japan");
}

} // namespace
