#include "batch_refusals.h"

#include <cstdio>

#include "language/language.h"

namespace gaussconv {
namespace {

// A value of the tables as a message writes it: 1500000, 9, 9998287.389.
std::string shownNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

std::vector<const geodesy::Grid*> tellingGrids(const geodesy::Grid& grid) {
  std::vector<const geodesy::Grid*> found;
  for (const geodesy::Grid& g : geodesy::kGrids)
    if (&g != &grid && g.zoneRule.eastFromEasting != 0) found.push_back(&g);
  return found;
}

Refusals::Refusals(const geodesy::Grid& grid) {
  const std::string offset = shownNumber(grid.refused.eastingOffset);
  for (const geodesy::GridZone& z : grid.zones) {
    eastingTooFar.push_back(
        language::fill(language::tr("E is more than {1} m from the false easting {2}"),
                       {offset, shownNumber(z.falseEasting)}));
    eastingOfGrid.emplace_back();
    for (const geodesy::Grid* other : tellingGrids(grid))
      eastingOfGrid.back().push_back(
          language::fill(language::tr("{1}: a {2} easting? then --grid {3}"),
                         {eastingTooFar.back(), other->shown, other->name}));
    if (grid.zoneRule.eastFromEasting != 0) {
      const geodesy::GridZone& other = &z == &grid.zones[0] ? grid.zones[1] : grid.zones[0];
      eastingOfOtherZone.push_back(language::fill(
          language::tr(
              "E is an easting of zone {1} of {2} (zone {3} from {4} on): -z {1} or -z auto"),
          {other.name, grid.shown, grid.zones[1].name,
           shownNumber(grid.zoneRule.eastFromEasting)}));
    }
    longTooFar.push_back(language::fill(
        language::tr(
            "long is too far from the central meridian {1}° E: 90° or more (89.7° at the equator)"),
        {shownNumber(z.centralMeridian)}));
  }
  northingTooFar = language::fill(
      language::tr("N lies beyond the pole: more than {1} m from the false northing {2}"),
      {shownNumber(grid.refused.northing), shownNumber(grid.falseNorthing)});
}

}  // namespace gaussconv
