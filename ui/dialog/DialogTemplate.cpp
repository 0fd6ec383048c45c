#include "ui/dialog/DialogTemplate.h"

#include "ui/resource/ResourceName.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <map>

namespace ui {

namespace {

std::map<std::string, const DialogTemplate*>& Registry()
{
    static std::map<std::string, const DialogTemplate*> templates;
    return templates;
}

} // namespace

void InstallDialogTemplates(std::span<const DialogTemplate> templates)
{
    for (const DialogTemplate& entry : templates)
        Registry()[ResourceNameKey(entry.name)] = &entry;
}

const DialogTemplate* FindDialogTemplate(const std::string& name)
{
    const auto found = Registry().find(ResourceNameKey(name));
    return found == Registry().end() ? nullptr : found->second;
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
