// cartconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "ellipsoid_choice/batch.h"

namespace cartconv {

inline constexpr batch::Option kOptions[] = {
    {.letter = 'r',
     .kind = batch::Option::flag,
     .help = language::trLater("cartesian to geographic")},
    ellipsoid_choice::kEllipsoidOptions[0],
    ellipsoid_choice::kEllipsoidOptions[1],
    ellipsoid_choice::kEllipsoidOptions[2],
};

}  // namespace cartconv
