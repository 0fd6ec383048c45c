#pragma once

namespace map {

// The x position in map units, in the frame's unturned coordinates, of the
// meridian opposite the sun: the frame column that the turned copy puts at
// the window's left edge. trunc((sunLongitude − 180) × 88.89), with 32000
// (a full turn) added when that lies west of −16000, so that for every sun
// longitude the paint produces (−184.025 … 183.525) it lies in
// −16000 … 15999. Any other finite longitude is brought into that range by
// further whole turns; one that is not a finite number gives −16000, the
// unturned map.
int SeamX(double sunLongitude);

} // namespace map
