// The coordinate-transport program: title, ellipsoid choice, data entry,
// transport with its progress, the results and their keys.
#pragma once

namespace coordtransport {

void run();

}  // namespace coordtransport
