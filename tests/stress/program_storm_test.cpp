// Every program under a long storm of random keys and line entries: no crash,
// no hang, the console consistent throughout, and no fault report except the
// overflow of a value beyond the largest double, which only an entry of wild
// size can cause and only in the programs that compute such values.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "geosuite/flows.h"
#include "numbers/arith.h"
#include "storm_backend.h"

namespace stress {
namespace {

constexpr long kKeysPerStorm = 100000;
using numbers::kOverflow;

// How a program's storm is typed: the keys it mixes into its entries, and the
// faults a wild entry may bring (a typed value so large, or as an ellipsoid's
// radius so small, that a conversion, product or power of it exceeds the
// largest double).
struct Storm {
  const char* name;
  StormProfile profile;
  std::set<int> allowedFaults;  // after an entry of wild size; ordinary ones allow none
};

// One row for each program of the suite's list: a program without a row
// fails below until it is given one.
const Storm kStorms[] = {
    {"angleconv", {"nnnnnu", Range::wild}, {kOverflow}},
    {"tempconv", {"nnnssu", Range::wild}, {kOverflow}},
    {"slopeconv", {"nnnnnu", Range::wild}, {}},
    {"cartconv", {"aaabbbcnnnnu", Range::wild}, {kOverflow}},
    {"gaussconv", {"aaabbbcnnnnu", Range::wild}, {}},
    {"pointdistance", {"vcccccnnnddu", Range::wild}, {kOverflow}},
    {"coordtransport", {"abcdefghnnvccccnnneu", Range::wild}, {kOverflow}},
    {"azimuthtransport", {"abcdefghnnvccccnnneu", Range::wild}, {kOverflow}},
};

const Storm* stormOf(std::string_view program) {
  for (const Storm& storm : kStorms)
    if (storm.name == program) return &storm;
  return nullptr;
}

struct Case {
  const geosuite::ProgramFlow* program;
  Range range;
};

class ProgramStorm : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramStorm, StaysConsistentAndFaultsOnlyOnOverflow) {
  const geosuite::ProgramFlow& program = *GetParam().program;
  const Storm* found = stormOf(program.name);
  ASSERT_NE(found, nullptr) << "no storm for " << program.name << " in kStorms";
  const Storm& storm = *found;
  StormProfile profile = storm.profile;
  profile.range = GetParam().range;
  const std::set<int>& allowed = storm.allowedFaults;

  Random random(std::hash<std::string>{}(storm.name) + static_cast<int>(profile.range));
  long keysLeft = kKeysPerStorm;
  std::map<int, int> statuses;
  for (int run = 1; keysLeft > 0; ++run) {
    StormBackend backend(profile, random, keysLeft);
    console::runFlow(program.run, backend);
    const Outcome& o = backend.outcome();
    ++statuses[o.status];
    ASSERT_EQ(o.problem, "") << "run " << run << ", entries:\n" << o.entries;
    if (o.status == numbers::kExitFault) {
      ASSERT_TRUE(o.wildTyped && allowed.count(o.error))
          << "run " << run << ": error " << o.error << " after the entries:\n" << o.entries;
    }
  }
  std::ostringstream summary;
  for (auto [status, count] : statuses) summary << " status " << status << ": " << count;
  std::cout << storm.name << summary.str() << "\n";
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const geosuite::ProgramFlow& program : geosuite::kFlows)
    for (Range range : {Range::ordinary, Range::wild}) all.push_back({&program, range});
  return all;
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramStorm, ::testing::ValuesIn(cases()),
                         [](const auto& c) {
                           return std::string(c.param.program->name) +
                                  (c.param.range == Range::wild ? "_wild" : "_ordinary");
                         });

}  // namespace
}  // namespace stress
