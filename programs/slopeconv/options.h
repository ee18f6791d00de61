// slopeconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace slopeconv {

inline constexpr console::batch::Option kOptions[] = {
    {.letter = 'r', .kind = console::batch::Option::flag, .help = "slope in percent to inclination"},
};

}  // namespace slopeconv
