// tempconv's options in batch use, each with its help.
#pragma once

#include "batch/batch.h"

namespace tempconv {

inline constexpr const char* kScaleNames[] = {"C", "Re", "K", "Ra", "F"};

inline constexpr batch::Option kOptions[] = {
    {.letter = 'u',
     .kind = batch::Option::choice,
     .argument = "SCALE",
     .choices = kScaleNames,
     .help = language::trLater("the scale of the values: C, Re, K, Ra or F; required")},
};

}  // namespace tempconv
