#pragma once
// Earth-pressure samples, N and mm. EarthBackfill: a wall of three stories
// of 4 m from the ground down against a three-layer backfill 12 m deep over
// weathered rock: 4 m of loose sand (phi' 30, 18 kN/m3, Vs 150 m/s), 4 m of
// silty sand (phi' 32, 19 kN/m3, Vs 250 m/s), 4 m of dense gravel (phi' 36,
// 20 kN/m3, Vs 350 m/s), then weathered rock (phi' 38, 21 kN/m3, Vs 600 m/s)
// to the base at 20 m; the water table at 6 m, a surcharge of 10 kN/m2;
// active Rankine. The seismic part is asked for: S 0.22 g, site class S3, c
// 1.0, the ratio 1/1, the boundary of the two-layer methods at 12 m.
#include <cstdint>

#include "records/load_records.h"

namespace vox::samples {

DGNSOIL_PROP SoilLayer(const char16_t* name, double thickness, double phi, double gamma, double vs);
DGNKR_SOIL_INP EarthBackfill(int32_t seismicMethod);

}  // namespace vox::samples
