#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "time/Calendar.h"

namespace worldtime::testing {

// Puts the process into a zone (TZ, then tzset) for the life of the object,
// and the zone it had back afterwards.
class ProcessZone {
public:
    explicit ProcessZone(const std::string& zone)
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        Use(zone);
    }
    ~ProcessZone()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ProcessZone(const ProcessZone&) = delete;
    ProcessZone& operator=(const ProcessZone&) = delete;

    static void Use(const std::string& zone)
    {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// Seconds since 1970 of a universal date and time.
inline std::int64_t Utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return DaysSinceEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace worldtime::testing
