#include "conversions.h"

#include "console/arith.h"

namespace tempconv {
namespace {

using console::ext;
using console::storeFloat;

// The offsets as the program keeps them; 255.37 is rounded on purpose, so
// 32 degrees Fahrenheit give 273.148 kelvins.
constexpr double kKelvinOffset = 273.15;
constexpr double kRankineOfZero = 491.67;
constexpr double kReaumurOffset = 218.52;
constexpr double kFahrenheitRankine = 459.67;
constexpr double kFahrenheitKelvin = 255.37;
constexpr double kFahrenheitOfZero = 32;

Temperatures fromCelsius(float tC) {
  return {tC, storeFloat(ext(4) / 5 * tC), storeFloat(kKelvinOffset + ext(tC)),
          storeFloat(ext(9) / 5 * tC + kRankineOfZero),
          storeFloat(ext(9) / 5 * tC + kFahrenheitOfZero)};
}

Temperatures fromReaumur(float tRe) {
  return {storeFloat(ext(5) / 4 * tRe), tRe, storeFloat(ext(5) / 4 * tRe + kKelvinOffset),
          storeFloat(ext(9) / 4 * tRe + kRankineOfZero),
          storeFloat(ext(9) / 4 * tRe + kFahrenheitOfZero)};
}

Temperatures fromKelvin(float tK) {
  return {storeFloat(ext(tK) - kKelvinOffset), storeFloat(ext(4) / 5 * tK - kReaumurOffset), tK,
          storeFloat(ext(9) / 5 * tK), storeFloat(ext(9) / 5 * tK - kFahrenheitRankine)};
}

Temperatures fromRankine(float tRa) {
  return {storeFloat(ext(5) / 9 * tRa - kKelvinOffset),
          storeFloat(ext(4) / 9 * tRa - kReaumurOffset), storeFloat(ext(5) / 9 * tRa), tRa,
          storeFloat(ext(tRa) - kFahrenheitRankine)};
}

Temperatures fromFahrenheit(float tF) {
  return {storeFloat(ext(5) / 9 * (ext(tF) - kFahrenheitOfZero)),
          storeFloat(ext(4) / 9 * (ext(tF) - kFahrenheitOfZero)),
          storeFloat(ext(5) / 9 * tF + kFahrenheitKelvin),
          storeFloat(kFahrenheitRankine + ext(tF)), tF};
}

}  // namespace

Temperatures convert(Scale from, float value) {
  switch (from) {
    case Scale::celsius: return fromCelsius(value);
    case Scale::reaumur: return fromReaumur(value);
    case Scale::kelvin: return fromKelvin(value);
    case Scale::rankine: return fromRankine(value);
    case Scale::fahrenheit: break;
  }
  return fromFahrenheit(value);
}

}  // namespace tempconv
