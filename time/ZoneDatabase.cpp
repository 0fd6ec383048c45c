#include "time/ZoneDatabase.h"

#include <cctz/time_zone.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <string>

namespace worldtime {

namespace {

using Instant = std::int64_t;
constexpr Instant kForever = std::numeric_limits<Instant>::max();
constexpr Instant kEver = std::numeric_limits<Instant>::min();
constexpr int kSecondsPerHour = 3600;
constexpr Instant kSecondsPerDay = 86400;
// A saving below standard time that lasts longer than this is a winter, so
// the rest of the year is summer time; a shorter one (a fasting month) is a
// pause in standard time.
constexpr Instant kShortestWinter = 60 * kSecondsPerDay;
// The longest a season of summer time lasts.
constexpr Instant kLongestSeason = 300 * kSecondsPerDay;
// A period further from the instant than this says nothing of the zone's
// offsets at the instant (a summer time abolished years ago).
constexpr Instant kNearbyPeriod = 366 * kSecondsPerDay;

cctz::time_point<cctz::seconds> TimePoint(Instant instant)
{
    return std::chrono::time_point_cast<cctz::seconds>(std::chrono::system_clock::from_time_t(0)) +
           cctz::seconds(instant);
}

Instant InstantOf(const cctz::time_point<cctz::seconds>& point)
{
    return (point - TimePoint(0)).count();
}

// One stretch of constant offset: [begin, end), with the database's own
// daylight-saving flag.
struct Period {
    Instant begin = kEver;
    Instant end = kForever;
    int offset = 0;
    bool isDst = false;
    Instant Length() const { return begin == kEver || end == kForever ? kForever : end - begin; }
};

Period PeriodAt(const cctz::time_zone& zone, Instant instant)
{
    const cctz::time_zone::absolute_lookup lookup = zone.lookup(TimePoint(instant));
    Period period;
    period.offset = lookup.offset;
    period.isDst = lookup.is_dst;
    cctz::time_zone::civil_transition transition;
    if (instant < kForever && zone.prev_transition(TimePoint(instant + 1), &transition))
        period.begin = InstantOf(zone.lookup(transition.to).trans);
    if (zone.next_transition(TimePoint(instant), &transition))
        period.end = InstantOf(zone.lookup(transition.to).trans);
    return period;
}

std::optional<Period> Before(const cctz::time_zone& zone, const Period& period)
{
    if (period.begin == kEver)
        return std::nullopt;
    return PeriodAt(zone, period.begin - 1);
}

std::optional<Period> After(const cctz::time_zone& zone, const Period& period)
{
    if (period.end == kForever)
        return std::nullopt;
    return PeriodAt(zone, period.end);
}

// A saving below the offset beside it: winter time or a fasting month.
bool IsNegativeSaving(const Period& period, const Period& beside)
{
    return period.isDst && period.offset < beside.offset;
}

bool IsSummerTime(const cctz::time_zone& zone, const Period& period)
{
    const std::optional<Period> before = Before(zone, period);
    const std::optional<Period> after = After(zone, period);
    if (period.isDst) {
        const std::optional<Period>& beside = before ? before : after;
        return beside && period.offset > beside->offset;
    }
    // Standard time is summer time only as a season between two winters of
    // negative saving; one that runs on for good (a zone that gave up its
    // winter time) is plain standard time again.
    if (period.Length() > kLongestSeason)
        return false;
    for (const std::optional<Period>& beside : {before, after}) {
        if (beside && IsNegativeSaving(*beside, period) && beside->Length() > kShortestWinter)
            return true;
    }
    return false;
}

bool Near(const Period& period, Instant instant)
{
    return period.end > instant - kNearbyPeriod && period.begin < instant + kNearbyPeriod;
}

struct TimedReading {
    ZoneReading reading;
    Instant validFrom = 0; // the reading holds for every instant of [validFrom, validUntil)
    Instant validUntil = 0;
};

TimedReading Read(const cctz::time_zone& zone, Instant instant)
{
    const Period now = PeriodAt(zone, instant);
    TimedReading timed;
    // What lies near an instant shifts slowly: a day either side is safe.
    timed.validFrom = std::max(now.begin, instant - kSecondsPerDay);
    timed.validUntil = std::min(now.end, instant + kSecondsPerDay);
    ZoneReading& reading = timed.reading;
    reading.offsetSeconds = now.offset;
    reading.summerTime = IsSummerTime(zone, now);
    reading.standardOffsetSeconds = now.offset;
    reading.summerOffsetSeconds = now.offset;
    // The other side of the year: the nearest period beside this one of the
    // other kind, the later one first.
    std::optional<int> other;
    for (const std::optional<Period>& beside : {After(zone, now), Before(zone, now)}) {
        if (!other && beside && Near(*beside, instant) && IsSummerTime(zone, *beside) != reading.summerTime)
            other = beside->offset;
    }
    if (reading.summerTime)
        reading.standardOffsetSeconds = other.value_or(now.offset - kSecondsPerHour);
    else
        reading.summerOffsetSeconds = other.value_or(now.offset + kSecondsPerHour);
    return timed;
}

// A zone as loaded, with its last reading: every clock of a zone reads the
// same period tick after tick, so the database is walked again only when
// the instant leaves it.
struct LoadedZone {
    std::optional<cctz::time_zone> zone;
    std::optional<TimedReading> last;
};

} // namespace

std::optional<ZoneReading> ReadZone(std::string_view zoneName, std::int64_t instant)
{
    if (zoneName.empty())
        return std::nullopt;
    // Zones are loaded once each, on first use, and kept for the run; a name
    // the system lacks is remembered as such and reported once.
    static std::mutex mutex;
    static std::map<std::string, LoadedZone, std::less<>> zones;
    const std::lock_guard lock(mutex);
    auto found = zones.find(zoneName);
    if (found == zones.end()) {
        LoadedZone loaded;
        cctz::time_zone zone;
        if (cctz::load_time_zone(std::string(zoneName), &zone))
            loaded.zone = zone;
        else
            std::fprintf(stderr, "orlavex: the system's time-zone database has no zone \"%.*s\"; its clocks keep the "
                                 "city table's rule\n",
                         static_cast<int>(zoneName.size()), zoneName.data());
        found = zones.emplace(std::string(zoneName), std::move(loaded)).first;
    }
    LoadedZone& loaded = found->second;
    if (!loaded.zone)
        return std::nullopt;
    if (!loaded.last || instant < loaded.last->validFrom || instant >= loaded.last->validUntil)
        loaded.last = Read(*loaded.zone, instant);
    return loaded.last->reading;
}

} // namespace worldtime
