#pragma once

#include "map/FramePaint.h"
#include "map/GeoData.h"
#include "time/IntlSettings.h"
#include "ui/draw/Geometry.h"
#include "ui/resource/Resource.h"
#include "ui/system/SystemClock.h"

// The inputs of a frame of this size as the program paints it for a computer
// on Greenwich time: the shipped map data and sun table, the clock and
// regional settings given (which must outlive the inputs), and no wait
// cursor, which a benchmark has no screen for. The caller turns on the
// features it measures.
inline map::FramePaintInputs GreenwichFrameInputs(ui::Size size, const ui::SystemClock& clock,
                                                  const worldtime::IntlSettings& intl)
{
    constexpr int kZoneGreenwich = 19;
    map::FramePaintInputs inputs;
    inputs.ClientSize = size;
    inputs.Geo = map::LoadGeoData();
    inputs.SunRes = ui::LoadResource("SUNDATA_1", ui::RT_RCDATA);
    inputs.Clock = &clock;
    inputs.TimeZone = kZoneGreenwich;
    inputs.Intl = &intl;
    inputs.ShowWaitCursor = nullptr;
    return inputs;
}
