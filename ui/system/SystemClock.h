#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// The computer's local wall-clock reading, as the system clock gives it.
struct LocalDateTime {
    // Every field may be left out from the end on; a reading is then 00:00:00
    // on Thursday 1 January 1970, without an instant.
    constexpr LocalDateTime(int year = 1970, int month = 1, int day = 1, int weekday = 4, int hour = 0,
                            int minute = 0, int second = 0, int hundredths = 0,
                            std::optional<std::int64_t> instant = std::nullopt)
        : year(year), month(month), day(day), weekday(weekday), hour(hour), minute(minute), second(second),
          hundredths(hundredths), instant(instant)
    {
    }

    int year;
    int month;   // 1..12
    int day;     // 1..31
    int weekday; // 0 = Sunday .. 6 = Saturday
    int hour;
    int minute;
    int second;
    int hundredths;
    // The same reading as the system's instant, in seconds since 1970-01-01
    // 00:00 universal time. A reading made up from a wall-clock time alone
    // (a fixed moment of a test or of the render tool) has none; the
    // system's zone then tells which instant it is.
    std::optional<std::int64_t> instant;
};

// Everything that needs the time asks one of these, so that tests and the
// render tool can put a fixed moment in place of the real clock.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual LocalDateTime Now() const = 0;
};

// The real local clock of the computer.
class RealClock final : public SystemClock {
public:
    LocalDateTime Now() const override;
};

// A clock that always reads the moment it was given (weekday computed from the date).
class FixedClock final : public SystemClock {
public:
    FixedClock(int year, int month, int day, int hour, int minute, int second);
    explicit FixedClock(const LocalDateTime& moment) : moment_(moment) {}
    void Set(const LocalDateTime& moment) { moment_ = moment; }
    LocalDateTime Now() const override { return moment_; }

private:
    LocalDateTime moment_;
};

// The reading of the system's own clock at an instant: the wall-clock time
// in the process's zone (TZ, read afresh) with the instant itself.
LocalDateTime LocalReadingAt(std::int64_t instant);

// The instant of a reading: its own when it has one, otherwise the instant
// the system's zone gives its wall-clock time (in a repeated hour the
// earlier of the two; a time that a change skips counts as the one before
// it). Nothing for a reading that is no real date.
std::optional<std::int64_t> InstantOf(const LocalDateTime& reading);

// Day of the week (0 = Sunday) of a Gregorian date.
int WeekdayOf(int year, int month, int day);

} // namespace ui
