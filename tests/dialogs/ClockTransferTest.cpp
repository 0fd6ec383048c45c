// The Clocks dialog shows a slot without a clock in the user's language,
// while the clockSlots (and so the settings file) keep the English "None".
#include "dialogs/ClockTransfer.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

class GermanNone : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "ClockDlg" && QByteArray(source) == "None")
            return QStringLiteral("Keine");
        if (QByteArray(context) == "Strings" && QByteArray(source) == "Default")
            return QStringLiteral("Sommerzeitregel der Stadt");
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(ClockTransfer, ShowsNoneTranslatedAndStoresItInEnglish)
{
    GermanNone translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const dialogs::ClockChoiceTexts texts = dialogs::LoadClockChoiceTexts();
    EXPECT_EQ(texts.None, "None");
    // A choice's name is what its list gives back, so it is cut as the list cuts it.
    EXPECT_EQ(texts.Choices[0], "Sommerzeitreg");

    dialogs::ClockTransferRecord record;
    dialogs::InitClockTransfer(record, texts);
    EXPECT_EQ(record.City[0], "Keine");

    worldtime::ClockSlotArray clockSlots{};
    clockSlots[1].City = "Paris, France";
    dialogs::FillClockTransfer(record, clockSlots, texts);
    EXPECT_EQ(record.City[0], "Keine");
    EXPECT_EQ(record.City[1], "Paris, France");

    record.City[2] = "";
    EXPECT_EQ(dialogs::ApplyClockTransfer(record, clockSlots, texts), 1);
    EXPECT_EQ(clockSlots[0].City, "None");
    EXPECT_EQ(clockSlots[0].Label, "None");
    EXPECT_EQ(clockSlots[1].Label, "Paris");
    EXPECT_EQ(clockSlots[2].City, "None");
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
