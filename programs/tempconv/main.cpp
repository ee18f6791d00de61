#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "tempconv_help.h"

int main(int argc, char** argv) {
  return launch::runMain(tempconv::run, argc, argv,
                          {"tempconv", tempconv::help::kUsage,
                           &tempconv::batchProgram});
}
