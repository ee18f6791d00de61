#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "pointdistance_help.h"

int main(int argc, char** argv) {
  return launch::runMain(pointdistance::run, argc, argv,
                          {"pointdistance", pointdistance::help::kUsage,
                           &pointdistance::batchProgram});
}
