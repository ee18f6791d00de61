// gaussconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "geodesy/grids.h"

namespace gaussconv {

// The zones as -z names them, those of every grid, and auto.
inline constexpr const char* kZones[] = {geodesy::kGrids[0].zones[0].name,
                                         geodesy::kGrids[0].zones[1].name, "auto"};

inline constexpr batch::Option kOptions[] = {
    {.letter = 'z',
     .kind = batch::Option::choice,
     .argument = "ZONE",
     .choices = kZones,
     .help = language::trLater("the zone: 1 (central meridian 9° E), 2 (15° E) or auto (zone 1\n"
                               "west of 12° E, 2 from 12° E; with -r --grid boaga from\n"
                               "the easting); required, but for --grid italia (one zone,\n"
                               "12° E) and --epsg"),
     .required = false},
    {.letter = 'r', .kind = batch::Option::flag, .help = language::trLater("plane to geographic")},
    {.letter = 'G',
     .kind = batch::Option::word,
     .argument = "GRID",
     .longName = "grid",
     .help = language::trLater("the grid: utm (ED50, false easting 500000; the default; also\n"
                               "utm-ed50), boaga (Gauss-Boaga, Roma40: 1500000 in zone 1,\n"
                               "2520000 in zone 2), utm-rdn2008 (GRS80, 500000), utm-wgs84\n"
                               "(500000) or italia (RDN2008's Italy zone: scale 0.9985,\n"
                               "central meridian 12° E, false easting 7000000)")},
    {.letter = 'P',
     .kind = batch::Option::number,
     .argument = "CODE",
     .longName = "epsg",
     .help = language::trLater("grid and zone by their EPSG code: 3003, 3004 (boaga), 23032,\n"
                               "23033 (utm), 6707, 6708, 7791, 7792, 25832, 25833\n"
                               "(utm-rdn2008), 32632, 32633 (utm-wgs84), 6875, 7794\n"
                               "(italia); the fields stay E then N whatever the code's\n"
                               "order of the axes; not with --grid or -z")},
    {.letter = 'S',
     .kind = batch::Option::word,
     .argument = "FILE",
     .longName = "shift-grid",
     .help = language::trLater("shift lat and long by this horizontal shift grid (NTv2 .gsb,\n"
                               "from Roma40 or ED50 to ETRF2000 or ETRS89, as the regions\n"
                               "publish it) in place of PROJ's own transformation; with\n"
                               "--grid boaga or utm, not with --datum")},
    {.letter = 'x',
     .kind = batch::Option::flag,
     .longName = "exact",
     .help = language::trLater("also the exact transverse Mercator on the grid's ellipsoid and\n"
                               "scale (GeographicLib): after E N its EExact NExact and the\n"
                               "method's differences errE errN, metres; with -r after lat\n"
                               "long latExact longExact and errNorth errEast, metres")},
    {.letter = 'D',
     .kind = batch::Option::word,
     .argument = "DATUM",
     .longName = "datum",
     .help = language::trLater("the datum of lat and long: wgs84, etrf2000, roma40, ed50,\n"
                               "rdn2008 or etrs89; none: the grid's (roma40 for boaga,\n"
                               "ed50 for utm, rdn2008 for utm-rdn2008 and italia, wgs84\n"
                               "for utm-wgs84); another is shifted to the grid's by PROJ's\n"
                               "library, none between wgs84, etrf2000, rdn2008 and etrs89")},
};

}  // namespace gaussconv
