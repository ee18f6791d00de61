// Deterministic pseudo-random numbers for benchmark inputs: the same seed
// gives the same points on every machine and compiler (splitmix64, with the
// uniform values built from its bits by hand rather than by a library
// distribution, whose results the C++ library may choose).
#pragma once

#include <cstdint>

namespace bench {

class RandomPoints {
 public:
  explicit RandomPoints(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [lo, hi).
  double uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53;
  }

 private:
  std::uint64_t state_;
};

}  // namespace bench
