// --shift-grid with a small NTv2 file written here: a grid from Roma40 to
// ETRF2000 over 41° to 43° N, 11° to 14° E, every node shifting 1.5" north
// and 0.5" east. The expected digits are PROJ's for the same file
// (cct +proj=pipeline ... +inv +proj=hgridshift +grids=FILE +proj=tmerc
// +ellps=intl +lon_0=15 +k=0.9996 +x_0=2520000), taken once.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch.h"
#include "harness/testing_batch.h"
#include "language/language.h"

namespace gaussconv {
namespace {

// NTv2's records: an eight-letter name and eight bytes of value.
class Ntv2 {
 public:
  void text(const char* name, const char* value) {
    put(name);
    put(value);
  }
  void integer(const char* name, std::int32_t value) {
    put(name);
    raw(&value, 4);
    raw("\0\0\0\0", 4);
  }
  void real(const char* name, double value) {
    put(name);
    raw(&value, 8);
  }
  void node(float north, float west) {
    const float values[] = {north, west, 0, 0};
    raw(values, sizeof values);
  }
  void write(const std::filesystem::path& path) const {
    std::ofstream(path, std::ios::binary).write(bytes_.data(), static_cast<long>(bytes_.size()));
  }

 private:
  void put(const char* word) {
    char padded[8];
    std::memset(padded, ' ', 8);
    std::memcpy(padded, word, std::strlen(word));
    raw(padded, 8);
  }
  void raw(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  std::vector<char> bytes_;
};

// Longitudes count west positive in NTv2; seconds of arc throughout.
std::filesystem::path writeGrid() {
  Ntv2 g;
  g.integer("NUM_OREC", 11), g.integer("NUM_SREC", 11), g.integer("NUM_FILE", 1);
  g.text("GS_TYPE", "SECONDS"), g.text("VERSION", "NTv2.0");
  g.text("SYSTEM_F", "ROMA40"), g.text("SYSTEM_T", "ETRF2000");
  g.real("MAJOR_F", 6378388), g.real("MINOR_F", 6356911.946);
  g.real("MAJOR_T", 6378137), g.real("MINOR_T", 6356752.314);
  g.text("SUB_NAME", "TEST"), g.text("PARENT", "NONE"), g.text("CREATED", ""),
      g.text("UPDATED", "");
  g.real("S_LAT", 41 * 3600), g.real("N_LAT", 43 * 3600);
  g.real("E_LONG", -14 * 3600), g.real("W_LONG", -11 * 3600);
  g.real("LAT_INC", 3600), g.real("LONG_INC", 3600);
  g.integer("GS_COUNT", 3 * 4);
  for (int i = 0; i < 3 * 4; ++i) g.node(1.5f, -0.5f);
  g.text("END", "");
  const auto path = std::filesystem::temp_directory_path() /
                    ("gaussconv-shift-" + std::to_string(::getpid()) + ".gsb");
  g.write(path);
  return path;
}

std::vector<double> numbers(const std::string& line) {
  std::vector<double> found;
  for (const std::string& w : harness::words(line)) found.push_back(std::stod(w));
  return found;
}

TEST(GaussShiftGrid, ShiftsAsProjDoesWithTheSameFile) {
  const auto grid = writeGrid();
  const std::vector<std::string> args = {"-b", "-z", "2", "--grid", "boaga", "--shift-grid",
                                         grid.string(), "--exact"};
  const auto there = harness::runBatch(batchProgram, args, "42.5 11.5\n");
  ASSERT_EQ(there.status, 0) << there.err;
  const auto e = numbers(there.out);
  ASSERT_EQ(e.size(), 6u) << there.out;
  EXPECT_NEAR(e[2], 2232376.1786, 0.001);
  EXPECT_NEAR(e[3], 4711269.9721, 0.001);
  // Back, from PROJ's plane coordinates, the typed point within a millimetre.
  auto back = args;
  back.push_back("-r");
  const auto returned = harness::runBatch(batchProgram, back, "2232376.1786 4711269.9721\n");
  ASSERT_EQ(returned.status, 0) << returned.err;
  const auto g = numbers(returned.out);
  ASSERT_EQ(g.size(), 6u) << returned.out;
  EXPECT_NEAR(g[2], 42.5, 1e-8);
  EXPECT_NEAR(g[3], 11.5, 1e-8);
  // Outside the grid a point is refused, not shifted by another way.
  const auto outside = harness::runBatch(batchProgram, args, "45 12\n42 11.5\n");
  EXPECT_EQ(outside.status, 4);
  EXPECT_EQ(outside.out.substr(0, outside.out.find('\n')), "error: the point lies outside the shift grid");
  std::filesystem::remove(grid);
}

// The shift's refusal is the library's, in the user's language as the
// program's own are.
TEST(GaussShiftGrid, TheRefusalIsInTheUserLanguage) {
  ::setenv("LC_ALL", "it_IT.UTF-8", 1);
  ::unsetenv("LANGUAGE");
  if (std::setlocale(LC_MESSAGES, "") == nullptr) GTEST_SKIP() << "no Italian locale";
  language::useUserLanguage();
  const auto grid = writeGrid();
  const auto outside = harness::runBatch(
      batchProgram, {"-b", "-z", "2", "--grid", "boaga", "--shift-grid", grid.string()}, "45 12\n");
  std::filesystem::remove(grid);
  EXPECT_EQ(outside.out, "error: il punto è fuori dal grigliato di trasformazione\n");
}

TEST(GaussShiftGrid, AFileThatIsNoGridIsRefused) {
  const auto notGrid = std::filesystem::temp_directory_path() /
                       ("gaussconv-not-a-grid-" + std::to_string(::getpid()) + ".gsb");
  std::ofstream(notGrid) << "lat long\n";
  const std::vector<std::vector<std::string>> cases = {
      {"-b", "-z", "2", "--grid", "boaga", "--shift-grid", notGrid.string()},
      {"-b", "-z", "2", "--grid", "boaga", "--shift-grid", "/nonexistent/it.gsb"},
      {"-b", "-z", "2", "--grid", "boaga", "--shift-grid", notGrid.string(), "--datum", "wgs84"},
      {"-b", "-z", "2", "--grid", "utm-rdn2008", "--shift-grid", notGrid.string()},
  };
  for (const auto& args : cases) {
    const auto b = harness::runBatch(batchProgram, args, "42 12\n");
    EXPECT_EQ(b.status, 2) << args.back();
    EXPECT_EQ(b.out, "");
    EXPECT_NE(b.err.find("shift"), std::string::npos) << b.err;
  }
  std::filesystem::remove(notGrid);
}

}  // namespace
}  // namespace gaussconv
