// The geodetic datums the programs know, one row each: how an option names
// it, its geographic coordinates in PROJ's database (EPSG), and how a
// message shows it. A new datum is a row here.
#pragma once

#include "geodesy/row_names.h"

namespace geodesy {

enum class Datum { wgs84, etrf2000, roma40, ed50 };

struct DatumName {
  Datum datum;
  const char* name;   // as an option names it
  const char* crs;    // its geographic coordinates in PROJ's database
  const char* shown;  // in messages
  const char* about;  // in the manual, beside the EPSG code; may be empty
};
inline constexpr DatumName kDatums[] = {
    {Datum::wgs84, "wgs84", "EPSG:4326", "WGS84", "GPS"},
    {Datum::etrf2000, "etrf2000", "EPSG:9067", "ETRF2000", ""},
    {Datum::roma40, "roma40", "EPSG:4265", "Roma40", "Monte Mario"},
    {Datum::ed50, "ed50", "EPSG:4230", "ED50", ""},
};

// The row of a datum.
const DatumName& datumName(Datum datum);

// Their option names, in the rows' order.
inline constexpr auto kDatumNames = namesOf(kDatums);

}  // namespace geodesy
