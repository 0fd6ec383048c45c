#pragma once

// The program's texts go through Qt's translation system: tables above ui/
// mark their texts with QT_TRANSLATE_NOOP (which lupdate finds and which
// leaves the English as it is), and the text is translated where it is
// taken, so that a buffer cuts the translation and not the English.
#include <QtGlobal>

#include <string>

namespace ui {

// The text in the user's language, as the installed translators give it in
// that context; the text itself when none has it.
std::string Translate(const char* context, const char* text);

// The text with each "%1" replaced by the argument.
std::string WithArgument(const std::string& text, const std::string& argument);

} // namespace ui
