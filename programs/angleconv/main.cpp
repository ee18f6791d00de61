#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "angleconv_help.h"

int main(int argc, char** argv) {
  return launch::runMain(angleconv::run, argc, argv,
                          {"angleconv", angleconv::help::kUsage,
                           &angleconv::batchProgram});
}
