/*
 * Takes a weekday's standalone name from QLocale in the language that ProgramLanguage() reports,
 * so it follows the installed translation.
 */
#include "ui/resource/LocaleNames.h"

#include "ui/resource/Translation.h"

#include <QLocale>
#include <QString>

namespace ui {

std::string LocalWeekdayName(int weekday)
{
    const std::string language = ProgramLanguage();
    if (weekday < 0 || weekday > 6 || language.empty() || language == "en")
        return {};
    // Qt counts Monday 1 … Sunday 7.
    QString name = QLocale(QString::fromStdString(language)).standaloneDayName(weekday == 0 ? 7 : weekday);
    // Title case differs from upper case for digraph letters: ǆ becomes ǅ, not Ǆ.
    if (!name.isEmpty())
        name[0] = name[0].toTitleCase();
    return name.toStdString();
}

} // namespace ui
