// The plane grids, one row each: what a grid is (its ellipsoid, scale,
// zones, false easting and northing, datum), how a zone is chosen for a
// point, and which coordinates it refuses. A new grid is a row here and its
// tests; the batch options, their messages and the manual's lists read it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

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
// apart (0 where they do not). A grid of one zone needs no rule.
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
  GaussConstants constants;  // of Gauss's method, from the ellipsoid and scale
  double falseNorthing;
  Datum datum;
  std::span<const GridZone> zones;
  ZoneRule zoneRule;
  GridRanges refused;
};

// The pole's northing on a grid of Gauss's method with the stored constants
// of the 1924 ellipsoid: the meridian quadrant times the scale. Those of
// today's grids, 90 times their metres per degree, are given to the
// millimetre below, rounded toward the equator.
inline constexpr double kGaussPoleNorthing = 90 * metresPerDegree;

// Some 9 degrees of longitude at the equator: well beyond either Italian zone.
inline constexpr double kItalianEastingOffset = 1000000;

// UTM's false easting is the one gauss_constants.h holds for the screens.
inline constexpr GridZone kUtmZones[] = {{1, "1", 9, falseEasting, 23032},
                                         {2, "2", 15, falseEasting, 23033}};
inline constexpr GridZone kBoagaZones[] = {{1, "1", 9, 1500000, 3003},
                                           {2, "2", 15, 2520000, 3004}};
inline constexpr GridZone kUtmRdn2008Zones[] = {{1, "1", 9, falseEasting, 6707},
                                                {2, "2", 15, falseEasting, 6708}};
inline constexpr GridZone kUtmWgs84Zones[] = {{1, "1", 9, falseEasting, 32632},
                                              {2, "2", 15, falseEasting, 32633}};
// RDN2008's Italy zone: one transverse Mercator for all of Italy; -z names
// no zone of it.
inline constexpr GridZone kItaliaZone[] = {{0, "", 12, 7000000, 6875}};

// The scale of the central meridian that the stored constants of Gauss's
// method multiply in.
inline constexpr double kGaussScale = 0.9996;
// That of the Italy zone, which spans some 13 degrees of longitude.
inline constexpr double kItaliaScale = 0.9985;

inline constexpr GaussConstants kGrs80Utm = gaussConstants(kGrs80Radius, kGrs80Flattening, kGaussScale);
inline constexpr GaussConstants kWgs84Utm = gaussConstants(kGrs80Radius, kWgs84Flattening, kGaussScale);
inline constexpr GaussConstants kGrs80Italia =
    gaussConstants(kGrs80Radius, kGrs80Flattening, kItaliaScale);

// The grids by Gauss's method: the two of the international ellipsoid of 1924
// with the constants gauss_constants.h stores for it, then today's, with
// their constants computed from their ellipsoids.
inline constexpr Grid kGrids[] = {
    {"utm", "UTM", "international 1924", kInternationalRadius, kInternationalFlattening,
     kGaussScale, kHayfordGauss, 0, Datum::ed50, kUtmZones, {12, 0},
     {kItalianEastingOffset, kGaussPoleNorthing}},
    {"boaga", "Gauss-Boaga", "international 1924", kInternationalRadius,
     kInternationalFlattening, kGaussScale, kHayfordGauss, 0, Datum::roma40, kBoagaZones,
     {12, 2000000}, {kItalianEastingOffset, kGaussPoleNorthing}},
    {"utm-rdn2008", "UTM RDN2008", "GRS80", kGrs80Radius, kGrs80Flattening, kGaussScale,
     kGrs80Utm, 0, Datum::rdn2008, kUtmRdn2008Zones, {12, 0},
     {kItalianEastingOffset, 9997964.942}},
    {"utm-wgs84", "UTM WGS84", "WGS84", kGrs80Radius, kWgs84Flattening, kGaussScale, kWgs84Utm,
     0, Datum::wgs84, kUtmWgs84Zones, {12, 0}, {kItalianEastingOffset, 9997964.943}},
    {"italia", "Italy zone", "GRS80", kGrs80Radius, kGrs80Flattening, kItaliaScale,
     kGrs80Italia, 0, Datum::rdn2008, kItaliaZone, {0, 0},
     {kItalianEastingOffset, 9986962.780}},
};
// Another name --grid takes for a grid of the table.
struct GridAlias {
  const char* name;
  const Grid* grid;
};
inline constexpr GridAlias kGridAliases[] = {{"utm-ed50", &kGrids[0]}};

// A code of the EPSG registry that names a zone of a grid: the zone's own
// (GridZone::epsg) and the others of the same zone, whatever their order of
// the axes (the fields stay easting then northing); ETRS89's UTM zones are
// taken as RDN2008's.
struct EpsgZone {
  int code;
  const Grid* grid;
  const GridZone* zone;
};
inline constexpr EpsgZone kEpsgZones[] = {
    {3003, &kGrids[1], &kBoagaZones[0]},      {3004, &kGrids[1], &kBoagaZones[1]},
    {23032, &kGrids[0], &kUtmZones[0]},       {23033, &kGrids[0], &kUtmZones[1]},
    {6707, &kGrids[2], &kUtmRdn2008Zones[0]}, {6708, &kGrids[2], &kUtmRdn2008Zones[1]},
    {7791, &kGrids[2], &kUtmRdn2008Zones[0]}, {7792, &kGrids[2], &kUtmRdn2008Zones[1]},
    {25832, &kGrids[2], &kUtmRdn2008Zones[0]}, {25833, &kGrids[2], &kUtmRdn2008Zones[1]},
    {32632, &kGrids[3], &kUtmWgs84Zones[0]},  {32633, &kGrids[3], &kUtmWgs84Zones[1]},
    {6875, &kGrids[4], &kItaliaZone[0]},      {7794, &kGrids[4], &kItaliaZone[0]},
};

// The grid and zone of a code, or nullptr.
const EpsgZone* findEpsg(int code);

inline constexpr auto kGridNames = namesOf(kGrids);

// The grid of the screens: UTM's false easting, 500000 in either zone.
inline constexpr const Grid& kScreenGrid = kGrids[0];

// The zone numbered `number` on `grid`, or nullptr.
const GridZone* findZone(const Grid& grid, int number);

// The zone of a longitude from Greenwich by the grid's rule (a grid of one
// zone, its zone).
const GridZone& zoneOfLongitude(const Grid& grid, double longGw);

// The zone an easting tells by the grid's rule, or nullptr where the
// grid's eastings do not tell their zone (a grid of one zone, its zone).
const GridZone* zoneOfEasting(const Grid& grid, double coordE);

// Whether the grid takes the easting in `zone` and the northing.
bool eastingInRange(const Grid& grid, const GridZone& zone, double coordE);
bool northingInRange(const Grid& grid, double coordN);

// The other grids whose eastings tell their zone: an easting that fits one
// of them is recognisably its own.
std::vector<const Grid*> tellingGrids(const Grid& grid);

// What keeps plane coordinates off `zone` of `grid`, checked in this order:
// an easting off the zone (one that fits a telling grid names it), an
// easting of the other zone where the zone was named, a northing beyond the
// pole.
struct PlaneFault {
  enum Kind { none, eastingTooFar, eastingOfGrid, eastingOfOtherZone, northingTooFar };
  Kind kind = none;
  const Grid* other = nullptr;  // eastingOfGrid: the grid whose easting it is
  std::size_t otherPlace = 0;   // and its place among tellingGrids(grid)
  const GridZone* told = nullptr;  // eastingOfOtherZone: the zone the easting tells
};
PlaneFault planeFault(const Grid& grid, const GridZone& zone, bool zoneNamed, double coordE,
                      double coordN);

// A value of the grid table as a message writes it: 1500000, 9, 9998287.389.
std::string shownValue(double value);

}  // namespace geodesy
