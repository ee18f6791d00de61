// The yardstick of a long transport: coordtransport's step as a plain loop in
// extended precision, with the library's sine, cosine, tangent and power, no
// fault checks and no screen.
#pragma once

namespace bench {

struct PlainEnd {
  double lat1, long1, az1;
};

// `steps` steps of `sigma` metres on IRE24 from (`lat0`, `long0`), azimuth `alfa0`.
PlainEnd plainTransport(double lat0, double long0, double sigma, double alfa0, long steps);

}  // namespace bench
