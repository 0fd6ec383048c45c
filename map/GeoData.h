#pragma once

#include "ui/resource/Resource.h"

namespace map {

// Names and types under which the geodata is compiled into the program.
inline constexpr const char* kLandResourceName = "MAP_1";
inline constexpr const char* kLandResourceType = "MAP";
inline constexpr const char* kLakeResourceName = "LAKE_MAP";
inline constexpr const char* kBordersResourceName = "BORDERS";
inline constexpr const char* kDatelineResourceName = "DATELINE";

// The four geodata resources, loaded once by the main window and kept for its
// whole life. A handle is null when its resource is missing; whatever draws
// from it then draws nothing.
struct GeoData {
    ui::ResourceHandle MapRes;      // land, filled polygons
    ui::ResourceHandle LakeRes;     // lakes, filled polygons
    ui::ResourceHandle BordersRes;  // national borders, polylines
    ui::ResourceHandle DatelineRes; // the date line, polylines
    // The same resources, not merely equal bytes.
    friend bool operator==(const GeoData&, const GeoData&) = default;
};

GeoData LoadGeoData();

} // namespace map
