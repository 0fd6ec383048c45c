#include "ui/system/SystemTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <ctime>

namespace ui {

SystemZoneState SystemTimeZone(const LocalDateTime& local)
{
    // Qt reads TZ each time it is asked for the system zone; tzset keeps the
    // C library's idea of local time in step with it for the rest of Qt.
    tzset();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return {};
    QDateTime moment;
    if (local.instant) {
        moment = QDateTime::fromSecsSinceEpoch(*local.instant, zone);
    } else {
        const QDate date(local.year, local.month, local.day);
        if (!date.isValid())
            return {};
        // A reading with an impossible time of day is taken at midnight.
        QTime time(local.hour, local.minute, local.second);
        if (!time.isValid())
            time = QTime(0, 0);
        moment = QDateTime(date, time, zone);
    }
    return SystemZoneState{zone.standardTimeOffset(moment), zone.isDaylightTime(moment), true};
}

std::string SystemTimeZoneName()
{
    tzset();
    return QTimeZone::systemTimeZoneId().toStdString();
}

} // namespace ui
