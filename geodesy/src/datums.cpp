#include "geodesy/datums.h"

namespace geodesy {

const DatumName& datumName(Datum datum) {
  for (const DatumName& d : kDatums)
    if (d.datum == datum) return d;
  return kDatums[0];
}

}  // namespace geodesy
