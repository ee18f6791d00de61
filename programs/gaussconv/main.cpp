#include "launch/run.h"
#include "batch.h"
#include "flow.h"

int main(int argc, char** argv) {
  return console::runMain(gaussconv::run, argc, argv,
                          {"gaussconv",
                           "Converts between geographic coordinates and Gauss conformal plane coordinates (easting and northing) in the two Italian zones, with central meridians 9 and 15 degrees east, on the international ellipsoid of 1924, and gives the longitude from Greenwich and from the 15 degrees east time-zone meridian in degrees and in time.",
                           &gaussconv::batchProgram});
}
