// The transport as the program computes it (each step quick, computed again
// checked only after a fault flag; the progress rows printed only when a frame
// is due and after the last step) against the straightforward transport kept
// here as the reference: every stored quantity checked, the library's own
// sine, cosine, tangent and power, the progress rows printed after every step.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "numbers/arith.h"
#include "screen/console.h"
#include "numbers/items.h"
#include "harness/testing.h"
#include "flow.h"
#include "geodesy/legendre.h"
#include "results.h"

namespace {

using numbers::ext;
using numbers::store;
using geodesy::pi;
using geodesy::StepEnd;
using geodesy::TransportResult;

double toRadians(double degrees) { return store(static_cast<ext>(pi) / 180 * degrees); }
double toDegrees(double radians) { return store(180 / static_cast<ext>(pi) * radians); }

StepEnd referenceStep(double a, double e2, double lat, double lon, double az, double sigma) {
  const double phi = toRadians(lat);
  const double lambda = toRadians(lon);
  const double alpha = toRadians(az);
  const auto [N, RO] = geodesy::radiiOfCurvature(a, e2, phi);
  const ext sa = std::sin(ext(alpha)), ca = std::cos(ext(alpha));
  const ext tp = std::tan(ext(phi)), cp = std::cos(ext(phi));
  const ext sin2a = std::sin(2 * ext(alpha)), sin3a = std::sin(3 * ext(alpha));
  const ext sg = sigma;
  const double k = geodesy::k;

  const double P1 = store((ca * sg) / RO);
  const double P2 = store(((sg * sg) * tp) / ((ext(RO) * 2) * N));
  const double P3 = store((sa * sa) + (k * (cp * cp)) * (ca * ca));
  const double P4 = store(((sa * sa) * ca) / ((ext(RO) * 6) * (ext(N) * N)));
  const double P5 = store(3 * (tp * tp) + 1);
  const double phi1 = store(((ext(P1) + phi) - ext(P3) * P2) - (P4 * (sg * (sg * sg))) * P5);

  const double Q1 = store((sa * sg) / (cp * N));
  const double Q2 = store((((sg * sg) * tp) * sin2a) / (((ext(N) * N) * 2) * cp));
  const double Q3 = store((sg * (sg * sg)) / ((ext(N) * 6) * cp));
  const double Q4 = store((sin2a * ca) / (ext(RO) * N));
  const double Q5 = store((((tp * tp) * 2) * sin3a) / (ext(N) * N));
  const double lambda1 = store(((ext(Q1) + lambda) + Q2) + (ext(Q5) + Q4) * Q3);

  const double R1 = store(((tp * sg) * sa) / N);
  const double R2 = store((((sg * sg) * sa) * ca) / 2);
  const double R3 = store(1 / (ext(N) * RO));
  const double R4 = store(((tp * tp) / (ext(N) * N)) * 2);
  const double alpha1 = store((ext(R1) + alpha) + (ext(R4) + R3) * R2);

  return {phi1, lambda1, alpha1, toDegrees(phi1), toDegrees(lambda1), toDegrees(alpha1)};
}

double clairaut(double phi, double N, double alpha) {
  return store((std::cos(ext(phi)) * N) * std::sin(ext(alpha)));
}

struct Case {
  geodesy::Ellipsoid ellipsoid;
  coordtransport::Inputs in;
};

using Step = StepEnd (*)(double a, double e2, double lat, double lon, double az, double sigma);

TransportResult referenceTransport(const Case& c, const geodesy::StepReport& onStep,
                                   Step step = referenceStep) {
  const coordtransport::Inputs& in = c.in;
  const double a = c.ellipsoid.a;
  const double phi0 = toRadians(in.lat0);
  const double alpha0 = toRadians(in.alfa0);
  const double e2 = geodesy::eccentricitySquared(c.ellipsoid.s);
  TransportResult r;
  const auto stopped = [](geodesy::Outside why) {
    TransportResult left;
    left.outside = why;
    return left;
  };
  StepEnd end{};
  double lat = in.lat0, lon = in.long0, az = in.alfa0;
  while (r.iterCount != in.nIter) {
    if (geodesy::mayReachPole(a, e2, lat, in.sigma)) return stopped(geodesy::Outside::pole);
    r.iterCount = store(ext(r.iterCount) + 1);
    end = step(a, e2, lat, lon, az, in.sigma);
    if (!(std::fabs(end.lat1) <= 90 && std::isfinite(end.long1) && std::isfinite(end.az1)))
      return stopped(geodesy::Outside::beyond);
    lat = end.lat1;
    lon = end.long1;
    az = end.az1;
    onStep(r.iterCount, end.lat1, end.long1, end.az1);
  }
  r.N0 = geodesy::primeVerticalRadius(a, e2, phi0);
  r.RO0 = geodesy::meridianRadius(a, e2, phi0);
  r.N1 = geodesy::primeVerticalRadius(a, e2, end.phi1);
  r.RO1 = geodesy::meridianRadius(a, e2, end.phi1);
  const double phim = store((ext(end.phi1) + phi0) / 2);
  r.latm = store((180 * ext(phim)) / pi);
  r.Nm = geodesy::primeVerticalRadius(a, e2, phim);
  r.ROm = geodesy::meridianRadius(a, e2, phim);
  r.lat1 = end.lat1;
  r.long1 = end.long1;
  r.alfa1 = end.az1;
  r.sigma01 = store(ext(in.nIter) * in.sigma);
  r.C0 = clairaut(phi0, r.N0, alpha0);
  r.C1 = clairaut(end.phi1, r.N1, end.alpha1);
  r.scarto = store(ext(r.C0) - r.C1);
  return r;
}

// FNV-1a over the bytes of values and texts.
struct Hash {
  std::uint64_t h = 14695981039346656037u;
  void add(const void* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211u;
  }
  void add(double x) { add(&x, sizeof x); }
  void add(const std::string& s) { add(s.data(), s.size()); }
};

std::uint64_t stepsHash(const TransportResult& r, Hash h) {
  for (double x : {r.lat1, r.long1, r.alfa1, r.latm, r.N0, r.RO0, r.Nm, r.ROm, r.N1, r.RO1,
                   r.sigma01, r.C0, r.C1, r.scarto, r.iterCount})
    h.add(x);
  return h.h;
}

// The data as typed, and the case with the numbers the program reads from it.
struct TypedCase {
  std::string keys;
  Case c;
};

std::string typed(std::mt19937_64& random, double low, double high, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals,
                std::uniform_real_distribution<double>(low, high)(random));
  return text;
}

TypedCase randomCase(std::mt19937_64& random) {
  const int entry = static_cast<int>(random() % 8);
  const std::string lat0 = typed(random, -90, 90, 7), long0 = typed(random, -180, 180, 7);
  const std::string sigma = typed(random, -100000, 100000, 3), alfa0 = typed(random, -720, 720, 6);
  // Mostly short transports, some of thousands of steps.
  const double steps = std::floor(std::exp(std::uniform_real_distribution<double>(0, 8)(random)));
  const std::string nIter = std::to_string(static_cast<int>(steps));
  TypedCase t;
  t.keys = std::string(1, static_cast<char>('a' + entry)) + lat0 + "\r" + long0 + "\r" + sigma +
           "\r" + alfa0 + "\r" + nIter + "\rc";
  t.c.ellipsoid = geodesy::ellipsoidCatalogue[static_cast<std::size_t>(entry)];
  t.c.in = {numbers::numberItem(lat0), numbers::numberItem(long0), numbers::numberItem(sigma),
            numbers::numberItem(alfa0), steps};
  return t;
}

// The reference flow from "c" on: the screen cleared, the rows after every
// step, then the results; every step's end values are hashed on the way.
const Case* flowCase = nullptr;
Step flowStep = referenceStep;
Hash flowSteps;
void referenceComputation() {
  console::clearScreen();
  const TransportResult r = referenceTransport(
      *flowCase,
      [](double n, double lat1, double long1, double az1) {
        for (double x : {n, lat1, long1, az1}) flowSteps.add(x);
        coordtransport::showProgress(n, lat1, long1, az1);
      },
      flowStep);
  flowSteps.h = stepsHash(r, flowSteps);
  coordtransport::showResults(flowCase->ellipsoid, flowCase->in, r);
  console::pollKey();  // where the program waits for its key
}

// Three thousand transports on every catalogue ellipsoid, forwards and
// backwards, azimuths up to two turns either way, up to about 3000 steps.
TEST(QuickTransport, EveryStepAndTheScreenAsTheReference) {
  std::mt19937_64 random(20261224);
  const char* asked = std::getenv("GEOSUITE_PROOF_TRANSPORTS");  // for a longer run
  const long transports = asked != nullptr ? std::atol(asked) : 3000;
  long steps = 0, outside = 0;
  for (long i = 0; i < transports; ++i) {
    const TypedCase t = randomCase(random);
    const Case& c = t.c;
    Hash quickSteps;
    const TransportResult quick = geodesy::transportCoordinates(
        c.ellipsoid, c.in.lat0, c.in.long0, c.in.sigma, c.in.alfa0, c.in.nIter,
        [&](double n, double lat1, double long1, double az1) {
          for (double x : {n, lat1, long1, az1}) quickSteps.add(x);
        });
    flowCase = &c;
    flowStep = referenceStep;
    flowSteps = Hash{};
    const auto expected = harness::run(referenceComputation, "");
    ASSERT_EQ(stepsHash(quick, quickSteps), flowSteps.h) << t.keys;

    const auto program = harness::run(coordtransport::run, t.keys);
    if (quick.outside != geodesy::Outside::no) {  // the bell and the data entry again
      ASSERT_EQ(program.bells, 1) << t.keys;
      ASSERT_EQ(program.screen.rowText(5).find(" latitudine"), 0u) << t.keys;
      ++outside;
      continue;
    }
    ASSERT_EQ(program.status, expected.status) << t.keys;
    ASSERT_EQ(program.screen.text(), expected.screen.text()) << t.keys;
    steps += static_cast<long>(c.in.nIter);
  }
  EXPECT_GT(steps, 250 * transports);
  EXPECT_GT(outside, 0);
}

// The program's transport, each step's end values hashed and its rows
// printed after every step, as the reference flow prints them.
void quickComputation() {
  console::clearScreen();
  const Case& c = *flowCase;
  const TransportResult r = geodesy::transportCoordinates(
      c.ellipsoid, c.in.lat0, c.in.long0, c.in.sigma, c.in.alfa0, c.in.nIter,
      [](double n, double lat1, double long1, double az1) {
        for (double x : {n, lat1, long1, az1}) flowSteps.add(x);
        coordtransport::showProgress(n, lat1, long1, az1);
      });
  flowSteps.h = stepsHash(r, flowSteps);
  coordtransport::showResults(c.ellipsoid, c.in, r);
  console::pollKey();
}

// Values where a guard of the quick step must decide: latitudes at and near
// the poles and on the equator, azimuths on the axes (sines or cosines of
// zero, or nearly), 60° and 120° (sin 3α through zero), distances of zero,
// subnormal, beyond any step and large enough to overflow, ellipsoids with
// tiny, huge and negative flattenings. Every step and the screen as the
// reference; a transport that faults gives the checked step's report.
TEST(QuickTransport, EdgesAsTheReference) {
  const double subnormal = std::ldexp(1.0, -1070);
  const geodesy::Ellipsoid ellipsoids[] = {
      geodesy::ellipsoidCatalogue[0], {"x", 6378137, 1e-300}, {"x", 6378137, -0.5},
      {"x", 6378137, 0.99}, {"x", 1e-150, 0.0033}, {"x", 1e150, 0.0033}};
  const double lats[] = {90, -90, 89.9999999999, -0.0, 0, 45, 1e-310};
  const double azimuths[] = {0, 90, 180, 270, 360, -90, 60, 120, -0.0, 1e-300, 45};
  const double sigmas[] = {0, -0.0, subnormal, 1e-150, 100000, -100000, 1e7, 1e100, 1e200};
  long compared = 0, faulted = 0;
  for (const auto& ellipsoid : ellipsoids)
    for (double lat : lats)
      for (double az : azimuths)
        for (double sigma : sigmas) {
          const Case c{ellipsoid, {lat, 10, sigma, az, 3}};
          flowCase = &c;
          char what[160];
          std::snprintf(what, sizeof what, "a=%g s=%g lat=%g az=%g sigma=%g", ellipsoid.a,
                        ellipsoid.s, lat, az, sigma);
          flowSteps = Hash{};
          const auto quick = harness::run(quickComputation, "");
          const std::uint64_t quickHash = flowSteps.h;
          // The checked step of the program itself, whose fault report names its own line.
          flowStep = geodesy::legendreStep;
          flowSteps = Hash{};
          const auto checked = harness::run(referenceComputation, "");
          ASSERT_EQ(quick.status, checked.status) << what;
          ASSERT_EQ(quick.screen.text(), checked.screen.text()) << what;
          if (quick.status == numbers::kExitFault) {
            ++faulted;
            continue;
          }
          ASSERT_EQ(quickHash, flowSteps.h) << what;
          flowStep = referenceStep;
          flowSteps = Hash{};
          const auto reference = harness::run(referenceComputation, "");
          ASSERT_EQ(reference.screen.text(), quick.screen.text()) << what;
          ASSERT_EQ(quickHash, flowSteps.h) << what;
          ++compared;
        }
  EXPECT_GT(compared, 1000);
  EXPECT_GT(faulted, 100);
}

// A typed ellipsoid with a tiny radius: each step may reach a pole, going
// round the ellipsoid many times, and the program sounds the bell and asks
// again, where the longitude grew by about 10^305 a step until its degrees
// overflowed. The checked step itself still reports that overflow at the
// same step, as the screen did.
TEST(QuickTransport, TinyEllipsoidsLeaveTheDomain) {
  struct Fault {
    const char *a, *sigma;
    int stepsDone;
  } faults[] = {{"1e-96", "50000", 55}, {"1e-97", "50000", 6}, {"1e-97", "-100000", 2}};
  for (const Fault& f : faults) {
    const std::string keys = std::string("nx\r") + f.a + "\r0.0033\rc45\r10\r" + f.sigma + "\r30\r100000\rc";
    const auto program = harness::run(coordtransport::run, keys);
    EXPECT_EQ(program.bells, 1) << keys;
    EXPECT_EQ(program.screen.rowText(5).find(" latitudine"), 0u) << keys;

    const double a = numbers::numberItem(f.a), e2 = geodesy::eccentricitySquared(0.0033);
    const double sigma = numbers::numberItem(f.sigma);
    EXPECT_TRUE(geodesy::mayReachPole(a, e2, 45, sigma));
    const auto steps = harness::run(
        [&] {
          StepEnd end{0, 0, 0, 45, 10, 30};
          for (int n = 1;; ++n) {
            end = geodesy::legendreStep(a, e2, end.lat1, end.long1, end.az1, sigma);
            console::clearScreen();
            console::printNumber(n);
          }
        },
        "");
    EXPECT_EQ(steps.status, numbers::kExitFault) << keys;
    EXPECT_EQ(steps.screen.rowText(1), " " + std::to_string(f.stepsDone)) << keys;
    EXPECT_NE(steps.screen.text().find("\nError 6  at pgm-ctr: "), std::string::npos) << keys;
  }
}

// A caller that takes faults as errors (batch use) tests the flags itself after
// its problem: flags raised before a step stay raised, and the step's values
// are those of the checked step.
TEST(QuickTransport, FlagsRaisedBeforeAStepStay) {
  const geodesy::Ellipsoid& ire24 = geodesy::ellipsoidCatalogue[0];
  const double e2 = geodesy::eccentricitySquared(ire24.s);
  const numbers::FaultsAsErrors asErrors;
  numbers::resetFaults(FE_OVERFLOW);
  const StepEnd quick = geodesy::quickLegendreStep(ire24.a, e2, 45, 10, 30, 100000);
  EXPECT_EQ(numbers::faultFlags(), FE_OVERFLOW);
  numbers::resetFaults(0);
  const StepEnd checked = geodesy::legendreStep(ire24.a, e2, 45, 10, 30, 100000);
  EXPECT_EQ(std::memcmp(&quick, &checked, sizeof quick), 0);
}

}  // namespace
