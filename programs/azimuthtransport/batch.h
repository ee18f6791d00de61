// azimuthtransport as a line filter (azimuthtransport -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace azimuthtransport {

extern const batch::Program batchProgram;

}  // namespace azimuthtransport
