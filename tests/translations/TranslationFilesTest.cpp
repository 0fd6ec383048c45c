// Every translations/orlavex_<language>.ts is complete: it holds every text
// that any of them holds (lupdate puts each of the program's texts in every
// file), each translated and finished, with the arguments ("%1") that its
// English has. The failure names each text that is left, file by file.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One entry of a .ts file. Context and source together identify a text, because the same English
// can occur in two contexts with two translations.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
    bool gone = false; // vanished or obsolete: no longer in the program
};

// Reads the file in one forward pass, collecting a message between its start and end tags. A file
// that cannot be opened gives an empty list, so the test then reports the texts known from the
// other files as missing from it.
std::vector<Message> ReadTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // The context's name comes before its messages and holds for those that follow. The
            // check on inMessage keeps a name element inside a message from replacing it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, false, false};
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                // The attributes have to be read first: readElementText moves the reader on to the
                // end tag, where they are gone.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.unfinished = type == QLatin1String("unfinished");
                message.gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                // Plural translations sit in child elements. Without this flag a child element is
                // an error to the reader, and the error would end the loop early.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.push_back(message);
            inMessage = false;
        }
    }
    return messages;
}

// Collects the arguments as a set, so that order and repetition do not count: "%2 of %1" agrees
// with "%1 of %2", while a dropped "%2" does not.
QSet<QString> Arguments(const QString& text)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(TranslationFiles, EveryTextOfEveryLanguageIsTranslated)
{
    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("orlavex_*.ts")}, QDir::Files, QDir::Name);
    // Without any file both loops below would have nothing to check and the test would pass.
    ASSERT_FALSE(files.isEmpty()) << TRANSLATIONS_DIR;
    std::map<QString, std::vector<Message>> byFile;
    // The union over the files has to be complete before the first file is judged, hence two
    // loops.
    QSet<QString> all;
    // The control character keeps context and source apart, so that "ab" with "c" differs from "a"
    // with "bc". The report of missing texts turns it into readable punctuation.
    const auto key = [](const Message& m) { return m.context + QChar(4) + m.source; };
    for (const QString& file : files) {
        byFile[file] = ReadTs(folder.filePath(file));
        for (const Message& m : byFile[file])
            if (!m.gone)
                all.insert(key(m));
    }
    for (const auto& [file, messages] : byFile) {
        QStringList left;
        QSet<QString> present;
        for (const Message& m : messages) {
            if (m.gone)
                continue;
            present.insert(key(m));
            // A long text by its first line, enough to find it in the file.
            const QString first = m.source.section(QLatin1Char('\n'), 0, 0);
            const QString where = m.context + QStringLiteral(": \"") + first +
                                  (first.size() < m.source.size() ? QStringLiteral("...") : QString()) + QLatin1Char('"');
            // An empty translation counts as unfinished even when the file does not mark it so.
            if (m.unfinished || m.translation.isEmpty())
                left << QStringLiteral("unfinished ") + where;
            else if (Arguments(m.translation) != Arguments(m.source))
                left << QStringLiteral("arguments differ ") + where;
        }
        for (const QString& wanted : all)
            if (!present.contains(wanted))
                left << QStringLiteral("missing ") +
                            QString(wanted).section(QLatin1Char('\n'), 0, 0).replace(QChar(4), QStringLiteral(": \"")) +
                            QLatin1Char('"');
        EXPECT_TRUE(left.isEmpty()) << file.toStdString() << ": " << left.size() << " of " << all.size()
                                    << " texts left:\n  " << left.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
