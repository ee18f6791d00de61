// The pure formulas of every program, one call at a time, with inputs from
// the programs' own examples.
#include <benchmark/benchmark.h>

#include "geodesy/angle_units.h"
#include "geodesy/jadanza.h"
#include "geodesy/cartesian.h"
#include "geodesy/gauss_direct.h"
#include "geodesy/gauss_inverse.h"
#include "geodesy/time_zone.h"
#include "geodesy/distance.h"
#include "geodesy/slope.h"
#include "geodesy/temperature.h"

namespace {

const geodesy::Ellipsoid ire24{"IRE24", 6378388, 0.003367003367};

// Calls `f` once per iteration with an input the optimiser cannot see through.
template <class F>
void perCall(benchmark::State& state, double input, F f) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto out = f(input);
    benchmark::DoNotOptimize(out);
  }
}

void GaussDirect(benchmark::State& s) {
  perCall(s, 45, [](double lat) { return geodesy::gaussDirect(lat, 3); });
}
void GaussInverse(benchmark::State& s) {
  perCall(s, 4983043.125, [](double n) { return geodesy::gaussInverse(500000, n); });
}
void TimeZoneLongitude(benchmark::State& s) {
  perCall(s, 12.5, [](double lon) { return geodesy::timeZoneLongitude(lon); });
}
void AzimuthTransport(benchmark::State& s) {
  perCall(s, 45, [](double lat) { return geodesy::transportAzimuth(ire24, lat, 100000, 30); });
}
void SphereDistance(benchmark::State& s) {
  perCall(s, 45, [](double lat) { return geodesy::sphereDistance(lat, 7, 41, 12, 6371000); });
}
void EllipsoidDistance(benchmark::State& s) {
  perCall(s, 45, [](double lat) {
    return geodesy::ellipsoidDistance(lat, 7, 41, 12, 6378388, 0.003367003367);
  });
}
void AngleFromSexagesimal(benchmark::State& s) {
  perCall(s, 45, [](double d) { return geodesy::angles::fromSexagesimal({d, 30, 0}); });
}
void AngleFromRadians(benchmark::State& s) {
  perCall(s, 0.75, [](double r) { return geodesy::angles::fromValue(geodesy::angles::Unit::radians, r); });
}
void GeographicToCartesian(benchmark::State& s) {
  perCall(s, 45, [](double lat) { return geodesy::geoToCartesian(lat, 9, 100); });
}
void CartesianToGeographic(benchmark::State& s) {
  perCall(s, 4462248.936,
          [](double x) { return geodesy::cartesianToGeo(x, 706753.265, 4487499.747); });
}
void SlopeFromInclination(benchmark::State& s) {
  perCall(s, 45, [](double i) { return geodesy::slope::fromInclination(i); });
}
void InclinationFromSlope(benchmark::State& s) {
  perCall(s, 100, [](double p) { return geodesy::slope::fromSlope(p); });
}
void TemperatureFromCelsius(benchmark::State& s) {
  perCall(s, 100, [](double c) { return geodesy::temperature::convert(geodesy::temperature::Scale::celsius, static_cast<float>(c)); });
}

BENCHMARK(GaussDirect);
BENCHMARK(GaussInverse);
BENCHMARK(TimeZoneLongitude);
BENCHMARK(AzimuthTransport);
BENCHMARK(SphereDistance);
BENCHMARK(EllipsoidDistance);
BENCHMARK(AngleFromSexagesimal);
BENCHMARK(AngleFromRadians);
BENCHMARK(GeographicToCartesian);
BENCHMARK(CartesianToGeographic);
BENCHMARK(SlopeFromInclination);
BENCHMARK(InclinationFromSlope);
BENCHMARK(TemperatureFromCelsius);

}  // namespace
