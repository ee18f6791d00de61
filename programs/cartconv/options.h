// cartconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "ellipsoid_choice/batch.h"

namespace cartconv {

inline constexpr console::batch::Option kOptions[] = {
    {.letter = 'r', .kind = console::batch::Option::flag, .help = "cartesian to geographic"},
    geodesy::kEllipsoidOptions[0],
    geodesy::kEllipsoidOptions[1],
    geodesy::kEllipsoidOptions[2],
};

}  // namespace cartconv
