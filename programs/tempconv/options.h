// tempconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"
#include "geodesy/temperature.h"

namespace tempconv {

using geodesy::temperature::kScaleNames;

inline constexpr batch::Option kOptions[] = {
    {.letter = 'u',
     .kind = batch::Option::choice,
     .argument = "SCALE",
     .choices = kScaleNames,
     .help = language::trLater("the scale of the values: C, Re, K, Ra or F; required")},
};

}  // namespace tempconv
