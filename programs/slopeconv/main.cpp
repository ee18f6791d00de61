#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(slopeconv::run, argc, argv,
                          {"slopeconv",
                           "Converts the inclination of a line in degrees into its slope as a ratio, in percent and in per mille, or a slope in percent into the inclination, and gives the coefficient that turns a horizontal (topographic) distance into the real one.",
                           &slopeconv::batchProgram});
}
