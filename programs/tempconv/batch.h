// tempconv as a line filter (tempconv -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace tempconv {

extern const batch::Program batchProgram;

}  // namespace tempconv
