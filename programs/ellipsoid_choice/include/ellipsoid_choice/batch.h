// The ellipsoid of the two transport programs in batch use: -e KEY for a
// catalogue entry, or -a RADIUS -s FLATTENING for one's own.
#pragma once

#include <string>

#include "batch/batch.h"
#include "geodesy/ellipsoid.h"

namespace geodesy {

inline constexpr console::batch::Option kEllipsoidOptions[] = {
    {'e', console::batch::Option::word, "KEY"},
    {'a', console::batch::Option::number, "RADIUS"},
    {'s', console::batch::Option::flattening, "FLATTENING"},
};

// The ellipsoid the options choose into `chosen`; what is wrong with them, or
// the empty text.
std::string chooseEllipsoid(const console::batch::Options& given, Ellipsoid& chosen);

}  // namespace geodesy
