// coordtransport's options in batch use, each with its help.
#pragma once

#include "ellipsoid_choice/batch.h"

namespace coordtransport {

inline constexpr auto kOptions = ellipsoid_choice::ellipsoidAndExactOptions(
    language::trLater("also the exact geodesic's end point and azimuth (GeographicLib),\n"
                      "and the series' differences from them"));

}  // namespace coordtransport
