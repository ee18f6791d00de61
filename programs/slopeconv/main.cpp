#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "slopeconv_help.h"

int main(int argc, char** argv) {
  return launch::runMain(slopeconv::run, argc, argv,
                          {"slopeconv", slopeconv::help::kUsage,
                           &slopeconv::batchProgram});
}
