// angleconv as a line filter (angleconv -b): its options, fields and results.
#pragma once

#include "console/batch.h"

namespace angleconv {

extern const console::batch::Program batchProgram;

}  // namespace angleconv
