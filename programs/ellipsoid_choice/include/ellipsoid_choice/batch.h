// The ellipsoid of the two transport programs in batch use: -e KEY for a
// catalogue entry, or -a RADIUS -s FLATTENING for one's own.
#pragma once

#include <memory>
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
    kEllipsoidOptions[0], kEllipsoidOptions[1], kEllipsoidOptions[2], kExactOption};

// The ellipsoid the options choose into `chosen`; what is wrong with them, or
// the empty text.
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen);

// The same, and with --exact the exact geodesic on it into `exact` (nullptr
// without).
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen,
                            std::unique_ptr<const ExactGeodesic>& exact);

}  // namespace geodesy
