// Countries' names in the user's language from the desktop's translations of
// the ISO names, read straight from their catalogue; the table's English
// name where the catalogue has none or cannot be read.
#include "time/LocalCountryName.h"
#include "ui/resource/MessageCatalog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

bool HaveIsoCodes() { return QFile::exists("/usr/share/locale/fr/LC_MESSAGES/iso_3166-1.mo"); }

TEST(LocalCountryName, CountriesReadInTheLanguageWhereTheCatalogueHasThem)
{
    if (!HaveIsoCodes())
        GTEST_SKIP() << "iso-codes is not installed (scripts/setup.sh installs it)";
    struct Case {
        const char* language;
        const char* city;
        const char* shown;
    };
    const Case cases[] = {
        {"fr", "Tokyo, Japan", "Tokyo, Japon"},
        {"fr", "Moscow, Russia", "Moscow, Russie"},              // ISO's inverted name keeps its first part
        {"fr", "Kinshasa, DR Congo", "Kinshasa, République démocratique du Congo"},
        {"fr", "Seoul, South Korea", "Seoul, Corée du Sud"},      // ISO's common name
        {"fr", "Chicago, Illinois", "Chicago, Illinois"},         // a region, no country
        {"fr", "Fayetteville, North Carolina, USA", "Fayetteville, North Carolina, USA"}, // a short form
        {"fr", "Pristina, Kosovo", "Pristina, Kosovo"},           // no ISO name
        {"fr", "Hong Kong", "Hong Kong"},
        {"de", "Istanbul, Turkey", "Istanbul, Türkei"},
        {"ko", "Tokyo, Japan", "Tokyo, 일본"},
        {"pt_BR", "Berlin, Germany", "Berlin, Alemanha"},         // the language's own catalogue
        {"zh_CN", "Berlin, Germany", "Berlin, 德国"},
        {"xx", "Berlin, Germany", "Berlin, Germany"},             // no catalogue
    };
    for (const Case& c : cases) {
        const ui::MessageCatalog countries = ui::SystemMessageCatalog("iso_3166-1", c.language);
        EXPECT_EQ(worldtime::ShownCityName(c.city, countries), c.shown) << c.language << " " << c.city;
    }
}

TEST(LocalCountryName, ADamagedCatalogueReadsAsNoneWithoutReadingPastItsBytes)
{
    if (!HaveIsoCodes())
        GTEST_SKIP() << "iso-codes is not installed (scripts/setup.sh installs it)";
    QFile source("/usr/share/locale/fr/LC_MESSAGES/iso_3166-1.mo");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    QTemporaryDir folder;
    struct Case {
        const char* what;
        QByteArray bytes;
        bool readable; // the catalogue holds entries at all
    };
    QByteArray farTable = whole;
    farTable[15] = '\x7f'; // the originals' table starts far past the end
    QByteArray farString = whole;
    const int firstEntry = static_cast<unsigned char>(whole[12]) | static_cast<unsigned char>(whole[13]) << 8;
    for (int i = 4; i < 8; ++i)
        farString[firstEntry + i] = '\x7f'; // the first original lies past the end
    const Case cases[] = {
        {"cut inside its header", whole.left(20), false},
        {"cut inside its tables", whole.left(200), false},
        {"not a catalogue", QByteArray(4096, 'x'), false},
        {"a table outside the file", farTable, false},
        // That one entry reads as empty; the others are still found.
        {"a text outside the file", farString, true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath("damaged.mo");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const ui::MessageCatalog catalog(path.toStdString());
        EXPECT_EQ(!catalog.Empty(), c.readable) << c.what;
        EXPECT_EQ(worldtime::LocalCountryName("Japan", catalog), c.readable ? "Japon" : "Japan") << c.what;
    }
    EXPECT_TRUE(ui::MessageCatalog(folder.filePath("missing.mo").toStdString()).Empty());
    EXPECT_EQ(worldtime::LocalCountryName("Japan", ui::MessageCatalog()), "Japan");
}

} // namespace
