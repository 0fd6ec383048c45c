// Which translations a start installs for the user's languages: one per
// language in the user's order, so that a text the first lacks comes from
// the next; an empty translation is passed over; English, the program's
// own language, ends the list; Qt's buttons follow the program's language.
#include "ui/resource/LocaleNames.h"
#include "ui/resource/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    std::vector<std::string> languages;
    const char* file;   // "&File" as shown
    const char* edit;   // "&Edit" as shown
    const char* cancel; // Qt's own "Cancel" button
    const char* language;
    const char* sunday; // the weekday on the date line; empty: the program's own text
};

TEST(LanguageChoice, EachTextComesFromTheFirstOfTheUsersLanguagesThatHasIt)
{
    const std::string qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    const Case cases[] = {
        {"French lacks one text: it comes from German", {"fr", "fr-FR", "de"}, "&Datei", "&Édition", "Annuler", "fr",
         "Dimanche"},
        {"Italian is empty: German throughout", {"it", "de"}, "&Datei", "&Bearbeiten", "Abbrechen", "de", "Sonntag"},
        {"a regional form finds the language", {"de-AT"}, "&Datei", "&Bearbeiten", "Abbrechen", "de", "Sonntag"},
        {"a language without a translation is English", {"sv"}, "&File", "&Edit", "Cancel", "en", ""},
        {"English listed first stays English", {"en-GB", "de"}, "&File", "&Edit", "Cancel", "en", ""},
        {"the C locale is English", {"C"}, "&File", "&Edit", "Cancel", "en", ""},
        {"a name no locale knows is passed over", {"xx", "de"}, "&Datei", "&Bearbeiten", "Abbrechen", "de", "Sonntag"},
        {"no language at all", {}, "&File", "&Edit", "Cancel", "en", ""},
    };
    for (const Case& c : cases) {
        ui::InstallTranslations(c.languages, TRANSLATION_FIXTURES, qt);
        EXPECT_EQ(ui::Translate("TrFixtureMenu", "&File"), c.file) << c.what;
        EXPECT_EQ(ui::Translate("TrFixtureMenu", "&Edit"), c.edit) << c.what;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel) << c.what;
        EXPECT_EQ(ui::ProgramLanguage(), c.language) << c.what;
        EXPECT_EQ(ui::LocalWeekdayName(0), c.sunday) << c.what;
    }
    ui::InstallTranslations({}, TRANSLATION_FIXTURES, qt);
}

TEST(LanguageChoice, WeekdaysComeFromTheLocaleOfTheProgramsLanguage)
{
    const std::string qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    ui::InstallTranslations({"de"}, TRANSLATION_FIXTURES, qt);
    const std::vector<std::string> week{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(ui::LocalWeekdayName(day), week[static_cast<std::size_t>(day)]) << day;
    EXPECT_EQ(ui::LocalWeekdayName(7), "");
    EXPECT_EQ(ui::LocalWeekdayName(-1), "");
    ui::InstallTranslations({}, TRANSLATION_FIXTURES, qt);
}

} // namespace
