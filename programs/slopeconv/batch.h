// slopeconv as a line filter (slopeconv -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace slopeconv {

extern const batch::Program batchProgram;

}  // namespace slopeconv
