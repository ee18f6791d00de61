#include "launch/run.h"
#include "batch.h"
#include "flow.h"
#include "gaussconv_help.h"

int main(int argc, char** argv) {
  return launch::runMain(gaussconv::run, argc, argv,
                          {"gaussconv", gaussconv::help::kUsage,
                           &gaussconv::batchProgram});
}
