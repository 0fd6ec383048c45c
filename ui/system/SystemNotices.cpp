#include "ui/system/SystemNotices.h"

#include "ui/profile/ProfileFile.h"
#include "ui/profile/RegularFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr const char* kRegionalSettingsFile = "WIN.INI";

// What a zone file (or the link that names it) does when the system changes
// zone or the time-zone data is upgraded: written, replaced by a rename, or
// removed. Its folder is never watched while it is there, so the other
// writes under /etc wake no one.
constexpr std::uint32_t kZoneFileEvents = IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
// While a zone file is missing, its folder tells when it is back.
constexpr std::uint32_t kMissingZoneEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

// The contents of a file as a fingerprint, so that a rewrite that changes
// nothing does not count as a change. Only what the profile reads would read
// is opened: a FIFO would block the open, a device such as /dev/zero never
// ends, and the reads of such a file give defaults whatever it holds.
QByteArray Fingerprint(const QString& path)
{
    // Read as the settings themselves are read, so that a file that cannot
    // be a profile (a pipe, a device, a huge file) never blocks the watch.
    const RegularFileRead read = ReadRegularFile(QFile::encodeName(path).toStdString());
    if (!read.refusal.empty())
        return QByteArrayLiteral("<not read>");
    if (!read.bytes)
        return QByteArrayLiteral("<none>");
    return QCryptographicHash::hash(QByteArray::fromStdString(*read.bytes), QCryptographicHash::Sha1);
}

} // namespace

struct SystemNotices::Watchers : QObject {
    Callbacks callbacks;
    int clockFd = -1;
    std::unique_ptr<QSocketNotifier> clockNotifier;
    QFileSystemWatcher files;
    QString settingsFile;
    QByteArray settingsPrint;
    QStringList zoneFiles;
    QByteArray zonePrint;
    int zoneFd = -1;
    std::unique_ptr<QSocketNotifier> zoneNotifier;
    std::vector<int> zoneWatches; // the inotify watches held now
    int zoneWakeups = 0;

    // A timer far in the future that the kernel cancels whenever the wall
    // clock is set; each cancellation is one time change.
    void ArmClock()
    {
        itimerspec expiry{};
        expiry.it_value.tv_sec = std::time(nullptr) + 10LL * 365 * 24 * 3600;
        timerfd_settime(clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr);
    }

    void ClockWoke()
    {
        std::uint64_t expirations = 0;
        const ssize_t got = read(clockFd, &expirations, sizeof expirations);
        const bool cancelled = got < 0 && errno == ECANCELED;
        ArmClock();
        if (cancelled && callbacks.timeChanged)
            callbacks.timeChanged();
    }

    QByteArray ZonePrint() const
    {
        QByteArray print;
        for (const QString& file : zoneFiles)
            print += QFileInfo(file).symLinkTarget().toUtf8() + Fingerprint(file);
        return print;
    }

    // Editors and atomic writers replace files, which drops them from the
    // watch list: watch the settings folder (the program's own) too and put
    // the file back each time.
    void Rewatch()
    {
        QStringList wanted{QFileInfo(settingsFile).absolutePath()};
        if (QFileInfo::exists(settingsFile))
            wanted << settingsFile;
        for (const QString& path : wanted)
            if (QFileInfo::exists(path) && !files.files().contains(path) && !files.directories().contains(path))
                files.addPath(path);
    }

    // Watches each zone file itself and, when it is a symbolic link, the
    // link apart from the file it names: the system changes zone by renaming
    // a new link over the old one, which the file named does not see, and a
    // link is watched only without following it. A rename or a removal ends
    // the kernel's watch on what was there, so this runs again after every
    // wake-up; watching what is already watched changes nothing.
    void WatchZoneFiles()
    {
        if (zoneFd < 0)
            return;
        std::vector<int> held;
        const auto add = [&](const QString& path, std::uint32_t events) {
            const int watch = inotify_add_watch(zoneFd, QFile::encodeName(path).constData(), events);
            if (watch >= 0 && std::find(held.begin(), held.end(), watch) == held.end())
                held.push_back(watch);
        };
        for (const QString& file : zoneFiles) {
            struct stat status {};
            if (lstat(QFile::encodeName(file).constData(), &status) != 0) {
                add(QFileInfo(file).absolutePath(), kMissingZoneEvents);
                continue;
            }
            add(file, kZoneFileEvents | IN_DONT_FOLLOW);
            if (S_ISLNK(status.st_mode))
                add(file, kZoneFileEvents);
        }
        // Those given up send IN_IGNORED, which ZoneWoke passes over.
        for (const int watch : zoneWatches)
            if (std::find(held.begin(), held.end(), watch) == held.end())
                inotify_rm_watch(zoneFd, watch);
        zoneWatches = std::move(held);
    }

    void ZoneWoke()
    {
        alignas(inotify_event) char buffer[4096];
        bool ours = false;
        for (;;) {
            const ssize_t got = read(zoneFd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                // The end of a watch is no news: either it was given up
                // here, or it follows the removal or rename just told.
                if (!(event->mask & IN_IGNORED))
                    ours = true;
            }
        }
        if (!ours)
            return;
        ++zoneWakeups;
        WatchZoneFiles();
        ZoneMayHaveChanged();
    }

    void SomethingChanged()
    {
        Rewatch();
        const QByteArray settings = Fingerprint(settingsFile);
        if (settings != settingsPrint) {
            settingsPrint = settings;
            if (callbacks.settingsChanged)
                callbacks.settingsChanged();
        }
    }

    void ZoneMayHaveChanged()
    {
        const QByteArray zone = ZonePrint();
        if (zone != zonePrint) {
            zonePrint = zone;
            tzset(); // the C library caches the zone it read at start
            if (callbacks.timeChanged)
                callbacks.timeChanged();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance() &&
            callbacks.settingsChanged)
            callbacks.settingsChanged();
        return false;
    }
};

SystemNotices::SystemNotices(Callbacks callbacks, std::vector<std::string> zoneFiles)
    : watchers_(std::make_unique<Watchers>())
{
    Watchers& w = *watchers_;
    w.callbacks = std::move(callbacks);

    w.clockFd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (w.clockFd >= 0) {
        w.ArmClock();
        w.clockNotifier = std::make_unique<QSocketNotifier>(w.clockFd, QSocketNotifier::Read);
        QObject::connect(w.clockNotifier.get(), &QSocketNotifier::activated, &w, [&w] { w.ClockWoke(); });
    }

    QDir().mkpath(QString::fromStdString(SettingsDirectory()));
    w.settingsFile = QString::fromStdString(ProfilePath(kRegionalSettingsFile));
    w.settingsPrint = Fingerprint(w.settingsFile);
    for (const std::string& file : zoneFiles)
        w.zoneFiles << QString::fromStdString(file);
    w.zoneFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (w.zoneFd >= 0) {
        w.WatchZoneFiles();
        w.zoneNotifier = std::make_unique<QSocketNotifier>(w.zoneFd, QSocketNotifier::Read);
        QObject::connect(w.zoneNotifier.get(), &QSocketNotifier::activated, &w, [&w] { w.ZoneWoke(); });
    }
    // Read after the watches are set, so a change in between is not lost.
    w.zonePrint = w.ZonePrint();
    w.Rewatch();
    QObject::connect(&w.files, &QFileSystemWatcher::fileChanged, &w, [&w] { w.SomethingChanged(); });
    QObject::connect(&w.files, &QFileSystemWatcher::directoryChanged, &w, [&w] { w.SomethingChanged(); });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(&w);
}

SystemNotices::~SystemNotices()
{
    watchers_->clockNotifier.reset();
    if (watchers_->clockFd >= 0)
        close(watchers_->clockFd);
    watchers_->zoneNotifier.reset();
    if (watchers_->zoneFd >= 0)
        close(watchers_->zoneFd);
}

bool SystemNotices::WatchesClock() const { return watchers_->clockFd >= 0; }

int SystemNotices::ZoneWakeups() const { return watchers_->zoneWakeups; }

} // namespace ui
