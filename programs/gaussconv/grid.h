// The plane grids of the two zones: the same projection and scale 0.9996,
// told apart by the false easting, each with its own datum.
//   UTM          ED50 / UTM zones 32 and 33 (EPSG:23032, 23033): 500000
//   Gauss-Boaga  Roma40 (Monte Mario; EPSG:3003 Ovest, 3004 Est): 1500000 in
//                zone 1, 2520000 in zone 2
#pragma once

namespace gaussconv {

enum class Grid { utm, boaga };

// The false easting of zone 1 or 2 on the grid, metres.
double gridFalseEasting(Grid grid, int zone);

// The central meridian of zone 1 or 2, degrees east.
inline double centralMeridian(int zone) { return zone == 1 ? 9 : 15; }

// The zone of a longitude from Greenwich: 1 west of 12° E, 2 from 12° E.
inline int zoneOfLongitude(double longGw) { return longGw < 12 ? 1 : 2; }

// The zone of a Gauss-Boaga easting: 1 below 2000000 m, else 2.
inline int zoneOfBoagaEasting(double coordE) { return coordE < 2000000 ? 1 : 2; }

// The farthest a batch easting may lie from its grid's false easting, metres:
// some 9 degrees of longitude at the equator, well beyond either zone.
inline constexpr double maxGridOffset = 1000000;

}  // namespace gaussconv
