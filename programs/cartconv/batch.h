// cartconv as a line filter (cartconv -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace cartconv {

extern const batch::Program batchProgram;

}  // namespace cartconv
