/*
 * Fetches the geodata by resource name, the land under its own resource type and the other three
 * as raw data.
 */
#include "map/GeoData.h"

namespace map {

GeoData LoadGeoData()
{
    GeoData data;
    data.MapRes = ui::LoadResource(kLandResourceName, kLandResourceType);
    data.LakeRes = ui::LoadResource(kLakeResourceName, ui::RT_RCDATA);
    data.BordersRes = ui::LoadResource(kBordersResourceName, ui::RT_RCDATA);
    data.DatelineRes = ui::LoadResource(kDatelineResourceName, ui::RT_RCDATA);
    return data;
}

} // namespace map
