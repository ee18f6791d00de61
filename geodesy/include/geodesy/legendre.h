// Transport of geographic coordinates along a geodesic (the direct problem)
// by Legendre's series: third order in the distance for latitude and
// longitude, second order for the azimuth. Long arcs are covered in equal
// steps, each one starting from the end point and end azimuth of the step
// before.
//
// Source: A.-M. Legendre, "Analyse des triangles tracés sur la surface d'un
// sphéroïde", Mémoires de l'Institut national de France, 1806: the point
// and azimuth at the end of a short geodesic as power series in its length.
// Domain: steps of up to 100 km, each one starting farther from the poles
// than its length (geodesy::mayReachPole) and ending within ±90° as finite
// numbers; transportCoordinates stops at the first step that does not.
// Error, against exact geodesics (ACCURACY in man coordtransport; the user
// manual's Accuracy): one 100 km step is off by 0.18 m and 0.5" in azimuth
// up to latitude 45°, 18 m and 51" up to 80°; ten steps of 10 km over the
// same arc by 1.4 mm: ten times the steps, a hundredth of the error.
#pragma once

#include <functional>

#include "geodesy/ellipsoid.h"
#include "geodesy/pi.h"

namespace geodesy {

// Stands where the latitude series has three times the second eccentricity
// squared; a fixed number, the same for every ellipsoid: 0.0203045107133,
// three times e'^2 of the international ellipsoid of 1924 (a = 6378388 m,
// f = 1/297: 3 × 0.0067681702 = 0.0203045106) to ten digits. On WGS84 the
// true coefficient is 0.0202184902; the error of one 100 km step there is
// the same within a centimetre.
extern const double k;

// End of one step, in radians and in degrees.
struct StepEnd {
  double phi1, lambda1, alpha1;  // radians
  double lat1, long1, az1;       // degrees
};

// One step of length `sigma` (m) from `lat`, `lon` with azimuth `az`
// (degrees) on the ellipsoid of radius `a` and eccentricity squared `e2`,
// every stored quantity checked for a fault as it is stored.
StepEnd legendreStep(double a, double e2, double lat, double lon, double az, double sigma);

// Told before a step whose quick form raised a fault flag is computed again in
// its checked form (see quickLegendreStep), which reports the fault.
using StepNotice = std::function<void()>;

// The same step, bit for bit, at about half the cost: computed unchecked, then
// tested for a fault once; after a fault, `beforeCheck` is told and the step
// is computed again by legendreStep, whose fault report names the statement.
// The fault flags must be clear when it is called (as after any checked work).
StepEnd quickLegendreStep(double a, double e2, double lat, double lon, double az, double sigma,
                          const StepNotice& beforeCheck = {});

// Why a transport stopped short of its count: a step that may reach a pole
// from where it starts, or one that ends beyond ±90° or not as a number.
enum class Outside { no, pole, beyond };

struct TransportResult {
  double lat1 = 0, long1 = 0, alfa1 = 0, latm = 0;  // degrees
  double N0 = 0, RO0 = 0, Nm = 0, ROm = 0, N1 = 0, RO1 = 0;
  double sigma01 = 0;              // nIter × sigma
  double C0 = 0, C1 = 0, scarto = 0;  // Clairaut's constant at both ends, C0 - C1
  double iterCount = 0;
  Outside outside = Outside::no;  // when not no, the other values are not set
};

// Called after every step with the step number and its end point and azimuth.
using StepReport = std::function<void(double iterCount, double lat1, double long1, double az1)>;

// Runs `nIter` steps of `sigma` metres from (`lat0`, `long0`) with azimuth
// `alfa0`, each by quickLegendreStep. `nIter` must be a whole number of at
// least 1. It stops at a step that leaves the domain (Outside), without
// reporting that step or computing any result. Without `screenValues` only
// the end point, the end azimuth and the count are computed (the radii,
// latm, sigma01 and Clairaut's constants stay 0).
TransportResult transportCoordinates(const Ellipsoid& ellipsoid, double lat0,
                                     double long0, double sigma, double alfa0, double nIter,
                                     const StepReport& onStep, const StepNotice& beforeCheck = {},
                                     bool screenValues = true);

// The whole arc of `nIter` steps of `sigma` metres, sigma01, stored.
double transportDistance(double nIter, double sigma);

}  // namespace geodesy
