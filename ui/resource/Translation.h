#pragma once

// The program's texts go through Qt's translation system: tables above ui/
// mark their texts with QT_TRANSLATE_NOOP (which lupdate finds and which
// leaves the English as it is), and the text is translated where it is
// taken, so that a buffer cuts the translation and not the English.
#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <vector>

namespace ui {

// Installs the program's translations (orlavex_<language>.qm, compiled in
// under ":/i18n") and Qt's own (qtbase_<language>.qm, for its standard
// buttons) for the user's languages as the desktop's programs list them:
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. One translator per language,
// the first language asked first, so that a text that one translation lacks
// comes from the next language the user reads; a translation with no
// finished text counts as none, and the list stops at English, the
// program's own language. Without any the program stays English, silently.
// Called once the application exists and before any text is taken.
void InstallTranslations();

// The same for the given languages ("fr", "pt_BR", "de-AT", in the user's
// order) with the translations of the two folders; the translators this
// installed before are removed first.
void InstallTranslations(const std::vector<std::string>& languages, const std::string& programFolder,
                         const std::string& qtFolder);

// The language of the program's texts: that of the first translation
// installed ("fr", "pt_BR"), "en" when there is none. Names that come from
// the locale (weekdays, countries) are in this language, so that they agree
// with the texts around them.
std::string ProgramLanguage();

// The text in the user's language, as the installed translators give it in
// that context; the text itself when none has it. Before the application
// exists (--help), the program's translations are looked up directly.
std::string Translate(const char* context, const char* text);

// The text with each "%1" replaced by the argument; with "%1", "%2", ...
// replaced by the arguments in turn (a translation may put them in another
// order).
std::string WithArgument(const std::string& text, const std::string& argument);
std::string WithArguments(const std::string& text, std::initializer_list<std::string> arguments);

} // namespace ui
