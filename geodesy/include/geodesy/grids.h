// The plane grids, one row each: what a grid is (its ellipsoid, scale,
// zones, false easting and northing, datum), how a zone is chosen for a
// point, and which coordinates it refuses. A new grid is a row here and its
// tests; the batch options, their messages and the manual's lists read it.
#pragma once

#include <span>

#include "geodesy/datums.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss_constants.h"
#include "geodesy/row_names.h"

namespace geodesy {

// One zone of a grid.
struct GridZone {
  int number;              // as -z names it
  const char* name;        // the same, as the option's word
  double centralMeridian;  // degrees east
  double falseEasting;     // metres
  int epsg;                // the code of this zone's grid in the EPSG registry
};

// How a point's zone is chosen when no zone is given: the first zone west of
// `eastFromLongitude`, the second from it on; on the plane the second from
// the easting `eastFromEasting` on, where the false eastings tell the zones
// apart (0 where they do not).
struct ZoneRule {
  double eastFromLongitude;
  double eastFromEasting;
};

// The plane coordinates a grid refuses: an easting farther than
// `eastingOffset` from its zone's false easting, and a northing beyond the
// pole's, `northing` from the false northing either way.
struct GridRanges {
  double eastingOffset;
  double northing;
};

struct Grid {
  const char* name;       // as --grid names it
  const char* shown;      // in messages and the manual
  const char* ellipsoid;  // the ellipsoid its constants come from
  double a;               // its equatorial radius, metres
  double flattening;
  double scale;  // on the central meridian
  double falseNorthing;
  Datum datum;
  std::span<const GridZone> zones;
  ZoneRule zoneRule;
  GridRanges refused;
};

// The pole's northing on a grid of Gauss's method with the stored constants
// of the 1924 ellipsoid: the meridian quadrant times the scale.
inline constexpr double kGaussPoleNorthing = 90 * metresPerDegree;

// Some 9 degrees of longitude at the equator: well beyond either Italian zone.
inline constexpr double kItalianEastingOffset = 1000000;

// UTM's false easting is the one gauss_constants.h holds for the screens.
inline constexpr GridZone kUtmZones[] = {{1, "1", 9, falseEasting, 23032},
                                         {2, "2", 15, falseEasting, 23033}};
inline constexpr GridZone kBoagaZones[] = {{1, "1", 9, 1500000, 3003},
                                           {2, "2", 15, 2520000, 3004}};

// The scale of the central meridian that the stored constants of Gauss's
// method multiply in.
inline constexpr double kGaussScale = 0.9996;

// Both grids by Gauss's method on the international ellipsoid of 1924 with
// the constants gauss_constants.h stores for it.
inline constexpr Grid kGrids[] = {
    {"utm", "UTM", "international 1924", kInternationalRadius, kInternationalFlattening,
     kGaussScale, 0, Datum::ed50, kUtmZones, {12, 0},
     {kItalianEastingOffset, kGaussPoleNorthing}},
    {"boaga", "Gauss-Boaga", "international 1924", kInternationalRadius,
     kInternationalFlattening, kGaussScale, 0, Datum::roma40, kBoagaZones, {12, 2000000},
     {kItalianEastingOffset, kGaussPoleNorthing}},
};
inline constexpr auto kGridNames = namesOf(kGrids);

// The grid of the screens: UTM's false easting, 500000 in either zone.
inline constexpr const Grid& kScreenGrid = kGrids[0];

// The zone numbered `number` on `grid`, or nullptr.
const GridZone* findZone(const Grid& grid, int number);

// The zone of a longitude from Greenwich by the grid's rule.
const GridZone& zoneOfLongitude(const Grid& grid, double longGw);

// The zone an easting tells by the grid's rule, or nullptr where the
// grid's eastings do not tell their zone.
const GridZone* zoneOfEasting(const Grid& grid, double coordE);

// Whether the grid takes the easting in `zone` and the northing.
bool eastingInRange(const Grid& grid, const GridZone& zone, double coordE);
bool northingInRange(const Grid& grid, double coordN);

}  // namespace geodesy
