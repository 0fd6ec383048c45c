/*
 * Keeps one process-wide table of dialog templates under upper-cased names, so lookup ignores
 * letter case, and derives dialog base units from the application font.
 */
#include "ui/DialogTemplate.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cctype>
#include <map>

namespace ui {

namespace {

std::string UpperCase(std::string text)
{
    // Taking unsigned char matters, since std::toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::map<std::string, const DialogTemplate*>& Registry()
{
    static std::map<std::string, const DialogTemplate*> templates;
    return templates;
}

} // namespace

void InstallDialogTemplates(std::span<const DialogTemplate> templates)
{
    // The table keeps pointers into the span, so the templates must outlive their use; a repeated
    // name replaces the earlier entry.
    for (const DialogTemplate& entry : templates)
        Registry()[UpperCase(entry.name)] = &entry;
}

const DialogTemplate* FindDialogTemplate(const std::string& name)
{
    const auto found = Registry().find(UpperCase(name));
    return found == Registry().end() ? nullptr : found->second;
}

DialogBaseUnits SystemDialogBaseUnits()
{
    const QFontMetrics metrics(QApplication::font());
    // For example, 390 pixels give 390 / 26 = 15, then 16 / 2 = 8, from an average of 7.5.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average of the 52 letters, rounded to the nearest pixel.
    return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

} // namespace ui
