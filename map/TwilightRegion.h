#pragma once

namespace map {

// The night's edge as bands of growing darkness: where the sun stands below
// the horizon (level 0), and more than 6°, 12° and 18° below it (levels 1 to
// 3), so that between levels lie civil, nautical and astronomical twilight.
inline constexpr int kTwilightLevels = 4;
inline constexpr double kTwilightStepDegrees = 6.0;

// The part of the globe where the sun stands more than a depression below the
// horizon, parallel by parallel: on each parallel it is one stretch of
// longitude centred on the meridian opposite the sun, so a polar day, a polar
// night, a pole inside the area and an area that is a closed curve all come
// out of the same shape. Pure arithmetic of the sun's place, no allocation.
class DarkParallels {
public:
    // For the sun overhead at (sunLongitude, sunDeclination), degrees. Values
    // that are not finite are taken as 0.
    DarkParallels(double sunLongitude, double sunDeclination, double depression);

    // The meridian opposite the sun, in −180 … 180.
    double Centre() const { return centre_; }
    // Half the stretch, in degrees of longitude, on the parallel whose
    // latitude has the given sine and cosine (so that several depressions
    // share them): 0 where the sun is never that deep, 180 where it always is.
    double HalfWidth(double sinLatitude, double cosLatitude) const;
    double HalfWidthAt(double latitude) const;
    // Whether the sun stands more than the depression below the horizon at a
    // point of the globe.
    bool Contains(double longitude, double latitude) const;

private:
    double centre_ = 0;
    double sinDeclination_ = 0;
    double cosDeclination_ = 1;
    double sinDepression_ = 0;
};

// How far twilight level k (0 … 3) darkens a pixel from its day colour
// towards its night colour (the day colour ANDed with the night mask), in
// 256ths: in even steps, so that the three bands of twilight lie evenly
// between day and night and the deepest level is the night itself.
int TwilightWeight(int level);

// The sun's altitude in degrees at a point of the globe, for the sun
// overhead at (sunLongitude, sunDeclination).
double SunAltitude(double sunLongitude, double sunDeclination, double longitude, double latitude);

} // namespace map
