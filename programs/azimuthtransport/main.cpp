#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(azimuthtransport::run, argc, argv,
                          {"azimuthtransport",
                           "Transports the azimuth along a geodesic arc by Jadanza's series: from the latitude of the starting point, the length of the arc and the azimuth at the start it computes the azimuth at the far end, on a reference ellipsoid chosen from a catalogue of eight or typed in.",
                           &azimuthtransport::batchProgram});
}
