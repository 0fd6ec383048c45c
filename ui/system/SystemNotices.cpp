#include "ui/system/SystemNotices.h"

#include "ui/profile/ProfileFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr const char* kRegionalSettingsFile = "WIN.INI";

// The contents of a file as a fingerprint, so that a rewrite that changes
// nothing does not count as a change. Only what the profile reads would read
// is opened: a FIFO would block the open, a device such as /dev/zero never
// ends, and the reads of such a file give defaults whatever it holds.
QByteArray Fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || static_cast<std::uint64_t>(info.size()) > kProfileSizeCap))
        return QByteArrayLiteral("<not read>");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<none>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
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
    // watch list: watch the folders too and put the files back each time.
    void Rewatch()
    {
        QStringList wanted{QFileInfo(settingsFile).absolutePath()};
        if (QFileInfo::exists(settingsFile))
            wanted << settingsFile;
        for (const QString& file : zoneFiles) {
            wanted << QFileInfo(file).absolutePath();
            if (QFileInfo::exists(file))
                wanted << file;
        }
        for (const QString& path : wanted)
            if (QFileInfo::exists(path) && !files.files().contains(path) && !files.directories().contains(path))
                files.addPath(path);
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
}

bool SystemNotices::WatchesClock() const { return watchers_->clockFd >= 0; }

} // namespace ui
