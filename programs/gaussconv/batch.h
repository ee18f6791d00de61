// gaussconv as a line filter (gaussconv -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace gaussconv {

extern const batch::Program batchProgram;

}  // namespace gaussconv
