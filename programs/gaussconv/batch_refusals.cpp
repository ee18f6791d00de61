/*
 * Words the refusals of one grid in advance, so that refusing a line only picks a finished text.
 * The constructor walks the zones in the grid's order, which makes a zone's place in the table its
 * index in the lists filled for every zone.
 */
#include "batch_refusals.h"

#include "language/language.h"

namespace gaussconv {

using geodesy::shownValue;

Refusals::Refusals(const geodesy::Grid& grid) {
  const std::string offset = shownValue(grid.refused.eastingOffset);
  for (const geodesy::GridZone& z : grid.zones) {
    eastingTooFar.push_back(
        language::fill(language::tr("E is more than {1} m from the false easting {2}"),
                       {offset, shownValue(z.falseEasting)}));
    // Added even when no telling grid follows, so that the outer index stays the zone's place.
    eastingOfGrid.emplace_back();
    for (const geodesy::Grid* other : geodesy::tellingGrids(grid))
      eastingOfGrid.back().push_back(
          language::fill(language::tr("{1}: a {2} easting? then --grid {3}"),
                         {eastingTooFar.back(), other->shown, other->name}));
    // A zero rule leaves eastingOfOtherZone empty; a nonzero one needs a grid with at least two
    // zones, since zones[1] is read.
    if (grid.zoneRule.eastFromEasting != 0) {
      const geodesy::GridZone& other = &z == &grid.zones[0] ? grid.zones[1] : grid.zones[0];
      eastingOfOtherZone.push_back(language::fill(
          language::tr(
              "E is an easting of zone {1} of {2} (zone {3} from {4} on): -z {1} or -z auto"),
          {other.name, grid.shown, grid.zones[1].name,
           shownValue(grid.zoneRule.eastFromEasting)}));
    }
    longTooFar.push_back(language::fill(
        language::tr(
            "long is too far from the central meridian {1}° E: 90° or more (89.7° at the equator)"),
        {shownValue(z.centralMeridian)}));
  }
  northingTooFar = language::fill(
      language::tr("N lies beyond the pole: more than {1} m from the false northing {2}"),
      {shownValue(grid.refused.northing), shownValue(grid.falseNorthing)});
}

}  // namespace gaussconv
