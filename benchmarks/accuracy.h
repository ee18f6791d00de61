// Accuracy of the suite's geodetic methods against PROJ's exact tools: our
// formulas run in-process with every digit, PROJ's tools as filters over the
// same random inputs, and the largest differences printed.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "differences.h"
#include "random_points.h"

namespace accuracy {

using bench::arcsec;
using bench::metres;

// The numbers of each output line of a PROJ tool run over `lines` (newlines
// included). Ends the program when the tool fails.
std::vector<std::vector<double>> throughProj(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& lines);

std::string format(const char* fmt, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, fmt, values...);
  return text;
}

// The distance in metres on the international ellipsoid between two nearby
// points, from their differences in latitude and longitude (degrees) and the
// radii of curvature at the second one.
double groundMetres(double lat1, double lon1, double lat2, double lon2);

// The largest value seen and the case it came from.
struct Largest {
  double value = 0;
  std::string where;
  void see(double x, const std::string& what) {
    if (!(x <= value)) value = x, where = what;
  }
};

// The largest value within each band |key| <= limit (of latitude, say).
struct Bands {
  std::vector<double> limits;
  std::vector<Largest> largest;
  Bands(std::initializer_list<double> l) : limits(l), largest(l.size()) {}
  void see(double key, double x, const std::string& what) {
    for (std::size_t b = 0; b < limits.size(); ++b)
      if (std::fabs(key) <= limits[b]) largest[b].see(x, what);
  }
};

// Inputs per measured case.
inline constexpr int kPoints = 20000;

void legendre();  // coordtransport
void jadanza();   // azimuthtransport
void andoyer();   // pointdistance
void gauss();     // gaussconv
void grids();     // gaussconv's grids and --exact
void bowring();   // cartconv

}  // namespace accuracy
