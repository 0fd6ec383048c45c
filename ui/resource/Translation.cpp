#include "ui/resource/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

constexpr const char* kProgramFolder = ":/i18n";

struct Translations {
    // In the user's order: the first is asked first.
    std::vector<std::unique_ptr<QTranslator>> program;
    std::vector<std::unique_ptr<QTranslator>> qt;
    std::string language = "en";
    bool installed = false;
};

Translations& Current()
{
    static Translations translations;
    return translations;
}

// The translation of that name for one language, trying "pt_BR" then "pt";
// none when there is no file or it holds no finished text (lrelease leaves
// unfinished texts out, so a file not yet translated is empty).
std::unique_ptr<QTranslator> LoadFor(const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) || translator->isEmpty())
        return nullptr;
    return translator;
}

// The language a translator was loaded for, from its file name when the
// file does not say.
std::string LanguageOf(const QTranslator& translator, const QString& name)
{
    if (!translator.language().isEmpty())
        return translator.language().toStdString();
    QString file = translator.filePath().section(QLatin1Char('/'), -1);
    file.remove(0, name.size() + 1);
    return file.section(QLatin1Char('.'), 0, 0).toStdString();
}

// English, the program's own language, and the C locale, which means it.
bool IsEnglish(const std::string& name, const QLocale& locale)
{
    return locale.language() == QLocale::English || name == "C" || name.starts_with("C.") || name == "POSIX";
}

void Remove(Translations& translations)
{
    if (translations.installed && QCoreApplication::instance())
        for (auto* list : {&translations.program, &translations.qt})
            for (const auto& translator : *list)
                QCoreApplication::removeTranslator(translator.get());
    translations = Translations{};
}

// The system's list of the user's languages: LANGUAGE's entries, else the
// message locale of LC_ALL, LC_MESSAGES or LANG (QLocale reads them so on
// Unix), each followed by the forms it falls back to.
std::vector<std::string> UserLanguages()
{
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

void Load(Translations& into, const std::vector<std::string>& languages, const QString& programFolder,
          const QString& qtFolder)
{
    const QString program = QStringLiteral("orlavex");
    const QString qt = QStringLiteral("qtbase");
    std::vector<QString> loadedFiles;
    for (const std::string& name : languages) {
        const QLocale locale(QString::fromStdString(name));
        if (IsEnglish(name, locale))
            break;
        // A name that no locale knows (QLocale takes it for C) is passed over.
        if (locale.language() == QLocale::C)
            continue;
        auto translator = LoadFor(locale, program, programFolder);
        if (!translator)
            continue;
        // "fr-FR" and then "fr" find the same file: it is installed once.
        if (std::find(loadedFiles.begin(), loadedFiles.end(), translator->filePath()) != loadedFiles.end())
            continue;
        loadedFiles.push_back(translator->filePath());
        if (into.program.empty())
            into.language = LanguageOf(*translator, program);
        // Qt's buttons in the same language as the program's texts.
        if (auto buttons = LoadFor(locale, qt, qtFolder))
            into.qt.push_back(std::move(buttons));
        into.program.push_back(std::move(translator));
    }
}

void Install(Translations& translations)
{
    if (!QCoreApplication::instance())
        return;
    // The application asks the translator installed last first.
    for (auto* list : {&translations.qt, &translations.program})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            QCoreApplication::installTranslator(it->get());
    translations.installed = true;
}

// Before the application exists only the program's own translations are
// loaded, for --help; InstallTranslations loads them again with Qt's.
Translations& LoadedForCommandLine()
{
    Translations& translations = Current();
    static bool loaded = false;
    if (!loaded && translations.program.empty()) {
        Load(translations, UserLanguages(), QString::fromLatin1(kProgramFolder), QString());
        loaded = true;
    }
    return translations;
}

} // namespace

void InstallTranslations()
{
    InstallTranslations(UserLanguages(), kProgramFolder,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
}

void InstallTranslations(const std::vector<std::string>& languages, const std::string& programFolder,
                         const std::string& qtFolder)
{
    Translations& translations = Current();
    Remove(translations);
    Load(translations, languages, QString::fromStdString(programFolder), QString::fromStdString(qtFolder));
    Install(translations);
}

std::string ProgramLanguage() { return Current().language; }

std::string Translate(const char* context, const char* text)
{
    if (!text)
        return {};
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text).toStdString();
    for (const auto& translator : LoadedForCommandLine().program) {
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

std::string WithArguments(const std::string& text, std::initializer_list<std::string> arguments)
{
    QString out = QString::fromStdString(text);
    for (const std::string& argument : arguments)
        out = out.arg(QString::fromStdString(argument));
    return out.toStdString();
}

} // namespace ui
