// How long coordtransport takes for a long transport, and where the time goes:
// the whole run from the data screen to the results, one series step alone,
// and the progress screen that every step redraws.
#include <benchmark/benchmark.h>

#include "../programs/coordtransport/flow.h"
#include "geodesy/legendre.h"
#include "../programs/coordtransport/results.h"
#include "harness/testing.h"

namespace {

const geodesy::Ellipsoid ire24{"IRE24", 6378388, 0.003367003367};

// IRE24, then 1,000,000 steps of 100 m from 45° N, 10° with azimuth 30°.
void WholeRunOfAMillionSteps(benchmark::State& state) {
  for (auto _ : state) {
    const auto result = harness::run(coordtransport::run, "a45\r10\r100\r30\r1000000\rc");
    benchmark::DoNotOptimize(result.status);
  }
  state.counters["steps/s"] =
      benchmark::Counter(1e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRunOfAMillionSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same million steps without a screen: what the formulas alone cost.
void MillionStepsFormulasAlone(benchmark::State& state) {
  for (auto _ : state) {
    const auto r = geodesy::transportCoordinates(ire24, 45, 10, 100, 30, 1e6,
                                                        [](double, double, double, double) {});
    benchmark::DoNotOptimize(r.lat1);
  }
}
BENCHMARK(MillionStepsFormulasAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

// One step, checked (every stored quantity tested) or quick (as the transport
// runs it), along the first steps of the million.
template <geodesy::StepEnd (*step)(double, double, double, double, double, double)>
void OneStep(benchmark::State& state) {
  const double e2 = geodesy::eccentricitySquared(ire24.s);
  double lat = 45, lon = 10, az = 30;
  for (auto _ : state) {
    const geodesy::StepEnd end = step(ire24.a, e2, lat, lon, az, 100);
    lat = end.lat1;
    lon = end.long1;
    az = end.az1;
  }
  benchmark::DoNotOptimize(lat + lon + az);
}
geodesy::StepEnd quickStep(double a, double e2, double lat, double lon, double az,
                                  double sigma) {
  return geodesy::quickLegendreStep(a, e2, lat, lon, az, sigma);
}
BENCHMARK(OneStep<geodesy::legendreStep>)->Name("OneLegendreStepChecked");
BENCHMARK(OneStep<quickStep>)->Name("OneLegendreStepQuick");

// The progress screen inside a program run, redrawn `steps` times.
void redrawProgress() {
  for (int i = 1; i <= 100000; ++i) coordtransport::showProgress(i, 45.77740680000975, 10.64285063706917, 30.45761542026073);
}

void ProgressScreen(benchmark::State& state) {
  for (auto _ : state) {
    const auto result = harness::run(redrawProgress, "");
    benchmark::DoNotOptimize(result.status);
  }
  state.counters["screens/s"] = benchmark::Counter(1e5 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(ProgressScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
