#include "batch.h"

#include <memory>

#include "geodesy/distance.h"
#include "geodesy/exact_comparison.h"

namespace pointdistance {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

struct Parameters {
  double R = 6371000, a = 6378388, s = 0.003367003367;
} parameters;
std::unique_ptr<const geodesy::ExactGeodesic> exact;  // with --exact

constexpr Option kOptions[] = {
    {'R', Option::number, "RADIUS", "radius of the sphere, metres (0 or none: 6371000)"},
    {'a', Option::number, "RADIUS", "equatorial radius of the ellipsoid, metres (0 or none: 6378388)"},
    {'s', Option::flattening, "FLATTENING",
     "flattening of the ellipsoid (0 or none: 0.003367003367),\n"
     "               or its inverse (297 or 1/297)"},
    {'x', Option::flag, nullptr,
     "also the exact geodesic on the ellipsoid (GeographicLib): its\n"
     "               length, its azimuths, and the differences from it",
     {}, "exact"},
};
constexpr Field kFields[] = {
    {"lat1", -90, 90}, {"long1", -180, 180}, {"lat2", -90, 90}, {"long2", -180, 180}};

constexpr const char* kDistance = "#########.### m";
// The exact length and the differences from it: micrometres.
constexpr const char* kMetres = "#########.######";
constexpr const char* kAngle = " ###.#########°";

// The names of the values --exact adds, after dSphere dEllipsoid.
[[maybe_unused]] constexpr const char* kExactNames[] = {"dGeodesic", "az1", "az2",
                                                        "errEllipsoid", "errSphere"};

// As at the prompts: a negative value is refused, 0 stands for the default.
std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  parameters = {};
  const char letters[] = {'R', 'a', 's'};
  double* values[] = {&parameters.R, &parameters.a, &parameters.s};
  for (int i = 0; i < 3; ++i) {
    const auto value = given.number(letters[i]);
    if (value && *value < 0) return std::string("-") + letters[i] + " must not be negative";
    if (value && *value != 0) *values[i] = *value;
  }
  std::string wrong;
  exact.reset();
  if (given.has('x')) exact = geodesy::ExactGeodesic::open(parameters.a, parameters.s, wrong);
  return wrong;
}

const char* compute(std::span<const double> in, Results& out) {
  // Four zeros are no points on the entry screen: both distances are 0.
  double dSphere = 0, dEllipsoid = 0;
  if (in[0] != 0 || in[1] != 0 || in[2] != 0 || in[3] != 0) {
    dSphere = sphereDistance(in[0], in[1], in[2], in[3], parameters.R);
    dEllipsoid = ellipsoidDistance(in[0], in[1], in[2], in[3], parameters.a, parameters.s);
  }
  out.add(dSphere, kDistance);
  out.add(dEllipsoid, kDistance);
  if (exact) {
    const ExactDistance e = compareDistance(*exact, in[0], in[1], in[2], in[3], dSphere, dEllipsoid);
    out.add(e.dGeodesic, kMetres);
    out.add(e.az1, kAngle);
    out.add(e.az2, kAngle);
    out.add(e.errEllipsoid, kMetres);
    out.add(e.errSphere, kMetres);
  }
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  lat1 long1 lat2 long2\n"
    "                  the two points, decimal degrees: latitudes -90 (south) to\n"
    "                  90, longitudes -180 (east) to 180 (west of Greenwich)\n",
    "  dSphere dEllipsoid\n"
    "                  the distance on the sphere and on the ellipsoid, metres,\n"
    "                  three decimals\n"
    "  --exact adds:\n"
    "  dGeodesic az1 az2\n"
    "                  the exact geodesic on the ellipsoid: its length, metres\n"
    "                  (six decimals), and its azimuths at point 1 and at point 2\n"
    "                  (in the direction of travel), counted from north through\n"
    "                  west as coordtransport counts them, nine decimals\n"
    "  errEllipsoid errSphere\n"
    "                  Andoyer's and the sphere's distance minus dGeodesic,\n"
    "                  metres, six decimals\n",
    "  $ echo '45 7 41 12' | pointdistance -b\n"
    "  602389.241 602847.783\n",
};

}  // namespace pointdistance
