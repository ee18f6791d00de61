#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(pointdistance::run, argc, argv,
                          {"pointdistance",
                           "Computes the distance between two points given by latitude and longitude, on a sphere by the haversine formula and on an ellipsoid by Andoyer's formula, with a sphere radius and an ellipsoid of your own or the defaults.",
                           &pointdistance::batchProgram});
}
