// The exact geodesic, to set beside the textbook series: GeographicLib's
// solutions of the direct and inverse problems (to some 15 nm, any distance,
// the antipode and the poles included). GeographicLib's types stay inside
// exact.cpp: none of them, nor its exceptions, crosses this interface.
//
// Its conventions are the library's: longitudes east positive, azimuths
// clockwise from north; each program turns them into its own.
#pragma once

#include <memory>
#include <string>

#include "numbers/refusal.h"

namespace geodesy {

class ExactGeodesic {
 public:
  // The solver on the ellipsoid of equatorial radius `a` (metres) and
  // flattening `s`, or why not: the ellipsoid has no positive radii, or there
  // is no memory for it.
  static numbers::Result<std::unique_ptr<const ExactGeodesic>> open(double a, double s);
  ~ExactGeodesic();
  ExactGeodesic(const ExactGeodesic&) = delete;
  ExactGeodesic& operator=(const ExactGeodesic&) = delete;

  // The end of the geodesic from (lat1, lon1) with azimuth azi1 (degrees)
  // after s12 metres (backwards when negative); lon is followed continuously
  // from lon1, so that it may pass beyond ±180, and azi is in the direction
  // of travel, from -180 to 180.
  struct End {
    double lat, lon, azi;
  };
  End direct(double lat1, double lon1, double azi1, double s12) const;

  // The shortest geodesic between two points: its length and its azimuths at
  // both ends (azi2 in the direction of travel), from -180 to 180.
  struct Line {
    double s12, azi1, azi2;
  };
  Line inverse(double lat1, double lon1, double lat2, double lon2) const;

  // Safe from several threads at once: the solver is never changed.

 private:
  struct Solver;
  explicit ExactGeodesic(std::unique_ptr<const Solver> solver);
  std::unique_ptr<const Solver> solver_;
};

}  // namespace geodesy
