// angleconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace angleconv {

inline constexpr const char* kUnitNames[] = {"sex",   "dec",  "cent",    "rad",
                                             "hours", "mils", "milsconv"};

inline constexpr batch::Option kOptions[] = {
    {.letter = 'u',
     .kind = batch::Option::choice,
     .argument = "UNIT",
     .choices = kUnitNames,
     .help = language::trLater("the unit of the values: sex, dec, cent, rad, hours, mils\n"
                               "(exact) or milsconv (conventional); required")},
};

}  // namespace angleconv
