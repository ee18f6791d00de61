#include "batch.h"

#include <memory>

#include "ellipsoid_choice/batch.h"
#include "geodesy/exact_comparison.h"
#include "geodesy/legendre.h"
#include "numbers/arith.h"

namespace coordtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;
std::unique_ptr<const geodesy::ExactGeodesic> exact;  // with --exact

constexpr auto kOptions = geodesy::ellipsoidAndExactOptions(
    "also the exact geodesic's end point and azimuth (GeographicLib),\n"
    "               and the series' differences from them");

// The step loop counts in doubles: beyond 2^53 a count would never be reached.
constexpr Field kFields[] = {{"lat0", -90, 90},
                             {"long0", -180, 180},
                             {"sigma", -console::batch::kNoLimit, 100000},
                             {"alfa0"},
                             {"nIter", 0, 9007199254740992, true, true}};

// The masks of the results screen.
constexpr const char* kAngle = " ###.#########°";
constexpr const char* kRadius = " #######.### m  ";
constexpr const char* kLongitude = "####.#########°";
// The differences from the exact geodesic: micrometres, millionths of an arc-second.
constexpr const char* kMetres = "#########.######";
constexpr const char* kArcSeconds = "#########.######";

// The names of the values --exact adds, after lat1 long1 alfa1.
[[maybe_unused]] constexpr const char* kExactNames[] = {
    "lat1Exact", "long1Exact", "alfa1Exact", "errMeridian", "errParallel", "errAlfa1"};

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid, exact);
}

// The geodesic over the whole distance, nIter × sigma, beside the series' end.
void addExact(std::span<const double> in, double nIter, const TransportResult& r, Results& out) {
  const double distance = console::store(console::ext(nIter) * in[2]);
  const ExactTransport e = compareTransport(*exact, ellipsoid, in[0], in[1], in[3], distance, r);
  out.add(e.lat1, kAngle);
  out.add(e.long1, kLongitude);
  out.add(e.alfa1, kAngle);
  out.add(e.errMeridian, kMetres);
  out.add(e.errParallel, kMetres);
  out.add(e.errAlfa1, kArcSeconds);
}

const char* compute(std::span<const double> in, Results& out) {
  if (geodesy::isPole(in[0])) return "lat0 at a pole, where the series divide by cos lat0 = 0";
  // As at the prompt, 0 (or nothing) means one step.
  const double nIter = in[4] == 0 ? 1 : in[4];
  const TransportResult r = transportCoordinates(ellipsoid, in[0], in[1], in[2], in[3], nIter,
                                                 [](double, double, double, double) {}, {},
                                                 out.wantsExtras());
  out.add(r.lat1, kAngle);
  out.add(r.long1, kLongitude);
  out.add(r.alfa1, kAngle);
  if (exact) addExact(in, nIter, r, out);
  if (!out.wantsExtras()) return nullptr;
  out.beginExtras();
  out.add(r.latm, kAngle);
  out.add(r.sigma01, " #########.### m");
  for (const double radius : {r.N0, r.RO0, r.Nm, r.ROm, r.N1, r.RO1}) out.add(radius, kRadius);
  out.add(r.C0, nullptr);
  out.add(r.C1, nullptr);
  out.add(r.scarto, " #######.#########");
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  lat0 long0 sigma alfa0 [nIter]\n"
    "                  start point (latitude -90 to 90, not a pole; longitude\n"
    "                  -180 to 180), decimal degrees; the length of one step (at\n"
    "                  most 100000), metres; the azimuth, decimal degrees; the\n"
    "                  number of steps (a whole number; none or 0: one step)\n",
    "  lat1 long1 alfa1  end point and azimuth there, nine decimals\n"
    "  -v adds         latm, sigma01 (metres, three decimals), N0 RO0 Nm ROm N1\n"
    "                  RO1 (metres, three decimals), Clairaut's constants C0 and C1\n"
    "                  (free format) and their difference scarto (nine decimals)\n"
    "  --exact adds, before what -v adds:\n"
    "  lat1Exact long1Exact alfa1Exact\n"
    "                  the exact geodesic's end and azimuth there over the whole\n"
    "                  distance, nIter x sigma, nine decimals\n"
    "  errMeridian errParallel errAlfa1\n"
    "                  the series' end minus the exact one: along the meridian\n"
    "                  (north positive) and the parallel (west positive), metres,\n"
    "                  and the azimuth, arc-seconds; six decimals\n",
    "  $ echo '45 10 50000 30 2' | coordtransport -b\n"
    "  45.777406800 10.642850637 30.457615420\n",
};

}  // namespace coordtransport
