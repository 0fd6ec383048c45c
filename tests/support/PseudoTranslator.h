#pragma once

// A pseudo-translation of every text of the program and of Qt: each letter
// carries an accent, and each line grows by at least 40 % with characters of
// a non-Latin script (two Han characters are as wide as four Latin ones),
// inside brackets that show where a text was cut: "OK" becomes "[ÓĶ 時計]".
// A text without letters stays as it is, as a translator leaves it. A text
// of the string table that the program keeps in a buffer of a given room
// (its translators' comment says "At most N characters", for its group of
// entries) grows only within that room, as a translation must.
// Mnemonic marks, "%1" arguments and what follows a tab (a menu item's
// shortcut) are kept as they are, so the program works as before.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace testsupport {

inline QChar Accented(QChar c)
{
    static const QString lower = QStringLiteral("áƀçďéƒĝĥíĵķĺḿñóṕʠŕšţúṽŵẋýž");
    static const QString upper = QStringLiteral("ÁƁÇĎÉƑĜĤÍĴĶĹḾÑÓṔǪŔŠŢÚṼŴẊÝŽ");
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return lower[c.unicode() - 'a'];
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return upper[c.unicode() - 'A'];
    return c;
}

inline QString PseudoLine(const QString& line, int room = -1)
{
    // A text without a letter ("1...", ",") reads the same in every language.
    if (std::none_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }))
        return line;
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // An argument stays whole.
        if (c == QLatin1Char('%') && i + 1 < line.size() && line[i + 1].isDigit()) {
            out += c;
            out += line[++i];
            continue;
        }
        out += Accented(c);
    }
    static const QString filler = QStringLiteral("時計·ĦŴ");
    int grow = std::max(2, static_cast<int>(std::ceil(line.size() * 0.4)));
    if (room >= 0)
        grow = std::min(grow, static_cast<int>(room - out.size() - 3));
    if (grow <= 0)
        return room >= 0 && out.size() + 2 > room ? out : QLatin1Char('[') + out + QLatin1Char(']');
    QString padding;
    for (int i = 0; i < grow; ++i)
        padding += filler[i % filler.size()];
    return QLatin1Char('[') + out + QLatin1Char(' ') + padding + QLatin1Char(']');
}

inline QString Pseudo(const QString& source, int room = -1)
{
    // A menu item's shortcut after its tab is the key's name, not a text.
    const qsizetype tab = source.indexOf(QLatin1Char('\t'));
    const QString text = tab < 0 ? source : source.left(tab);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = PseudoLine(line, lines.size() == 1 ? room : -1);
    return lines.join(QLatin1Char('\n')) + (tab < 0 ? QString() : source.mid(tab));
}

// The rooms of the string table's texts, from a translation file's
// translators' comments: a comment's room holds for the entries after it
// up to the next comment.
inline QHash<QString, int> StringRooms(const QString& tsFile)
{
    QHash<QString, int> rooms;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return rooms;
    static const QRegularExpression atMost(QStringLiteral("At most (\\d+) characters"));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int room = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() && !(xml.isEndElement() && xml.name() == QLatin1String("message")))
            continue;
        if (xml.isEndElement()) {
            if (context == QLatin1String("Strings") && room >= 0)
                rooms.insert(source, room);
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            room = -1;
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("extracomment")) {
            const QRegularExpressionMatch match = atMost.match(xml.readElementText());
            room = match.hasMatch() ? match.captured(1).toInt() : -1;
        }
    }
    return rooms;
}

class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() = default;
    explicit PseudoTranslator(QHash<QString, int> rooms) : rooms_(std::move(rooms)) {}

    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (!source || !*source)
            return {};
        const QString text = QString::fromUtf8(source);
        const bool table = context && QByteArray(context) == "Strings";
        return Pseudo(text, table ? rooms_.value(text, -1) : -1);
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, int> rooms_;
};

} // namespace testsupport
