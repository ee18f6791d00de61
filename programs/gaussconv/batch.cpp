#include "batch.h"

#include "convert.h"
#include "gauss_inverse.h"

namespace gaussconv {
namespace {

using console::batch::Angle;
using console::batch::Columns;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

// The masks of the results screen.
constexpr const char* kMetres = "########.### m";
constexpr const char* kDegrees = "####.######°";
constexpr const char* kFromTimeZone = " ###.######°";

struct Setup {
  double fuso = 0;
  double longMC = 0;
  bool inverse = false;
} setup;

constexpr Option kOptions[] = {
    {'z', Option::number, "ZONE", "the zone: 1 (central meridian 9° E) or 2 (15° E); required"},
    {'r', Option::flag, nullptr, "plane to geographic"},
};
constexpr Field kGeographic[] = {{.name = "lat", .angle = Angle::latitude},
                                 {.name = "long", .angle = Angle::longitude}};
constexpr Field kPlane[] = {{"E"}, {"N"}};
constexpr const char* kPlaneNames[] = {"E", "N"};
constexpr const char* kGeographicNames[] = {"lat", "long"};
constexpr const char* kExtras[] = {
    "longRel",    "longGw_d",      "longGw_m",      "longGw_s",      "longGw_h",
    "longGw_min", "longGw_sec",    "longFuso15",    "longFuso15_d",  "longFuso15_m",
    "longFuso15_s", "longFuso15_h", "longFuso15_min", "longFuso15_sec"};

std::string configure(const Options& given, std::span<const Field>& fields) {
  const auto zone = given.number('z');
  if (!zone) return "the zone is required: -z 1 or -z 2";
  if (*zone != 1 && *zone != 2) return "-z takes 1 or 2";
  setup = {*zone, *zone == 1 ? 9.0 : 15.0, given.has('r')};
  fields = setup.inverse ? kPlane : kGeographic;
  return {};
}

void addParts(const LongitudeParts& p, Results& out) {
  out.addParts({p.degrees, p.minutes, p.seconds}, " = ##°", " ##'", " ##.######''");
  out.addParts({p.hours, p.timeMinutes, p.timeSeconds}, " = ##h", " ##m", " ##.######s");
}

const char* compute(std::span<const double> in, Results& out) {
  Values v;
  v.fuso = setup.fuso;
  v.longMC = setup.longMC;
  if (setup.inverse) {
    // As on the entry screen, an easting of 0 stands for the central meridian.
    v.coordE = in[0] == 0 ? 500000 : in[0];
    if (!eastingUsable(v.coordE)) return "E lies too far from the central meridian";
    v.coordN = in[1];
    convertInverse(v, out.wantsExtras());
    out.add(v.lat, kDegrees);
    out.add(v.longGw, kDegrees);
  } else {
    v.lat = in[0];
    v.longGw = in[1];
    convertDirect(v, out.wantsExtras());
    out.add(v.coordE, kMetres);
    out.add(v.coordN, kMetres);
  }
  if (!out.wantsExtras()) return nullptr;
  out.beginExtras();
  out.add(v.longRel, kDegrees);
  addParts(v.timeZone.partsGw, out);
  out.add(v.timeZone.longFuso15, kFromTimeZone);
  addParts(v.timeZone.partsFuso15, out);
  return nullptr;
}

Columns columns() {
  if (setup.inverse) return {kGeographicNames, kExtras};
  return {kPlaneNames, kExtras};
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  lat long        latitude and longitude from Greenwich, decimal degrees,\n"
    "                  north and east positive\n"
    "  with -r: E N    easting (false easting 500000 included; 0 stands for\n"
    "                  500000) and northing, metres\n",
    "  E N             easting and northing, metres, three decimals\n"
    "  with -r: lat long  latitude and longitude from Greenwich, six decimals\n"
    "  -v adds         the longitude from the central meridian; the longitude\n"
    "                  from Greenwich as degrees, minutes, seconds and as hours,\n"
    "                  minutes, seconds; the longitude from 15° E and its six parts\n",
    "  $ echo '45 12' | gaussconv -b -z 1\n"
    "  736457.009 4987422.440\n",
    columns,
};

}  // namespace gaussconv
