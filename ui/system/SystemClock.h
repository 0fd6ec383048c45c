#pragma once

namespace ui {

// The computer's local wall-clock reading, as the system clock gives it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 4; // 0 = Sunday .. 6 = Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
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

// Day of the week (0 = Sunday) of a Gregorian date.
int WeekdayOf(int year, int month, int day);

} // namespace ui
