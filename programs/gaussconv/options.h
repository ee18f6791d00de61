// gaussconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "geodesy/grids.h"

namespace gaussconv {

// The zones as -z names them, those of every grid, and auto.
inline constexpr const char* kZones[] = {geodesy::kGrids[0].zones[0].name,
                                         geodesy::kGrids[0].zones[1].name, "auto"};

inline constexpr console::batch::Option kOptions[] = {
    {.letter = 'z',
     .kind = console::batch::Option::choice,
     .argument = "ZONE",
     .choices = kZones,
     .help = "the zone: 1 (central meridian 9° E), 2 (15° E) or auto (zone 1\n"
             "west of 12° E, 2 from 12° E; with -r --grid boaga from\n"
             "the easting); required"},
    {.letter = 'r', .kind = console::batch::Option::flag, .help = "plane to geographic"},
    {.letter = 'G',
     .kind = console::batch::Option::word,
     .argument = "GRID",
     .longName = "grid",
     .help = "the grid: utm (false easting 500000; the default) or boaga\n"
             "(Gauss-Boaga: 1500000 in zone 1, 2520000 in zone 2)"},
    {.letter = 'D',
     .kind = console::batch::Option::word,
     .argument = "DATUM",
     .longName = "datum",
     .help = "the datum of lat and long: wgs84, etrf2000, roma40 or\n"
             "ed50; none: the grid's (roma40 for boaga, ed50 for utm);\n"
             "another is shifted to the grid's by PROJ's library"},
};

}  // namespace gaussconv
