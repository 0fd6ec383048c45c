// A start in each shipped language finds its translation: the program's
// language is that one, and the menu reads in it.
#include "ui/resource/Translation.h"
#include "ui/window/Menu.h"

#include <QDir>
#include <QLibraryInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShippedLanguages, EachStartsWithItsOwnMenu)
{
    const QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("orlavex_*.qm")});
    ASSERT_FALSE(shipped.isEmpty());
    const std::string qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    for (const QString& file : shipped) {
        // orlavex_pt_BR.qm: the language as a user's environment names it.
        const std::string language = file.mid(8).chopped(3).toStdString();
        ui::InstallTranslations({language}, ":/i18n", qt);
        EXPECT_EQ(ui::ProgramLanguage(), language) << file.toStdString();
        QMenu* bar = ui::BuildMenu("OPTIONS");
        ASSERT_NE(bar, nullptr);
        const std::string display = ui::GetMenuString(bar, 1);
        ui::DestroyMenu(bar);
        EXPECT_NE(display, "&Display") << language << ": the menu is still in English";
    }
    ui::InstallTranslations({}, ":/i18n", qt);
}

} // namespace
