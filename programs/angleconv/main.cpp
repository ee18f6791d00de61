#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(angleconv::run, argc, argv,
                          {"angleconv",
                           "Converts an angle from one of seven units into the other six: sexagesimal degrees, decimal degrees, centesimal degrees (gon), radians, hours, exact mils and conventional mils.",
                           &angleconv::batchProgram});
}
