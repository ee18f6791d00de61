#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "console/testing.h"
#include "console/testing_batch.h"
#include "flow.h"

namespace gaussconv {
namespace {

using console::testing::pick;

// Numbers after "=" on rows 4 to 19: E N longMC lat longRel longGw, the six
// parts of longGw, longFuso15 and its six parts.
const std::vector<int> kDirect = {0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
const std::vector<int> kInverse = {3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST(GaussBatch, LinesAgreeWithTheResultsScreen) {
  std::mt19937 random(10);
  for (const bool inverse : {false, true}) {
    for (const char* zone : {"1", "2"}) {
      std::string input;
      std::vector<std::vector<std::string>> expected;
      for (int i = 0; i < 100; ++i) {
        const std::string x = inverse ? console::testing::randomNumber(random, 1e5, 9e5, 4)
                                      : console::testing::randomNumber(random, -80, 80, 9);
        const std::string y = inverse ? console::testing::randomNumber(random, -5e6, 5.5e6, 4)
                                      : console::testing::randomNumber(random, -10, 40, 9);
        const std::string keys =
            std::string(inverse ? "a" : "b") + zone + "\r" + x + "\r" + y + "\rn\r";
        const auto r = console::testing::run(run, keys);
        expected.push_back(pick(console::testing::screenNumbers(r.screen, 4, 19),
                                inverse ? kInverse : kDirect));
        input += x + " " + y + "\n";
      }
      std::vector<std::string> args = {"-b", "-v", "-z", zone};
      if (inverse) args.push_back("-r");
      const auto b = console::testing::runBatch(batchProgram, args, input);
      EXPECT_EQ(b.status, 0) << b.err;
      EXPECT_EQ(console::testing::disagreement(b.out, expected), "") << zone << inverse;
    }
  }
}

TEST(GaussBatch, ZoneIsRequiredAndOneOrTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-b"}, {"-b", "-z", "3"}, {"-b", "-z", "1.5"}, {"-b", "-z", "0"}}) {
    const auto b = console::testing::runBatch(batchProgram, args, "45 12\n");
    EXPECT_EQ(b.status, 2);
    EXPECT_EQ(b.out, "");
  }
}

TEST(GaussBatch, EastingZeroIsTheCentralMeridianAndAFarOneIsRefused) {
  const auto b = console::testing::runBatch(batchProgram, {"-b", "-r", "-z", "1"},
                                            "0 4983043.125\n1e10 0\n");
  EXPECT_EQ(b.out, "45.000000 9.000000\nerror: E lies too far from the central meridian\n");
  EXPECT_EQ(b.status, 4);
}

// The longitude's parts carry seconds that would show as 60 at the masks'
// six decimals, as the results screen does; with --full, whose free format
// shows them below 60, they stay as computed.
TEST(GaussBatch, SixtySecondsCarryAtThePrintedDecimals) {
  const auto masked = console::testing::runBatch(batchProgram, {"-bv", "-z", "1"},
                                                 "45 8.9999999999999\n");
  EXPECT_EQ(masked.out,
            "500000.000 4983043.125 -0.000000 9 0 0.000000 0 36 0.000000 -6.000000 6 0 0.000000 "
            "0 24 0.000000\n");
  const auto full = console::testing::runBatch(batchProgram, {"-bv", "--full", "-z", "1"},
                                               "45 8.9999999999999\n");
  EXPECT_EQ(console::testing::words(full.out).at(3), "8");
  EXPECT_EQ(console::testing::words(full.out).at(5), "59.99999999964189");
}

// An export of an Italian spreadsheet (byte-order mark, header, names with
// blanks and quotes, decimal commas, CR LF), converted to the plane and
// read back by the program itself from the columns it added.
TEST(GaussBatch, ASpreadsheetExportGoesThereAndBack) {
  const std::string sheet =
      "\xEF\xBB\xBF" "Comune;Latitudine;Longitudine;Note\r\n"
      "Roma;41,9028;12,4964;capitale\r\n"
      "Reggio Calabria;38,1113;15,6473;\r\n"
      "\"L'Aquila \"\"AQ\"\"\";\"42,3498\";\"13,3995\";\"due; righe\r\nqui\"\r\n"
      "Bari;41°7'2,4\"N;16°52'1,2\"E;DMS\r\n";
  const auto there = console::testing::runBatch(
      batchProgram, {"-b", "-z", "2", "-d", ";", "-c", "2,3", "--header", "--decimal-comma"}, sheet);
  EXPECT_EQ(there.status, 0) << there.err;
  EXPECT_EQ(there.out,
            "\xEF\xBB\xBF" "Comune;Latitudine;Longitudine;Note;E;N\r\n"
            "Roma;41,9028;12,4964;capitale;292325,827;4642097,700\r\n"
            "Reggio Calabria;38,1113;15,6473;;556748,041;4218432,034\r\n"
            "\"L'Aquila \"\"AQ\"\"\";\"42,3498\";\"13,3995\";\"due; righe\r\nqui\";368171,161;4689939,395\r\n"
            "Bari;41°7'2,4\"N;16°52'1,2\"E;DMS;656749,713;4553541,541\r\n");
  const auto back = console::testing::runBatch(
      batchProgram, {"-b", "-r", "-z", "2", "-d", ";", "-c", "5,6", "--header", "--decimal-comma"},
      there.out);
  EXPECT_EQ(back.status, 0) << back.err;
  const std::vector<std::string> latLong = {"41,902800;12,496400", "38,111300;15,647300",
                                            "42,349800;13,399500", "41,117333;16,867000"};
  std::size_t at = back.out.find("E;N;lat;long\r\n");
  ASSERT_NE(at, std::string::npos) << back.out;
  for (const std::string& expected : latLong) {
    at = back.out.find(";" + expected + "\r\n", at);
    EXPECT_NE(at, std::string::npos) << expected << " in " << back.out;
  }
}

// The header names every column a line gives, in each mode.
TEST(GaussBatch, HeaderNamesEveryResult) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"-b", "-z", "1"}, "45 12"},
      {{"-bv", "-z", "1"}, "45 12"},
      {{"-b", "-r", "-z", "2"}, "500000 5000000"},
      {{"-bv", "-r", "-z", "2"}, "500000 5000000"},
  };
  for (const auto& [args, line] : cases)
    EXPECT_EQ(console::testing::headerMismatch(batchProgram, args, line), "") << line;
}

}  // namespace
}  // namespace gaussconv
