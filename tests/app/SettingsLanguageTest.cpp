// The settings file is the same whatever the language: its sections, keys
// and stored city names never change with the translation. A start in each
// shipped language and under the pseudo-translation reads a settings file,
// takes the Clocks dialog through OK (its daylight-saving lists show
// translated names) and writes at exit exactly what an English run writes.
#include "MainWindowFixture.h"

#include "resources/CommandIds.h"
#include "tests/support/PseudoTranslator.h"
#include "ui/resource/Translation.h"
#include "ui/window/Messages.h"

#include <QDir>
#include <QLibraryInfo>
#include <QPushButton>

namespace {

class SettingsLanguageTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        ui::InstallTranslations({}, ":/i18n", "");
        MainWindowFixture::TearDown();
    }

    // What a run leaves in the settings file that starts as `initial`.
    std::string RunAndExit(const std::string& initial)
    {
        ClearSettings();
        WriteSettings(initial);
        app::TMapWindow* window = MakeWindow();
        OnNextModal([](QWidget& clocks) {
            for (QPushButton* button : clocks.findChildren<QPushButton*>())
                if (button->isDefault()) {
                    button->click();
                    return;
                }
            ADD_FAILURE() << "no OK button";
            clocks.close();
        });
        ui::SendMessage(window->HWindow, ui::WM_COMMAND, resources::CM_CLOCKS, ui::kFromMenu);
        ui::SendMessage(window->HWindow, ui::WM_COMMAND, resources::CM_FILEEXIT, ui::kFromMenu);
        return ReadSettings();
    }
};

TEST_F(SettingsLanguageTest, ReadAndWrittenTheSameInEveryLanguage)
{
    const std::string initial = "[Clocks]\n"
                                "City1=Tokyo, Japan\nDSTChoice1=1\n"
                                "City2=São Paulo, Brazil\nDSTChoice2=2\n"
                                "City3=Paris, France\nDSTChoice3=0\n"
                                "[Display]\nDateline=1\nDatelineDay=1\nDatelineDate=0\n";
    const std::string english = RunAndExit(initial);
    ASSERT_NE(english.find("City1=Tokyo, Japan"), std::string::npos) << english;
    ASSERT_NE(english.find("DSTChoice2=2"), std::string::npos) << english;

    testsupport::PseudoTranslator pseudo;
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    EXPECT_EQ(RunAndExit(initial), english) << "pseudo-translation";
    QCoreApplication::removeTranslator(&pseudo);

    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("orlavex_*.qm")});
    EXPECT_FALSE(shipped.isEmpty());
    for (const QString& file : shipped) {
        const std::string language = file.mid(8).chopped(3).toStdString();
        ui::InstallTranslations({language}, ":/i18n", qt.toStdString());
        EXPECT_EQ(RunAndExit(initial), english) << language;
    }
}

} // namespace
