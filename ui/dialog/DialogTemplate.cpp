#include "ui/dialog/DialogTemplate.h"

#include "ui/resource/ResourceName.h"
#include "ui/window/Messages.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace ui {

namespace {

// A template with its caption and control texts translated in the context
// of the template's name. The texts live here, so the copy's pointers stay
// valid as long as it does.
struct TranslatedTemplate {
    DialogTemplate dialog{};
    std::deque<std::string> texts;
    std::vector<ControlTemplate> controls;
};

struct Registered {
    const DialogTemplate* source = nullptr;
    // The translations made so far, the newest last. An older one stays as
    // long as the program does: a dialog made from it may still be open.
    std::vector<std::unique_ptr<TranslatedTemplate>> translated;
};

bool SameTexts(const TranslatedTemplate& a, const TranslatedTemplate& b) { return a.texts == b.texts; }

std::map<std::string, Registered>& Registry()
{
    static std::map<std::string, Registered> templates;
    return templates;
}

const char* Translated(TranslatedTemplate& into, const char* context, const char* text)
{
    if (!text || !*text)
        return text;
    into.texts.push_back(QCoreApplication::translate(context, text).toStdString());
    return into.texts.back().c_str();
}

std::unique_ptr<TranslatedTemplate> Translate(const DialogTemplate& source)
{
    auto out = std::make_unique<TranslatedTemplate>();
    const char* context = source.name ? source.name : "";
    out->controls.assign(source.controls.begin(), source.controls.end());
    for (ControlTemplate& control : out->controls) {
        // An icon's text is the name of its resource, not a text to show.
        const bool icon = control.controlClass == ControlClass::Static && (control.style & SS_TYPEMASK) == SS_ICON;
        if (!icon)
            control.text = Translated(*out, context, control.text);
    }
    out->dialog = source;
    out->dialog.caption = Translated(*out, context, source.caption);
    out->dialog.controls = out->controls;
    return out;
}

} // namespace

void InstallDialogTemplates(std::span<const DialogTemplate> templates)
{
    for (const DialogTemplate& entry : templates)
        Registry()[ResourceNameKey(entry.name)] = Registered{&entry, {}};
}

const DialogTemplate* FindDialogTemplate(const std::string& name)
{
    const auto found = Registry().find(ResourceNameKey(name));
    if (found == Registry().end())
        return nullptr;
    // Translated each time it is asked for, which costs far less than making
    // the dialog, so that a change of the translators shows at the next
    // dialog; the same texts give the same table as before.
    Registered& entry = found->second;
    auto translated = Translate(*entry.source);
    if (entry.translated.empty() || !SameTexts(*entry.translated.back(), *translated))
        entry.translated.push_back(std::move(translated));
    return &entry.translated.back()->dialog;
}

DialogBaseUnits SystemDialogBaseUnits()
{
    const QFontMetrics metrics(QApplication::font());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average of the 52 letters, rounded to the nearest pixel.
    return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

} // namespace ui
