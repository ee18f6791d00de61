// angleconv as a line filter (angleconv -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace angleconv {

extern const batch::Program batchProgram;

}  // namespace angleconv
