#include "ui/system/SystemClock.h"

#include <QDateTime>

#include <ctime>

namespace ui {

LocalDateTime RealClock::Now() const
{
    // One reading gives the wall-clock time and the instant, so the two can
    // never disagree about which second it is.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalDateTime{date.year(),  date.month(),  date.day(),    date.dayOfWeek() % 7,
                         time.hour(),  time.minute(), time.second(), time.msec() / 10,
                         now.toSecsSinceEpoch()};
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second)
    : moment_{year, month, day, WeekdayOf(year, month, day), hour, minute, second, 0, std::nullopt}
{
}

LocalDateTime LocalReadingAt(std::int64_t instant)
{
    tzset();
    const std::time_t seconds = static_cast<std::time_t>(instant);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return LocalDateTime{1970, 1, 1, 4, 0, 0, 0, 0, instant};
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday, local.tm_hour,
                         local.tm_min,         local.tm_sec,     0,             instant};
}

std::optional<std::int64_t> InstantOf(const LocalDateTime& reading)
{
    if (reading.instant)
        return reading.instant;
    const QDate date(reading.year, reading.month, reading.day);
    if (!date.isValid())
        return std::nullopt;
    // A reading with an impossible time of day is taken at midnight.
    QTime time(reading.hour, reading.minute, reading.second);
    if (!time.isValid())
        time = QTime(0, 0);
    tzset();
    return QDateTime(date, time, Qt::LocalTime).toSecsSinceEpoch();
}

int WeekdayOf(int year, int month, int day)
{
    // Qt counts Monday as 1 and Sunday as 7.
    return QDate(year, month, day).dayOfWeek() % 7;
}

} // namespace ui
