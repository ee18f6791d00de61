// The geodetic datums the programs know, one row each: how an option names
// it, its geographic coordinates in PROJ's database (EPSG), and how a
// message shows it. A new datum is a row here.
#pragma once

#include "geodesy/row_names.h"

namespace geodesy {

enum class Datum { wgs84, etrf2000, roma40, ed50, rdn2008, etrs89 };

struct DatumName {
  Datum datum;
  const char* name;   // as an option names it
  const char* crs;    // its geographic coordinates in PROJ's database
  const char* shown;  // in messages
  const char* about;  // in the manual, beside the EPSG code; may be empty
  // The datum it is one with for a shift: between WGS84, ETRF2000, RDN2008
  // (ETRF2000's Italian realization) and ETRS89 nothing is shifted, as in
  // PROJ's database, where their transformations are null at the metre.
  Datum sameAs;
};
inline constexpr DatumName kDatums[] = {
    {Datum::wgs84, "wgs84", "EPSG:4326", "WGS84", "GPS", Datum::wgs84},
    {Datum::etrf2000, "etrf2000", "EPSG:9067", "ETRF2000", "", Datum::wgs84},
    {Datum::roma40, "roma40", "EPSG:4265", "Roma40", "Monte Mario", Datum::roma40},
    {Datum::ed50, "ed50", "EPSG:4230", "ED50", "", Datum::ed50},
    {Datum::rdn2008, "rdn2008", "EPSG:6706", "RDN2008", "Italy's official system, ETRF2000",
     Datum::wgs84},
    {Datum::etrs89, "etrs89", "EPSG:4258", "ETRS89", "", Datum::wgs84},
};

// The row of a datum.
const DatumName& datumName(Datum datum);

// Whether a point is shifted between the two datums.
bool shiftedBetween(Datum from, Datum to);

// Their option names, in the rows' order.
inline constexpr auto kDatumNames = namesOf(kDatums);

}  // namespace geodesy
