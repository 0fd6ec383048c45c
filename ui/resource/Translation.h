#pragma once

// The program's texts go through Qt's translation system: tables above ui/
// mark their texts with QT_TRANSLATE_NOOP (which lupdate finds and which
// leaves the English as it is), and the text is translated where it is
// taken, so that a buffer cuts the translation and not the English.
#include <QtGlobal>

#include <initializer_list>
#include <string>

namespace ui {

// Installs the program's translation (orlavex_<language>.qm, compiled in
// under ":/i18n") and Qt's own (qtbase_<language>.qm, for its standard
// buttons) into the application, in the first of the user's languages that
// has one: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the desktop's
// programs choose. Called once the application exists and before any text
// is taken; without a translation for the language the program stays
// English.
void InstallTranslations();

// The text in the user's language, as the installed translators give it in
// that context; the text itself when none has it. Before the application
// exists (--help), the program's translation is looked up directly.
std::string Translate(const char* context, const char* text);

// The text with each "%1" replaced by the argument; with "%1", "%2", ...
// replaced by the arguments in turn (a translation may put them in another
// order).
std::string WithArgument(const std::string& text, const std::string& argument);
std::string WithArguments(const std::string& text, std::initializer_list<std::string> arguments);

} // namespace ui
