// slopeconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace slopeconv {

inline constexpr batch::Option kOptions[] = {
    {.letter = 'r',
     .kind = batch::Option::flag,
     .help = language::trLater("slope in percent to inclination")},
};

}  // namespace slopeconv
