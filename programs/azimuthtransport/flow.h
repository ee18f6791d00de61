// The azimuth-transport program: title, ellipsoid choice, data entry and the
// azimuth at the far end of the arc.
#pragma once

namespace azimuthtransport {

void run();

}  // namespace azimuthtransport
