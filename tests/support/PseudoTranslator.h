#pragma once

// A pseudo-translation of every text of the program and of Qt: each letter
// carries an accent, and each line grows by at least 40 % with characters of
// a non-Latin script (two Han characters are as wide as four Latin ones),
// inside brackets that show where a text was cut: "OK" becomes "[ÓĶ 時計]".
// A text without letters stays as it is, as a translator leaves it.
// Mnemonic marks, "%1" arguments and what follows a tab (a menu item's
// shortcut) are kept as they are, so the program works as before.
#include <QString>
#include <QTranslator>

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

inline QString PseudoLine(const QString& line)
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
    const int grow = std::max(2, static_cast<int>(std::ceil(line.size() * 0.4)));
    QString padding;
    for (int i = 0; i < grow; ++i)
        padding += filler[i % filler.size()];
    return QLatin1Char('[') + out + QLatin1Char(' ') + padding + QLatin1Char(']');
}

inline QString Pseudo(const QString& source)
{
    // A menu item's shortcut after its tab is the key's name, not a text.
    const qsizetype tab = source.indexOf(QLatin1Char('\t'));
    const QString text = tab < 0 ? source : source.left(tab);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = PseudoLine(line);
    return lines.join(QLatin1Char('\n')) + (tab < 0 ? QString() : source.mid(tab));
}

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return source && *source ? Pseudo(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace testsupport
