#include "ui/profile/ProfileFile.h"
#include "ui/system/SystemNotices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>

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

// A folder laid out like /etc and /usr/share/zoneinfo, with localtime a
// link to one zone. The steps run in order on one watcher, so each change of
// the link also shows that the watch was set again after the one before.
TEST(SystemNotices, OnlyTheZoneLinkAndTheFileItNamesWakeTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("etc"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("zoneinfo"));
    const QString link = dir.filePath("etc/localtime");
    const auto path = [&](const char* name) { return dir.filePath(name); };
    WriteFile(path("zoneinfo/Berlin"), "zone Berlin");
    WriteFile(path("zoneinfo/Tokyo"), "zone Tokyo");
    ASSERT_TRUE(QFile::link(path("zoneinfo/Berlin"), link));
    int times = 0;
    ui::SystemNotices notices({[&] { ++times; }, [] {}}, {link.toStdString()});

    // Points the link at another zone the way the system does: a new link
    // renamed over the old one.
    const auto relink = [&](const char* zone) {
        QFile::remove(link + ".new");
        ASSERT_TRUE(QFile::link(path(zone), link + ".new"));
        ASSERT_EQ(std::rename(QFile::encodeName(link + ".new").constData(), QFile::encodeName(link).constData()), 0);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool notice;
    };
    const Step steps[] = {
        {"another file of the folder written", [&] { WriteFile(path("etc/hostname"), "orla"); }, false},
        {"the link renamed over by one to Tokyo", [&] { relink("zoneinfo/Tokyo"); }, true},
        {"another file of the folder written again", [&] { WriteFile(path("etc/hostname"), "vex"); }, false},
        {"the link renamed over by one back to Berlin", [&] { relink("zoneinfo/Berlin"); }, true},
        {"the zone no longer named rewritten", [&] { WriteFile(path("zoneinfo/Tokyo"), "zone Tokyo 2"); }, false},
        {"the zone named rewritten in place", [&] { WriteFile(path("zoneinfo/Berlin"), "zone Berlin 2"); }, true},
        {"the zone named replaced by a new file",
         [&] {
             WriteFile(path("zoneinfo/Berlin.new"), "zone Berlin 3");
             ASSERT_EQ(std::rename(QFile::encodeName(path("zoneinfo/Berlin.new")).constData(),
                                   QFile::encodeName(path("zoneinfo/Berlin")).constData()),
                       0);
         },
         true},
        {"the replaced zone rewritten", [&] { WriteFile(path("zoneinfo/Berlin"), "zone Berlin 4"); }, true},
    };
    // A test that sets the wall clock may run beside this one, and a clock
    // set anywhere is a time change to every watcher: the zone's own
    // wake-ups tell what this watcher saw of the files.
    for (const Step& step : steps) {
        const int timesBefore = times;
        const int wakeupsBefore = notices.ZoneWakeups();
        step.act();
        if (step.notice) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return times > timesBefore; }, 5000)) << step.what;
            EXPECT_GT(notices.ZoneWakeups(), wakeupsBefore) << step.what;
            // A rename tells of itself in more than one event; let them all
            // arrive (the wake-ups stay still for a while) before the next
            // step counts the wake-ups.
            for (int stillFor = 0, last = notices.ZoneWakeups(), waited = 0; stillFor < 300 && waited < 5000;
                 waited += 50) {
                QTest::qWait(50);
                stillFor = notices.ZoneWakeups() == last ? stillFor + 50 : 0;
                last = notices.ZoneWakeups();
            }
        } else {
            QTest::qWait(300);
            EXPECT_EQ(notices.ZoneWakeups(), wakeupsBefore) << step.what;
        }
    }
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
