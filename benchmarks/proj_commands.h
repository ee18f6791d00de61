// PROJ's definitions of what our programs compute, for its command-line tools.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// Zone 2 of the Italian grid: the transverse Mercator on the international
// ellipsoid, central meridian 15 E, scale 0.9996, false easting 500000, no
// false northing.
inline const std::vector<std::string> zone2 = {"+proj=tmerc", "+ellps=intl", "+lon_0=15",
                                               "+k=0.9996", "+x_0=500000"};
inline const std::vector<std::string> geographic = {"+proj=latlong", "+ellps=intl"};
inline const std::vector<std::string> geocentric = {"+proj=geocent", "+ellps=intl"};

// A command: `head` followed by each of `parts`.
inline std::vector<std::string> join(std::vector<std::string> head,
                                     std::initializer_list<std::vector<std::string>> parts) {
  for (const auto& p : parts) head.insert(head.end(), p.begin(), p.end());
  return head;
}

}  // namespace bench
