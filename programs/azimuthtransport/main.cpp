#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "azimuthtransport_help.h"

int main(int argc, char** argv) {
  return launch::runMain(azimuthtransport::run, argc, argv,
                          {"azimuthtransport", azimuthtransport::help::kUsage,
                           &azimuthtransport::batchProgram});
}
