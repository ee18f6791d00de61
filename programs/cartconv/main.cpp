#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "cartconv_help.h"

int main(int argc, char** argv) {
  return launch::runMain(cartconv::run, argc, argv,
                          {"cartconv", cartconv::help::kUsage,
                           &cartconv::batchProgram});
}
