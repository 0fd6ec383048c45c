#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemNotices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SystemNotices, RegionalSettingsFileWrittenOrReplaced)
{
    QDir().mkpath(QString::fromStdString(ui::SettingsDirectory()));
    const QString winIni = QString::fromStdString(ui::ProfilePath("WIN.INI"));
    QFile::remove(winIni);
    int settings = 0;
    ui::SystemNotices notices({[] {}, [&] { ++settings; }}, {});

    WriteFile(winIni, "[intl]\niTime=1\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings == 1; }, 5000));

    // Replaced atomically, as the settings writer does: still noticed.
    ASSERT_TRUE(ui::WritePrivateProfileString("intl", "iTime", "0", "WIN.INI"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings == 2; }, 5000));
    QFile::remove(winIni);
}

TEST(SystemNotices, ZoneFileChangeIsATimeChange)
{
    QTemporaryDir dir;
    const QString zone = dir.filePath("localtime");
    WriteFile(zone, "zone one");
    int times = 0;
    ui::SystemNotices notices({[&] { ++times; }, [] {}}, {zone.toStdString()});
    QFile::remove(zone);
    WriteFile(zone, "zone two");
    EXPECT_TRUE(QTest::qWaitFor([&] { return times >= 1; }, 5000));
}

TEST(SystemNotices, SettingTheWallClockIsATimeChange)
{
    int times = 0;
    ui::SystemNotices notices({[&] { ++times; }, [] {}}, {});
    ASSERT_TRUE(notices.WatchesClock());
    // Setting the clock to the time it already shows is harmless, and still counts as setting it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) != 0)
        GTEST_SKIP() << "this process may not set the clock";
    EXPECT_TRUE(QTest::qWaitFor([&] { return times >= 1; }, 5000));
    // The watch is armed again after each change. (Another process may set
    // the clock meanwhile too, so only "more than before" is certain.)
    const int before = times;
    clock_gettime(CLOCK_REALTIME, &now);
    ASSERT_EQ(clock_settime(CLOCK_REALTIME, &now), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return times > before; }, 5000));
}

} // namespace
