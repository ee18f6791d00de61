#include "batch.h"

#include "geodesy/cartesian.h"
#include "ellipsoid_choice/batch.h"
#include "cartconv_help.h"
#include "options.h"
#include "shown.h"

namespace cartconv {
namespace {

using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

using shown::kDegrees;
using shown::kMetres;

// What the options choose: the direction and the ellipsoid's axes.
struct Conversion {
  bool inverse = false;
  geodesy::Axes axes = geodesy::international1924;
};

using shown::kCartesian;
using shown::kGeographic;
constexpr batch::Column kGeographicNames[] = {
    {"lat", batch::Kind::degrees}, {"long", batch::Kind::degrees}, {"h", batch::Kind::metres}};
constexpr batch::Column kCartesianNames[] = {
    {"X", batch::Kind::metres}, {"Y", batch::Kind::metres}, {"Z", batch::Kind::metres}};

numbers::Refusal compute(const Conversion& conversion, std::span<const double> in, Results& out) {
  const geodesy::Axes& axes = conversion.axes;
  if (conversion.inverse) {
    const auto g = geodesy::cartesianToGeoChecked(in[0], in[1], in[2], axes);
    if (!g) return batch::inUserLanguage(g.refusal());
    out.add(g->lat, kDegrees);
    out.add(g->lon, kDegrees);
    out.add(g->alt, kMetres);
  } else {
    const geodesy::Cartesian c = geodesy::geoToCartesian(in[0], in[1], in[2], axes);
    out.add(c.X, kMetres);
    out.add(c.Y, kMetres);
    out.add(c.Z, kMetres);
  }
  return nullptr;
}

// The ellipsoid of -e or -a and -s, WGS84 when none is given; the program's
// own constants of the international ellipsoid of 1924 when -e chooses it.
numbers::Refusal configure(const Options& given, LineSetup& setup) {
  Conversion conversion;
  conversion.inverse = given.has('r');
  geodesy::Ellipsoid chosen;
  const numbers::Refusal wrong = ellipsoid_choice::chooseEllipsoid(given, chosen);
  if (wrong) return wrong;
  const bool own = given.has('a');
  conversion.axes = !own && chosen.name == geodesy::ellipsoidCatalogue[0].name
                        ? geodesy::international1924
                        : geodesy::axesOf(chosen.a, chosen.s);
  setup = {conversion.inverse ? kCartesian : kGeographic,
           [conversion](std::span<const double> in, Results& out) {
             return compute(conversion, in, out);
           },
           {conversion.inverse ? std::span<const batch::Column>(kGeographicNames)
                               : std::span<const batch::Column>(kCartesianNames)}};
  return {};
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace cartconv
