#include "ui/resource/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace ui {

namespace {

// The program's translation for the user's languages; empty when none of
// them has one. QLocale::system().uiLanguages() lists LANGUAGE's entries,
// else the message locale of LC_ALL, LC_MESSAGES or LANG.
std::unique_ptr<QTranslator> LoadTranslator(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

// Loaded once and kept for the program's whole run: the application holds
// only pointers to its translators.
QTranslator* ProgramTranslation()
{
    static const std::unique_ptr<QTranslator> translator =
        LoadTranslator(QStringLiteral("orlavex"), QStringLiteral(":/i18n"));
    return translator.get();
}

QTranslator* QtTranslation()
{
    static const std::unique_ptr<QTranslator> translator =
        LoadTranslator(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return translator.get();
}

} // namespace

void InstallTranslations()
{
    if (!QCoreApplication::instance())
        return;
    for (QTranslator* translator : {ProgramTranslation(), QtTranslation()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

std::string Translate(const char* context, const char* text)
{
    if (!text)
        return {};
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text).toStdString();
    if (QTranslator* translator = ProgramTranslation()) {
        const QString translated = translator->translate(context, text);
        if (!translated.isEmpty())
            return translated.toStdString();
    }
    return text;
}

std::string WithArgument(const std::string& text, const std::string& argument)
{
    return QString::fromStdString(text).arg(QString::fromStdString(argument)).toStdString();
}

} // namespace ui

namespace ui {

std::string WithArguments(const std::string& text, std::initializer_list<std::string> arguments)
{
    QString out = QString::fromStdString(text);
    for (const std::string& argument : arguments)
        out = out.arg(QString::fromStdString(argument));
    return out.toStdString();
}

} // namespace ui
