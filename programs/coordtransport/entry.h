// The data-entry screen: starting point, distance, azimuth and step count.
#pragma once

namespace coordtransport {

struct Inputs {
  double lat0 = 0, long0 = 0, sigma = 0, alfa0 = 0, nIter = 0;
};

// Asks the five inputs, refusing out-of-range answers by asking again on the
// next row, until the user continues with "c" ("v" asks them all again).
Inputs enterData();

}  // namespace coordtransport
