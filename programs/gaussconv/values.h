// The numeric values of one conversion, all 0 at start and after a restart.
#pragma once

#include "time_zone.h"

namespace gaussconv {

struct Values {
  double fuso = 0;    // zone number as typed
  double longMC = 0;  // central meridian of the zone, degrees east
  double coordE = 0;
  double coordN = 0;
  double lat = 0;
  double longRel = 0;  // from the central meridian, east positive
  double longGw = 0;   // from Greenwich, east positive
  TimeZoneLongitude timeZone;
};

}  // namespace gaussconv
