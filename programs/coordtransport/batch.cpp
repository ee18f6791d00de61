#include "batch.h"

#include "geodesy/batch.h"
#include "legendre.h"

namespace coordtransport {
namespace {

using console::batch::Angle;
using console::batch::Columns;
using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;

// The step loop counts in doubles: beyond 2^53 a count would never be reached.
// The longitude prompt counts west positive.
constexpr Field kFields[] = {
    {.name = "lat0", .low = -90, .high = 90, .angle = Angle::latitude},
    {.name = "long0", .low = -180, .high = 180, .angle = Angle::longitudeWest},
    {.name = "sigma", .high = 100000},
    {.name = "alfa0", .angle = Angle::plain},
    {.name = "nIter", .low = 0, .high = 9007199254740992, .whole = true, .optional = true}};
constexpr const char* kShown[] = {"lat1", "long1", "alfa1"};
constexpr const char* kExtras[] = {"latm", "sigma01", "N0", "RO0", "Nm", "ROm",
                                   "N1",   "RO1",     "C0", "C1",  "scarto"};

// The masks of the results screen.
constexpr const char* kAngle = " ###.#########°";
constexpr const char* kRadius = " #######.### m  ";

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid);
}

const char* compute(std::span<const double> in, Results& out) {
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

Columns columns() { return {kShown, kExtras}; }

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    compute,
    "  lat0 long0 sigma alfa0 [nIter]\n"
    "                  start point (latitude -90 to 90, longitude -180 to 180),\n"
    "                  decimal degrees; the length of one step (at most 100000),\n"
    "                  metres; the azimuth, decimal degrees; the number of steps\n"
    "                  (a whole number; none or 0: one step)\n",
    "  lat1 long1 alfa1  end point and azimuth there, nine decimals\n"
    "  -v adds         latm, sigma01 (metres, three decimals), N0 RO0 Nm ROm N1\n"
    "                  RO1 (metres, three decimals), Clairaut's constants C0 and C1\n"
    "                  (free format) and their difference scarto (nine decimals)\n",
    "  $ echo '45 10 50000 30 2' | coordtransport -b\n"
    "  45.777406800 10.642850637 30.457615420\n",
    columns,
};

}  // namespace coordtransport
