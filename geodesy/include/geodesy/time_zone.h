// A longitude in degrees, minutes and seconds of arc and of time, from
// Greenwich and from the time-zone meridian 15 degrees east. Pure.
// Fifteen degrees of longitude to the hour (360° in 24 hours of mean time),
// exact for any longitude; 15° E is the meridian of Central European Time,
// one hour ahead of Greenwich.
#pragma once

namespace geodesy {

// Each part truncated toward zero but the two seconds, which keep their fraction.
struct LongitudeParts {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  double hours = 0;  // 15 degrees to the hour
  double timeMinutes = 0;
  double timeSeconds = 0;
};

LongitudeParts splitLongitude(double value);

struct TimeZoneLongitude {
  double longFuso15 = 0;  // longGw - 15: + east (clock ahead), - west
  LongitudeParts partsGw;
  LongitudeParts partsFuso15;  // made non-negative when longFuso15 < 0
};

TimeZoneLongitude timeZoneLongitude(double longGw);

}  // namespace geodesy
