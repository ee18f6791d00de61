#include "batch.h"

#include "ellipsoid_choice/batch.h"
#include "geodesy/legendre.h"

namespace coordtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

// The step loop counts in doubles: beyond 2^53 a count would never be reached.
constexpr Field kFields[] = {{"lat0", -90, 90},
                             {"long0", -180, 180},
                             {"sigma", -console::batch::kNoLimit, 100000},
                             {"alfa0"},
                             {"nIter", 0, 9007199254740992, true, true}};

// The masks of the results screen.
constexpr const char* kAngle = " ###.#########°";
constexpr const char* kRadius = " #######.### m  ";

const char* compute(const geodesy::Ellipsoid& ellipsoid, std::span<const double> in, Results& out) {
  if (geodesy::isPole(in[0])) return "lat0 at a pole, where the series divide by cos lat0 = 0";
  // As at the prompt, 0 (or nothing) means one step.
  const double nIter = in[4] == 0 ? 1 : in[4];
  const TransportResult r = transportCoordinates(ellipsoid, in[0], in[1], in[2], in[3], nIter,
                                                 [](double, double, double, double) {}, {},
                                                 out.wantsExtras());
  out.add(r.lat1, kAngle);
  out.add(r.long1, "####.#########°");
  out.add(r.alfa1, kAngle);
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

std::string configure(const Options& given, LineSetup& setup) {
  return geodesy::setUpOnEllipsoid(given, kFields, compute, setup);
}

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    "  lat0 long0 sigma alfa0 [nIter]\n"
    "                  start point (latitude -90 to 90, not a pole; longitude\n"
    "                  -180 to 180), decimal degrees; the length of one step (at\n"
    "                  most 100000), metres; the azimuth, decimal degrees; the\n"
    "                  number of steps (a whole number; none or 0: one step)\n",
    "  lat1 long1 alfa1  end point and azimuth there, nine decimals\n"
    "  -v adds         latm, sigma01 (metres, three decimals), N0 RO0 Nm ROm N1\n"
    "                  RO1 (metres, three decimals), Clairaut's constants C0 and C1\n"
    "                  (free format) and their difference scarto (nine decimals)\n",
    "  $ echo '45 10 50000 30 2' | coordtransport -b\n"
    "  45.777406800 10.642850637 30.457615420\n",
};

}  // namespace coordtransport
