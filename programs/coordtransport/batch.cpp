#include "batch.h"

#include "ellipsoid_choice/batch.h"
#include "geodesy/legendre.h"
#include "coordtransport_help.h"

namespace coordtransport {
namespace {

using console::batch::Field;
using console::batch::Options;
using console::batch::Results;

geodesy::Ellipsoid ellipsoid;

// The step loop counts in doubles: beyond 2^53 a count would never be reached.
constexpr Field kFields[] = {{"lat0", -90, 90},
                             {"long0", -180, 180},
                             {"sigma", -console::batch::kNoLimit, 100000},
                             {"alfa0"},
                             {"nIter", 0, 9007199254740992, true, true}};

// The masks of the results screen.
constexpr const char* kAngle = " ###.#########°";
constexpr const char* kRadius = " #######.### m  ";

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  return geodesy::chooseEllipsoid(given, ellipsoid);
}

const char* compute(std::span<const double> in, Results& out) {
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

}  // namespace

const console::batch::Program batchProgram = {
    geodesy::kEllipsoidOptions,
    configure,
    compute,
    help::kBatchUsage,
};

}  // namespace coordtransport
