// pointdistance's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "ellipsoid_choice/batch.h"

namespace pointdistance {

inline constexpr batch::Option kOptions[] = {
    {.letter = 'R',
     .kind = batch::Option::number,
     .argument = "RADIUS",
     .help = language::trLater("radius of the sphere, metres (0 or none: 6371000)")},
    ellipsoid_choice::kEllipsoidOptions[0],
    {.letter = 'a',
     .kind = batch::Option::number,
     .argument = "RADIUS",
     .help = language::trLater("equatorial radius of the ellipsoid, metres (0 or none: WGS84's,\n"
                               "6378137)")},
    {.letter = 's',
     .kind = batch::Option::flattening,
     .argument = "FLATTENING",
     .help = language::trLater("flattening of the ellipsoid (0 or none: WGS84's,\n"
                               "0.003352810665), or its inverse (297 or 1/297)")},
    ellipsoid_choice::exactOption(
        language::trLater("also the exact geodesic on the ellipsoid (GeographicLib): its\n"
                          "length, its azimuths, and the differences from it")),
    batch::kWestOption,
};

}  // namespace pointdistance
