#include "ui/system/SystemClock.h"

#include <QDateTime>

namespace ui {

LocalDateTime RealClock::Now() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalDateTime{date.year(), date.month(), date.day(), date.dayOfWeek() % 7,
                         time.hour(), time.minute(), time.second(), time.msec() / 10};
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second)
    : moment_{year, month, day, WeekdayOf(year, month, day), hour, minute, second, 0}
{
}

int WeekdayOf(int year, int month, int day)
{
    // Qt counts Monday as 1 and Sunday as 7.
    return QDate(year, month, day).dayOfWeek() % 7;
}

} // namespace ui
