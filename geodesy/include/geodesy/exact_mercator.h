// The exact transverse Mercator projection, to set beside Gauss's method:
// GeographicLib's (Krüger's series to the sixth order in the third
// flattening, 5 nm within 35° of the central meridian), on a grid's
// ellipsoid and scale. GeographicLib's types stay inside exact_mercator.cpp.
// Longitudes east positive, from the central meridian.
#pragma once

#include <memory>

#include "numbers/refusal.h"

namespace geodesy {

class ExactMercator {
 public:
  // The projection of the ellipsoid (a, f) with the scale k on the central
  // meridian, or why not.
  static numbers::Result<std::unique_ptr<const ExactMercator>> open(double a, double f, double k);
  ~ExactMercator();
  ExactMercator(const ExactMercator&) = delete;
  ExactMercator& operator=(const ExactMercator&) = delete;

  // Metres east of the central meridian and north of the equator.
  struct Plane {
    double x, y;
  };
  Plane forward(double lat, double longRel) const;

  struct Geographic {
    double lat, longRel;
  };
  Geographic reverse(double x, double y) const;

  // The ellipsoid's equatorial radius and first eccentricity squared.
  double a() const { return a_; }
  double e2() const { return e2_; }

  // Safe from several threads at once: the projection is never changed.

 private:
  struct Projection;
  ExactMercator(std::unique_ptr<const Projection> projection, double a, double e2);
  std::unique_ptr<const Projection> projection_;
  double a_, e2_;
};

// The exact plane coordinates of a point beside the method's, the false
// easting and northing included, and the method's minus them, metres.
struct ExactPlane {
  double coordE, coordN;
  double errE, errN;
};
ExactPlane comparePlane(const ExactMercator& exact, double lat, double longRel,
                        double falseEasting, double falseNorthing, double coordE, double coordN);

// The exact latitude and longitude from the central meridian of a point of
// the plane beside the method's, and the method's minus them as metres on
// the ground north and east.
struct ExactGeographic {
  double lat, longRel;
  double errNorth, errEast;
};
ExactGeographic compareGeographic(const ExactMercator& exact, double coordE, double coordN,
                                  double falseEasting, double falseNorthing, double lat,
                                  double longRel);

}  // namespace geodesy
