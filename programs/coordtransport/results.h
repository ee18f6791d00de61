// The screens of the computation: the progress rows after every step and the
// results below them.
#pragma once

#include "entry.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/legendre.h"

namespace coordtransport {

// Rows 1 to 3: the step number and the step's end point and azimuth.
void showProgress(double iterCount, double lat1, double long1, double az1);

// The progress of a transport of `nIter` steps, on the screen the user would
// see if the rows were printed after every step: they are printed only when
// the display wants a frame and after the last step. The last step's values
// are kept, so that the fault report of the next step, the break key and use
// from a script find the screen they would find with the rows of every step.
class Progress {
 public:
  explicit Progress(double nIter) : nIter_(nIter) {}
  // After each step (transportCoordinates' onStep).
  void step(double iterCount, double lat1, double long1, double az1);
  // Before a step is computed again checked (its beforeCheck): the rows of the
  // step before it, unless they are on the screen.
  void showLatest();

 private:
  double nIter_;
  double iterCount_ = 0, lat1_ = 0, long1_ = 0, az1_ = 0;
  bool shown_ = true;  // before the first step the screen is as it should be
};

// Rows 4 to 23 below the progress rows of the last step.
void showResults(const geodesy::Ellipsoid& ellipsoid, const Inputs& in,
                 const geodesy::TransportResult& r);

}  // namespace coordtransport
