// angleconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace angleconv {

inline constexpr const char* kUnitNames[] = {"sex",   "dec",  "cent",    "rad",
                                             "hours", "mils", "milsconv"};

inline constexpr console::batch::Option kOptions[] = {
    {.letter = 'u',
     .kind = console::batch::Option::choice,
     .argument = "UNIT",
     .choices = kUnitNames,
     .help = "the unit of the values: sex, dec, cent, rad, hours, mils\n"
             "(exact) or milsconv (conventional); required"},
};

}  // namespace angleconv
