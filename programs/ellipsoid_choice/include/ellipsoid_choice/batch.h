// The ellipsoid of batch use: -e KEY for a catalogue entry, or -a RADIUS
// -s FLATTENING for one's own; WGS84 when none is given, as GPS coordinates
// and the peers take it (-e IRE24 gives the screens' own).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "batch/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact.h"

namespace ellipsoid_choice {

inline constexpr batch::Option kEllipsoidOptions[] = {
    {.letter = 'e',
     .kind = batch::Option::word,
     .argument = "KEY",
     .help = language::trLater("a catalogue ellipsoid: key a-h or name (IRE24, WGS60, WGS66,\n"
                               "IUGG67, WGS72, IAU76, GRS80, WGS84); WGS84 when none is given,\n"
                               "as GPS coordinates and PROJ take it; IRE24 is the screens' own")},
    {.letter = 'a',
     .kind = batch::Option::number,
     .argument = "RADIUS",
     .help = language::trLater("equatorial radius of an ellipsoid of your own, metres")},
    {.letter = 's',
     .kind = batch::Option::flattening,
     .argument = "FLATTENING",
     .help = language::trLater("its flattening (with -a), or its inverse (297 or 1/297)")},
};

// --exact: the exact geodesic beside the series' answer; `help` tells what
// the program shows of it.
constexpr batch::Option exactOption(const char* help) {
  return {.letter = 'x', .kind = batch::Option::flag, .longName = "exact", .help = help};
}

// The ellipsoid's options, --exact and --west, as the two transport programs take them.
constexpr std::array<batch::Option, 5> ellipsoidAndExactOptions(const char* exactHelp) {
  return {kEllipsoidOptions[0], kEllipsoidOptions[1], kEllipsoidOptions[2],
          exactOption(exactHelp), batch::kWestOption};
}

// The catalogue entry batch use computes on when no ellipsoid is given.
inline const geodesy::Ellipsoid& batchDefaultEllipsoid() {
  return geodesy::ellipsoidCatalogue['h' - 'a'];
}

// The ellipsoid the options choose into `chosen`, or what is wrong with them.
numbers::Refusal chooseEllipsoid(const batch::Options& given, geodesy::Ellipsoid& chosen);

// The same, and with --exact the exact geodesic on it into `exact` (nullptr
// without).
numbers::Refusal chooseEllipsoid(const batch::Options& given, geodesy::Ellipsoid& chosen,
                                 std::shared_ptr<const geodesy::ExactGeodesic>& exact);

// What a line is computed on: the ellipsoid the options choose and, with
// --exact, the exact geodesic on it (none without).
struct LineEllipsoid {
  geodesy::Ellipsoid ellipsoid;
  std::shared_ptr<const geodesy::ExactGeodesic> exact;
};

// Sets up lines of `fields` computed by `compute` on the ellipsoid the
// options choose, each job of -j with an exact geodesic of its own; what is
// wrong with the options, or no refusal.
using ComputeOn = numbers::Refusal (*)(const LineEllipsoid& on, std::span<const double> fields,
                                       batch::Results& out);
numbers::Refusal setUpOnEllipsoid(const batch::Options& given,
                                  std::span<const batch::Field> fields,
                                  ComputeOn compute, batch::LineSetup& setup);

}  // namespace ellipsoid_choice
