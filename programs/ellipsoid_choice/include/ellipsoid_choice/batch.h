// The ellipsoid of the two transport programs in batch use: -e KEY for a
// catalogue entry, or -a RADIUS -s FLATTENING for one's own.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "batch/batch.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/exact.h"

namespace geodesy {

inline constexpr console::batch::Option kEllipsoidOptions[] = {
    {'e', console::batch::Option::word, "KEY",
     "a catalogue ellipsoid: key a-h or name (IRE24, WGS60, WGS66,\n"
     "               IUGG67, WGS72, IAU76, GRS80, WGS84); IRE24 when none is given"},
    {'a', console::batch::Option::number, "RADIUS",
     "equatorial radius of an ellipsoid of your own, metres"},
    {'s', console::batch::Option::flattening, "FLATTENING",
     "its flattening (with -a), or its inverse (297 or 1/297)"},
};

// The ellipsoid options and --exact, whose help says what the program adds.
constexpr std::array<console::batch::Option, 4> ellipsoidAndExactOptions(const char* exactHelp) {
  return {kEllipsoidOptions[0], kEllipsoidOptions[1], kEllipsoidOptions[2],
          {'x', console::batch::Option::flag, nullptr, exactHelp, {}, "exact"}};
}

// The ellipsoid the options choose into `chosen`; what is wrong with them, or
// the empty text.
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen);

// The same, and with --exact the exact geodesic on it into `exact` (nullptr
// without).
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen,
                            std::unique_ptr<const ExactGeodesic>& exact);

}  // namespace geodesy
