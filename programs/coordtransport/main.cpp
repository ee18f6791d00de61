#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "coordtransport_help.h"

int main(int argc, char** argv) {
  return launch::runMain(coordtransport::run, argc, argv,
                          {"coordtransport", coordtransport::help::kUsage,
                           &coordtransport::batchProgram});
}
