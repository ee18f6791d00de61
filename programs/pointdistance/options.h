// pointdistance's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace pointdistance {

inline constexpr console::batch::Option kOptions[] = {
    {.letter = 'R',
     .kind = console::batch::Option::number,
     .argument = "RADIUS",
     .help = "radius of the sphere, metres (0 or none: 6371000)"},
    {.letter = 'a',
     .kind = console::batch::Option::number,
     .argument = "RADIUS",
     .help = "equatorial radius of the ellipsoid, metres (0 or none: 6378388)"},
    {.letter = 's',
     .kind = console::batch::Option::flattening,
     .argument = "FLATTENING",
     .help = "flattening of the ellipsoid (0 or none: 0.003367003367),\n"
             "or its inverse (297 or 1/297)"},
    {.letter = 'x',
     .kind = console::batch::Option::flag,
     .longName = "exact",
     .help = "also the exact geodesic on the ellipsoid (GeographicLib): its\n"
             "length, its azimuths, and the differences from it"},
};

}  // namespace pointdistance
