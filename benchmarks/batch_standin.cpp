// Stand-in for the batch filters while they are being written: the formulas
// of four programs over lines of blank-separated numbers, called by the name
// it is run under. Only for trying the PROJ benchmark out.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cartesian.h"
#include "distance.h"
#include "gauss_direct.h"
#include "gauss_inverse.h"
#include "legendre.h"

int main(int argc, char** argv) {
  std::string name = argv[0];
  name = name.substr(name.rfind('/') + 1);
  bool inverse = false, full = false;
  for (int i = 1; i < argc; ++i) {
    inverse |= std::strcmp(argv[i], "-r") == 0;
    full |= std::strcmp(argv[i], "--full") == 0;
  }
  const char* m3 = full ? "%.16g" : "%.3f";
  const char* d9 = full ? "%.16g" : "%.9f";
  const char* d6 = full ? "%.16g" : "%.6f";
  const auto print = [](std::initializer_list<std::pair<const char*, double>> fields) {
    bool first = true;
    for (const auto& [fmt, x] : fields) {
      if (!first) std::putchar(' ');
      std::printf(fmt, x);
      first = false;
    }
    std::putchar('\n');
  };
  const auto ire24 = geodesy::ellipsoidCatalogue[0];
  char line[4200];
  while (std::fgets(line, sizeof line, stdin)) {
    double v[5] = {0, 0, 0, 0, 1};
    char* p = line;
    for (double& x : v) x = std::strtod(p, &p);
    if (name == "gaussconv" && !inverse) {
      const auto g = gaussconv::gaussDirect(v[0], v[1] - 15);
      print({{m3, g.coordE}, {m3, g.coordN}});
    } else if (name == "gaussconv") {
      const auto g = gaussconv::gaussInverse(v[0], v[1]);
      print({{d6, g.lat}, {d6, g.longRel + 15}});
    } else if (name == "cartconv" && !inverse) {
      const auto c = cartconv::geoToCartesian(v[0], v[1], v[2]);
      print({{m3, c.X}, {m3, c.Y}, {m3, c.Z}});
    } else if (name == "cartconv") {
      const auto g = cartconv::cartesianToGeo(v[0], v[1], v[2]);
      print({{d9, g.lat}, {d9, g.lon}, {m3, g.alt}});
    } else if (name == "pointdistance") {
      print({{m3, pointdistance::sphereDistance(v[0], v[1], v[2], v[3], 6371000)},
             {m3, pointdistance::ellipsoidDistance(v[0], v[1], v[2], v[3], 6378388,
                                                   0.003367003367)}});
    } else {
      const auto t = coordtransport::transportCoordinates(ire24, v[0], v[1], v[2], v[3], 1,
                                                          [](double, double, double, double) {});
      print({{d9, t.lat1}, {d9, t.long1}, {d9, t.alfa1}});
    }
  }
}
