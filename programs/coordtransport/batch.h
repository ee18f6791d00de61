// coordtransport as a line filter (coordtransport -b): its options, fields and results.
#pragma once

#include "batch/batch.h"

namespace coordtransport {

extern const batch::Program batchProgram;

}  // namespace coordtransport
