#include "ui/resource/Translation.h"

#include <QCoreApplication>
#include <QString>

namespace ui {

std::string Translate(const char* context, const char* text)
{
    if (!text)
        return {};
    return QCoreApplication::translate(context, text).toStdString();
}

std::string WithArgument(const std::string& text, const std::string& argument)
{
    return QString::fromStdString(text).arg(QString::fromStdString(argument)).toStdString();
}

} // namespace ui
