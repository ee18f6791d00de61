#include "grid.h"

#include "geodesy/gauss_constants.h"

namespace gaussconv {

double gridFalseEasting(Grid grid, int zone) {
  if (grid == Grid::utm) return geodesy::falseEasting;
  return zone == 1 ? 1500000 : 2520000;
}

}  // namespace gaussconv
