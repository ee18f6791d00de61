/*
 * Converts a temperature given in one of five scales to all five. convert picks the function for
 * the source scale, which computes the other four values directly from the input in extended
 * precision and rounds each once to float, so no rounding passes from one scale to the next.
 */
#include "geodesy/temperature.h"

#include "numbers/arith.h"

namespace geodesy::temperature {
namespace {

using numbers::ext;
using numbers::storeFloat;

// The offsets as the program keeps them.
constexpr double kKelvinOffset = 273.15;
// 0 degrees Celsius in Rankine: 273.15 × 9 / 5.
constexpr double kRankineOfZero = 491.67;
// 273.15 × 4 / 5, the distance from absolute zero to 0 degrees in Réaumur's larger degrees.
constexpr double kReaumurOffset = 218.52;
constexpr double kFahrenheitRankine = 459.67;
constexpr double kFahrenheitOfZero = 32;
// 0 kelvin is -459.67 degrees Fahrenheit: the offset is 255.3722..., formed
// in the working precision, so that 32 degrees Fahrenheit give 273.150 kelvins
// as 0 degrees Celsius do.
constexpr ext kFahrenheitKelvin = ext(kFahrenheitRankine) * 5 / 9;

// The results are listed by position: Celsius, Réaumur, kelvin, Rankine, Fahrenheit. The ext in
// each ratio is needed, as 4 / 5 in integers would be 0.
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

// 212 gives 100 Celsius, 80 Réaumur, 373.15 kelvins and 671.67 Rankine.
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
    // Leaves the switch for the return below it, which also takes a value matching no case; a new
    // scale therefore needs its own case.
    case Scale::fahrenheit: break;
  }
  return fromFahrenheit(value);
}

}  // namespace geodesy::temperature
