// The numeric values of one conversion, all 0 at start and after a restart,
// and the conversions that fill them for the results screen.
#pragma once

#include "geodesy/gauss_grid.h"
#include "geodesy/grids.h"
#include "geodesy/time_zone.h"

namespace gaussconv {

struct Values : geodesy::GaussPoint {
  double fuso = 0;  // zone number as typed
  geodesy::TimeZoneLongitude timeZone;
};

// The screens' grid: the false easting of either zone.
inline constexpr double kScreenEasting = geodesy::kScreenGrid.zones[0].falseEasting;

// From `coordE`, `coordN` and `longMC`: `lat`, `longRel`, `longGw` and, when
// `timeZone`, the time zone (only the results screen shows it). `east` is
// the false easting of the grid's zone.
inline void convertInverse(Values& v, bool timeZone = true, double east = kScreenEasting) {
  geodesy::planeToGeographic(v, east);
  if (timeZone) v.timeZone = geodesy::timeZoneLongitude(v.longGw);
}

// From `lat`, `longGw` and `longMC`: `longRel`, `coordE`, `coordN` and, when
// `timeZone`, the time zone.
inline void convertDirect(Values& v, bool timeZone = true, double east = kScreenEasting) {
  geodesy::geographicToPlane(v, east);
  if (timeZone) v.timeZone = geodesy::timeZoneLongitude(v.longGw);
}

}  // namespace gaussconv
