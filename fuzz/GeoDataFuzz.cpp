// Any geodata resource through the walker, then drawn as land, lakes and
// borders of the base map and as the date line with its labels, on a small
// frame at any moment the clock can read.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSession.h"
#include "map/BaseMap.h"
#include "map/Dateline.h"
#include "map/GeoWalk.h"
#include "map/MapTransform.h"
#include "time/IntlSettings.h"
#include "time/TimeZoneTable.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

#include <cstdint>
#include <memory>
#include <string>

// Turns one input into a whole drawing run. Leading bytes choose the frame, colours, switches,
// clock and regional texts, and what remains becomes a single resource. WalkGeoData visits that
// resource first under bounds checks, then DrawBaseMap and DrawDateline draw the same bytes onto
// one surface. The reads share one cursor, so adding or reordering any of them changes what saved
// inputs mean.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int width = input.Between(1, 160);
    const int height = input.Between(1, 100);
    const double ratio = input.Flag() ? 2.0 : 1.0;
    const std::uint8_t flags = input.Byte();
    const std::uint8_t dayColor = input.Byte();
    static constexpr std::int16_t kColourCounts[] = {2, 16, 256};
    // The remainder picks an entry from any byte: 200 % 3 is 2, giving 256 colours.
    const std::int16_t numColors = kColourCounts[input.Byte() % 3];
    const int seamX = input.Int16();
    // Zones one past each end of the table too: every lookup holds them.
    const int timeZone = input.Between(-1, worldtime::kZoneCount);

    // Clock fields beyond their ranges are allowed: the date line holds them.
    ui::LocalDateTime now;
    now.year = input.Between(1, 9999);
    now.month = input.Between(-2, 14);
    now.day = input.Between(-2, 33);
    now.weekday = input.Between(-2, 8);
    now.hour = input.Between(-2, 25);
    now.minute = input.Between(-2, 61);
    now.second = input.Between(-2, 61);
    const ui::FixedClock clock(now);

    worldtime::IntlSettings intl;
    intl.sDate = input.Text(worldtime::kDateSeparatorCapacity);
    intl.sShortDate = input.Text(worldtime::kShortDatePatternCapacity);

    const auto resource = std::make_shared<const ui::Resource>(input.RestAsText());
    const auto bytes = resource->Lock();
    const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t walked = 0;
    map::WalkGeoData(bytes, [&](std::span<const map::MapPoint> points) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(points.data());
        fuzz::Check(!points.empty(), "a record without points was handed out");
        // Compared as byte addresses, so a record must be a view into the locked resource; ending
        // exactly at its last byte is allowed.
        fuzz::Check(first >= begin && first + points.size_bytes() <= begin + bytes.size(),
                    "a record's points lie outside the resource");
        // Counting headers as well as points lets the total expose records that overlap or repeat,
        // which each pass the bounds check alone.
        walked += points.size_bytes() + map::kGeoRecordHeaderSize;
    });
    fuzz::Check(walked <= bytes.size(), "the walk handed out more than the resource holds");

    ui::DrawingSurface surface(ui::Bitmap::Create(width, height, ratio));
    map::SetMapTransform(surface, map::kWorldView, width, height);

    map::BaseMapInputs base;
    base.Look.DayColor = dayColor;
    base.NumColors = numColors;
    // With flags 5, bits 1 and 4 ask for the grid and for no features; DrawBaseMap then skips the
    // grid.
    base.Look.ShowGrid = (flags & 1) != 0;
    base.Look.ShowBorders = (flags & 2) != 0;
    base.Look.NoFeatures = (flags & 4) != 0;
    base.Geo = {resource, resource, resource, resource};
    map::DrawBaseMap(surface, base);

    map::DatelineInputs dateline;
    dateline.DatelineRes = resource;
    // The date line gets pointers to the local clock and intl, so both must outlive the
    // DrawDateline call.
    dateline.Clock = &clock;
    dateline.TimeZone = timeZone;
    dateline.DayLight = (flags & 8) != 0;
    dateline.Intl = &intl;
    dateline.Look.DatelineDate = (flags & 16) != 0;
    dateline.Colours.NumColors = numColors;
    dateline.Colours.CityBackground = (flags & 32) != 0;
    dateline.Colours.NightMask = dayColor;
    map::DrawDateline(surface, seamX, dateline);
    return 0;
}
