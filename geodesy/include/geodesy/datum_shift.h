// Datum shifts of geographic coordinates, by PROJ's library. The library is
// loaded when the first shift is made: a run that shifts nothing starts and
// runs as if it were not there.
#pragma once

#include <memory>
#include <string>

#include "geodesy/datums.h"
#include "numbers/refusal.h"

namespace geodesy {

// A shift from one datum to another and back, each way by the operations PROJ
// chooses for the point's area (never a ballpark that shifts nothing). PROJ
// knows the shifts of the Italian datums to and from WGS84, not among them:
// between two datums neither of which is WGS84 the shift goes through it.
// An object belongs to one thread: it holds its own PROJ context. Another
// thread takes a copy(), which is made from this one without PROJ's database.
class DatumShift {
 public:
  // The shift, or why PROJ cannot make it (its library, its database, no
  // operation, no memory).
  static numbers::Result<std::unique_ptr<DatumShift>> make(Datum from, Datum to);
  // The shift by a horizontal shift grid (NTv2 .gsb) from a grid's datum to
  // ETRF2000 or ETRS89, taken the other way: from the file's target datum to
  // its source, and back to it. A point outside the grid is refused, never
  // shifted otherwise. Or why not: PROJ cannot read the file as a grid.
  static numbers::Result<std::unique_ptr<DatumShift>> fromGridFile(const std::string& file);
  ~DatumShift();
  DatumShift(const DatumShift&) = delete;
  DatumShift& operator=(const DatumShift&) = delete;

  // The same shift on a context of its own, for another thread; copies are
  // made one at a time, so that any thread may ask, but the original must
  // not shift meanwhile: keep it for copying only.
  numbers::Result<std::unique_ptr<DatumShift>> copy() const;

  // Shifts `lat` and `lon` (decimal degrees, north and east positive) from
  // `from` to `to`, or back; refused, the point left as it was, when PROJ
  // cannot shift it.
  numbers::Refusal shift(double& lat, double& lon, bool back = false) const;

 private:
  DatumShift() = default;
  numbers::Refusal startContext();

  struct Steps;
  std::unique_ptr<Steps> steps_;
};

}  // namespace geodesy
