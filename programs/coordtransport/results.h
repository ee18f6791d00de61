// The screens of the computation: the progress rows after every step and the
// results below them.
#pragma once

#include "entry.h"
#include "geodesy/ellipsoid.h"
#include "legendre.h"

namespace coordtransport {

// Rows 1 to 3: the step number and the step's end point and azimuth.
void showProgress(double iterCount, double lat1, double long1, double az1);

// Rows 4 to 23 below the progress rows of the last step.
void showResults(const geodesy::Ellipsoid& ellipsoid, const Inputs& in,
                 const TransportResult& r);

}  // namespace coordtransport
