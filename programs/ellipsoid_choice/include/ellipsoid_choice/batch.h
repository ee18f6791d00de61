// The ellipsoid of the two transport programs in batch use: -e KEY for a
// catalogue entry, or -a RADIUS -s FLATTENING for one's own.
#pragma once

#include <span>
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

// Sets up lines of `fields` computed by `compute` on the ellipsoid the
// options choose; what is wrong with the options, or the empty text.
using ComputeOn = const char* (*)(const Ellipsoid& ellipsoid, std::span<const double> fields,
                                  console::batch::Results& out);
std::string setUpOnEllipsoid(const console::batch::Options& given,
                             std::span<const console::batch::Field> fields, ComputeOn compute,
                             console::batch::LineSetup& setup);

}  // namespace geodesy
