// angleconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "geodesy/angle_units.h"

namespace angleconv {

using geodesy::angles::kUnitNames;

inline constexpr batch::Option kOptions[] = {
    {.letter = 'u',
     .kind = batch::Option::choice,
     .argument = "UNIT",
     .choices = kUnitNames,
     .help = language::trLater("the unit of the values: sex, dec, cent, rad, hours, mils\n"
                               "(exact) or milsconv (conventional); required")},
};

}  // namespace angleconv
