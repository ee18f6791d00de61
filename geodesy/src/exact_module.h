// What the exact-geodesic module gives the programs that load it: a table of
// plain C functions, so that neither C++ exceptions nor the library's own
// types cross between the two. The module is built from
// geodesy/module/exact_module.cpp.
#pragma once

extern "C" {

// One ellipsoid's solver, owned by the module.
struct GeosuiteGeodesic;

struct GeosuiteExactModule {
  int version;  // kExactModuleVersion of the module's build
  // The solver for equatorial radius `a` (metres) and flattening `f`, or
  // nullptr when the library refuses them (a or the polar radius not positive).
  GeosuiteGeodesic* (*create)(double a, double f);
  void (*destroy)(GeosuiteGeodesic* geodesic);
  // The direct problem from latitude `lat1`, longitude `lon1` (east
  // positive) and azimuth `azi1` (clockwise from north), degrees, over `s12`
  // metres: out = {lat2, lon2, azi2}, lon2 followed continuously from lon1.
  void (*direct)(const GeosuiteGeodesic* geodesic, double lat1, double lon1, double azi1,
                 double s12, double out[3]);
  // The inverse problem between two points: out = {s12, azi1, azi2}, azi2
  // being the azimuth in the direction of travel.
  void (*inverse)(const GeosuiteGeodesic* geodesic, double lat1, double lon1, double lat2,
                  double lon2, double out[3]);
};

// The module's one exported symbol.
const GeosuiteExactModule* geosuite_exact_module(void);
}

inline constexpr int kExactModuleVersion = 1;
inline constexpr const char* kExactModuleEntry = "geosuite_exact_module";
