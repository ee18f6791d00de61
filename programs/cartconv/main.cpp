#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(cartconv::run, argc, argv,
                          {"cartconv",
                           "Converts a point between geographic coordinates with height (latitude, longitude, height above the ellipsoid) and geocentric cartesian coordinates X, Y, Z, in either direction, on the international ellipsoid of 1924.",
                           &cartconv::batchProgram});
}
