// Prints, for each geodetic method of the suite, its largest difference from
// PROJ's exact results (geod, tmerc, geocent on the international ellipsoid)
// over random inputs from a fixed seed. Argument: a work folder.
#include "accuracy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "filter_run.h"
#include "geodesy/ellipsoid.h"

namespace accuracy {
namespace {
std::filesystem::path work;
}

std::vector<std::vector<double>> throughProj(const std::vector<std::string>& argv,
                                             const std::vector<std::string>& lines) {
  const std::string in = (work / "accuracy.in").string(), out = (work / "accuracy.out").string();
  {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(in.c_str(), "w"), std::fclose);
    for (const auto& line : lines) std::fputs(line.c_str(), f.get());
  }
  if (!bench::runFilter(argv, in, out).ok) {
    std::fprintf(stderr, "accuracy: %s failed\n", argv[0].c_str());
    std::exit(1);
  }
  std::vector<std::vector<double>> result;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(out.c_str(), "r"), std::fclose);
  std::vector<double> numbers;
  bool refused = false;
  while (bench::readNumbers(f.get(), numbers, refused)) result.push_back(numbers);
  if (result.size() != lines.size()) {
    std::fprintf(stderr, "accuracy: %s gave %zu lines for %zu\n", argv[0].c_str(), result.size(),
                 lines.size());
    std::exit(1);
  }
  return result;
}

double groundMetres(double lat1, double lon1, double lat2, double lon2) {
  const double phi = lat2 * M_PI / 180;
  const auto [N, RO] =
      geodesy::radiiOfCurvature(6378388, geodesy::eccentricitySquared(1 / 297.0), phi);
  const double dN = arcsec(lat1, lat2) / 3600 * M_PI / 180 * RO;
  const double dE = arcsec(lon1, lon2) / 3600 * M_PI / 180 * N * std::cos(phi);
  return std::hypot(dN, dE);
}

}  // namespace accuracy

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: accuracy_bench WORK_DIR\n");
    return 2;
  }
  for (const char* tool : {"proj", "invproj", "cs2cs", "geod"})
    if (!bench::onPath(tool)) {
      std::printf("(PROJ's %s is not installed: no accuracy figures)\n", tool);
      return 0;
    }
  accuracy::work = argv[1];
  std::filesystem::create_directories(accuracy::work);
  std::printf(
      "Largest differences from PROJ over %d random inputs per case "
      "(international ellipsoid 1924)\n",
      accuracy::kPoints);
  accuracy::legendre();
  accuracy::jadanza();
  accuracy::andoyer();
  accuracy::gauss();
  accuracy::grids();
  accuracy::bowring();
  return 0;
}
