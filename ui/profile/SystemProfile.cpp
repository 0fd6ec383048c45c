#include "ui/profile/SystemProfile.h"

#include "ui/profile/ProfileFile.h"
#include "ui/resource/Text.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

constexpr const char* kProfileFile = "WIN.INI";
constexpr const char* kIntlSection = "intl";

// A default that no real value starts with, so that getting it back means
// that the file does not hold the key.
constexpr const char* kMissing = "\x01";

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> FileValue(const std::string& section, const std::string& key, int bufferSize)
{
    const std::string sentinel = GetPrivateProfileString(section, key, kMissing, 2, kProfileFile);
    if (sentinel == kMissing)
        return std::nullopt;
    return GetPrivateProfileString(section, key, {}, bufferSize, kProfileFile);
}

// A Qt date or time format without its quoted literals.
QString WithoutQuotes(const QString& format)
{
    QString plain;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted)
            plain += c;
    }
    return plain;
}

// The characters between the hour and the minutes of a time format.
std::optional<std::string> TimeSeparator(const QString& format)
{
    const QString plain = WithoutQuotes(format);
    qsizetype position = 0;
    while (position < plain.size() && plain[position] != u'h' && plain[position] != u'H')
        ++position;
    while (position < plain.size() && (plain[position] == u'h' || plain[position] == u'H'))
        ++position;
    const qsizetype minutes = plain.indexOf(u'm', position);
    if (minutes <= position)
        return std::nullopt;
    const QString separator = plain.mid(position, minutes - position).trimmed();
    if (separator.isEmpty())
        return std::nullopt;
    return separator.toStdString();
}

// The hour of a time format is written with two digits.
bool HourHasLeadingZero(const QString& format)
{
    const QString plain = WithoutQuotes(format);
    return plain.contains(QStringLiteral("hh")) || plain.contains(QStringLiteral("HH"));
}

bool IsDateField(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

// The first separator of a date format: the first character after the
// first field that belongs to no field.
std::optional<std::string> DateSeparator(const QString& format)
{
    const QString plain = WithoutQuotes(format);
    qsizetype position = 0;
    while (position < plain.size() && !IsDateField(plain[position]))
        ++position;
    while (position < plain.size() && IsDateField(plain[position]))
        ++position;
    if (position >= plain.size())
        return std::nullopt;
    return QString(plain[position]).toStdString();
}

// The day, month and year fields of a date format in their order, joined by
// its first separator: the notation the short-date formatter reads.
std::optional<std::string> ShortDatePattern(const QString& format)
{
    const std::optional<std::string> separator = DateSeparator(format);
    if (!separator)
        return std::nullopt;
    const QString plain = WithoutQuotes(format);
    std::string pattern;
    int fields = 0;
    for (qsizetype position = 0; position < plain.size() && fields < 3;) {
        if (!IsDateField(plain[position])) {
            ++position;
            continue;
        }
        const QChar letter = plain[position];
        qsizetype end = position;
        while (end < plain.size() && plain[end] == letter)
            ++end;
        // Four or more d are the weekday's name, which the pattern cannot show.
        if (!(letter == u'd' && end - position > 2)) {
            if (fields > 0)
                pattern += *separator;
            pattern += plain.mid(position, end - position).toStdString();
            ++fields;
        }
        position = end;
    }
    if (fields == 0)
        return std::nullopt;
    return pattern;
}

} // namespace

std::optional<std::string> LocaleIntlValue(const std::string& key, const std::string& localeName)
{
    const QLocale locale = localeName.empty() ? QLocale::system() : QLocale(QString::fromStdString(localeName));
    // A system without a chosen locale ("C" or POSIX) has no regional
    // preferences to offer: the program's own defaults apply.
    if (locale.language() == QLocale::C)
        return std::nullopt;
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);

    if (SameName(key, "iTime")) {
        const bool twelveHour = WithoutQuotes(timeFormat).contains(u'a', Qt::CaseInsensitive);
        return std::string(twelveHour ? "0" : "1");
    }
    if (SameName(key, "sTime"))
        return TimeSeparator(timeFormat);
    if (SameName(key, "s1159"))
        return locale.amText().toStdString();
    if (SameName(key, "s2359"))
        return locale.pmText().toStdString();
    if (SameName(key, "iTLZero"))
        return std::string(HourHasLeadingZero(timeFormat) ? "1" : "0");
    if (SameName(key, "sDate"))
        return DateSeparator(dateFormat);
    if (SameName(key, "sShortDate"))
        return ShortDatePattern(dateFormat);
    return std::nullopt;
}

int GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    if (FileValue(section, key, 2))
        return GetPrivateProfileInt(section, key, defaultValue, kProfileFile);
    if (SameName(section, kIntlSection)) {
        if (const std::optional<std::string> value = LocaleIntlValue(key))
            return std::atoi(value->c_str());
    }
    return defaultValue;
}

std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, int bufferSize)
{
    if (std::optional<std::string> value = FileValue(section, key, bufferSize))
        return *value;
    if (SameName(section, kIntlSection)) {
        if (const std::optional<std::string> value = LocaleIntlValue(key))
            return FitToBuffer(*value, bufferSize);
    }
    return FitToBuffer(defaultValue, bufferSize);
}

} // namespace ui
