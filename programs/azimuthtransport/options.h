// azimuthtransport's options in batch use, each with its help.
#pragma once

#include "ellipsoid_choice/batch.h"

namespace azimuthtransport {

inline constexpr auto kOptions = ellipsoid_choice::ellipsoidAndExactOptions(
    language::trLater("also the exact geodesic's azimuth at the far end (GeographicLib),\n"
                      "and the series' difference from it"));

}  // namespace azimuthtransport
