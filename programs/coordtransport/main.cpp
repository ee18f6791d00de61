#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(coordtransport::run, argc, argv,
                          {"coordtransport",
                           "Transports geographic coordinates along a geodesic (the direct problem): from a starting point, a distance and an azimuth it finds the end point and the azimuth there by Legendre's series, in one or more equal steps, on a reference ellipsoid chosen from a catalogue of eight or typed in, and shows the radii of curvature and Clairaut's constant at both ends.",
                           &coordtransport::batchProgram});
}
