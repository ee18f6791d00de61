// gaussconv's manual page and --help list every grid and datum of geodesy's
// tables with their values: a row added there and not here fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "geodesy/datums.h"
#include "geodesy/grids.h"
#include "process.h"
#include "suite.h"

namespace packaging {
namespace {

// The text with every run of blanks and line ends made one blank, so that a
// phrase is found wherever the lines were broken.
std::string oneLine(const std::string& text) {
  std::istringstream words(text);
  std::string joined, word;
  while (words >> word) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// A value of the tables as the texts write it: 1500000, 9998287.389.
std::string whole(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

TEST(GridLists, TheManualNamesEveryGridZoneAndDatum) {
  if (!available("man")) GTEST_SKIP() << "man is not installed";
  const std::string page = (kBuildDir / "share" / "man" / "man1" / "gaussconv.1.gz").string();
  const Outcome shown = run({"env", "MANWIDTH=200", "LC_ALL=C.UTF-8", "man", "-l", page});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const std::string text = oneLine(shown.out);
  for (const geodesy::Grid& grid : geodesy::kGrids) {
    EXPECT_TRUE(contains(text, std::string("--grid ") + grid.name));
    EXPECT_TRUE(contains(text, grid.shown));
    EXPECT_TRUE(contains(text, geodesy::datumName(grid.datum).crs));
    EXPECT_TRUE(contains(text, whole(grid.refused.eastingOffset)));
    EXPECT_TRUE(contains(text, whole(grid.refused.northing)));
    for (const geodesy::GridZone& zone : grid.zones) {
      EXPECT_TRUE(contains(text, "EPSG:" + std::to_string(zone.epsg)));
      EXPECT_TRUE(contains(text, whole(zone.falseEasting)));
    }
  }
  for (const geodesy::DatumName& datum : geodesy::kDatums) {
    EXPECT_TRUE(contains(text, datum.name));
    EXPECT_TRUE(contains(text, datum.crs));
  }
}

TEST(GridLists, HelpNamesEveryGridAndDatum) {
  const Outcome help = run({builtProgram("gaussconv"), "--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  const std::string text = oneLine(help.out);
  for (const geodesy::Grid& grid : geodesy::kGrids) {
    EXPECT_TRUE(contains(text, grid.name));
    for (const geodesy::GridZone& zone : grid.zones) {
      EXPECT_TRUE(contains(text, whole(zone.falseEasting)));
      EXPECT_TRUE(contains(text, whole(zone.centralMeridian) + "° E"));
    }
  }
  for (const geodesy::DatumName& datum : geodesy::kDatums) EXPECT_TRUE(contains(text, datum.name));
}

}  // namespace
}  // namespace packaging
