#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(tempconv::run, argc, argv,
                          {"tempconv",
                           "Converts a temperature from one of the Celsius, Reaumur, Kelvin, Rankine and Fahrenheit scales into the other four.",
                           &tempconv::batchProgram});
}
