#include "geodesy/exact.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <new>

#include "exact_module.h"
#include "numbers/arith.h"

namespace geodesy {
namespace {

// lib/geosuite/modules/geosuite-exact.so beside the directory of the
// running program: build/bin and build/lib in the build, /usr/bin and
// /usr/lib once installed. (One level below lib/geosuite, so that the package
// does not run ldconfig for a library no one links.)
std::string modulePath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : ".";
  dir.erase(dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
  return (dir.empty() ? std::string(".") : dir) + "/../lib/geosuite/modules/geosuite-exact.so";
}

// The module, loaded at the first call and kept to the end of the run;
// nullptr with the reason in `why` when it cannot be.
const GeosuiteExactModule* loadModule(std::string& why) {
  static std::string failure;
  static const GeosuiteExactModule* const module = [] () -> const GeosuiteExactModule* {
    const std::string path = modulePath();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      failure = std::string("the exact geodesic needs GeographicLib: ") + dlerror();
      return nullptr;
    }
    using Entry = const GeosuiteExactModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kExactModuleEntry));
    const GeosuiteExactModule* found = entry != nullptr ? entry() : nullptr;
    if (found == nullptr || found->version != kExactModuleVersion) {
      failure = path + " is not this build's exact-geodesic module";
      return nullptr;
    }
    return found;
  }();
  if (module == nullptr) why = failure;
  return module;
}


}  // namespace

console::Result<std::unique_ptr<const ExactGeodesic>> ExactGeodesic::open(double a, double s) {
  std::string why;
  const GeosuiteExactModule* module = loadModule(why);
  if (module == nullptr) return why;
  constexpr const char* kNoRadii = "the exact geodesic needs an ellipsoid with positive radii";
  if (!std::isfinite(a) || !std::isfinite(s) || !(a > 0) || !(s < 1)) return kNoRadii;
  try {
    GeosuiteGeodesic* solver = nullptr;
    {
      const console::ForeignArithmetic foreign;
      solver = module->create(a, s);
    }
    if (solver == nullptr) return kNoRadii;
    std::unique_ptr<const ExactGeodesic> made;
    try {
      made.reset(new ExactGeodesic(module, solver));
    } catch (const std::bad_alloc&) {
      module->destroy(solver);
      throw;
    }
    return made;
  } catch (const std::bad_alloc&) {
    return "the exact geodesic cannot have the memory it needs";
  }
}

ExactGeodesic::~ExactGeodesic() { module_->destroy(solver_); }

ExactGeodesic::End ExactGeodesic::direct(double lat1, double lon1, double azi1,
                                         double s12) const {
  double out[3];
  const console::ForeignArithmetic foreign;
  module_->direct(solver_, lat1, lon1, azi1, s12, out);
  return {out[0], out[1], out[2]};
}

ExactGeodesic::Line ExactGeodesic::inverse(double lat1, double lon1, double lat2,
                                           double lon2) const {
  double out[3];
  const console::ForeignArithmetic foreign;
  module_->inverse(solver_, lat1, lon1, lat2, lon2, out);
  return {out[0], out[1], out[2]};
}

}  // namespace geodesy
