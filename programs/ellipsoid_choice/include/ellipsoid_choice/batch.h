// The ellipsoid of batch use: -e KEY for a catalogue entry, or -a RADIUS
// -s FLATTENING for one's own; WGS84 when none is given, as GPS coordinates
// and the peers take it (-e IRE24 gives the screens' own).
#pragma once

#include <memory>
#include <span>
#include <string>

#include "batch/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact.h"

namespace geodesy {

inline constexpr console::batch::Option kEllipsoidOptions[] = {
    {'e', console::batch::Option::word, "KEY"},
    {'a', console::batch::Option::number, "RADIUS"},
    {'s', console::batch::Option::flattening, "FLATTENING"},
};

// --exact: the exact geodesic beside the series' answer.
inline constexpr console::batch::Option kExactOption = {
    'x', console::batch::Option::flag, nullptr, {}, "exact"};
inline constexpr console::batch::Option kEllipsoidAndExactOptions[] = {
    kEllipsoidOptions[0], kEllipsoidOptions[1], kEllipsoidOptions[2], kExactOption,
    console::batch::kWestOption};

// The catalogue entry batch use computes on when no ellipsoid is given.
inline const Ellipsoid& batchDefaultEllipsoid() { return ellipsoidCatalogue['h' - 'a']; }

// The ellipsoid the options choose into `chosen`; what is wrong with them, or
// the empty text.
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen);

// The same, and with --exact the exact geodesic on it into `exact` (nullptr
// without).
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen,
                            std::unique_ptr<const ExactGeodesic>& exact);

// What a line is computed on: the ellipsoid the options choose and, with
// --exact, the exact geodesic on it (none without).
struct LineEllipsoid {
  Ellipsoid ellipsoid;
  std::shared_ptr<const ExactGeodesic> exact;
};

// Sets up lines of `fields` computed by `compute` on the ellipsoid the
// options choose; what is wrong with the options, or the empty text.
using ComputeOn = const char* (*)(const LineEllipsoid& on, std::span<const double> fields,
                                  console::batch::Results& out);
std::string setUpOnEllipsoid(const console::batch::Options& given,
                             std::span<const console::batch::Field> fields, ComputeOn compute,
                             console::batch::LineSetup& setup);

}  // namespace geodesy
