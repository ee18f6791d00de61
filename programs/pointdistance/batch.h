// pointdistance as a line filter (pointdistance -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace pointdistance {

extern const batch::Program batchProgram;

}  // namespace pointdistance
