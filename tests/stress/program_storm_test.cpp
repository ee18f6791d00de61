// Every program under a long storm of random keys and line entries: no crash,
// no hang, the console consistent throughout, and no fault report except the
// overflow of a value beyond the largest double, which only an entry of wild
// size can cause and only in the programs that compute such values.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "angleconv/flow.h"
#include "azimuthtransport/flow.h"
#include "cartconv/flow.h"
#include "coordtransport/flow.h"
#include "gaussconv/flow.h"
#include "numbers/arith.h"
#include "pointdistance/flow.h"
#include "slopeconv/flow.h"
#include "storm_backend.h"
#include "tempconv/flow.h"

namespace stress {
namespace {

constexpr long kKeysPerStorm = 100000;
using console::kOverflow;

struct Storm {
  const char* name;
  console::Flow flow;
  StormProfile profile;
  std::set<int> allowedFaults;  // after an entry of wild size; ordinary ones allow none
};

// The faults a wild entry may bring: a typed value so large (or, as an
// ellipsoid's radius, so small) that a conversion, product or power of it
// exceeds the largest double.
const Storm kStorms[] = {
    {"angleconv", angleconv::run, {"nnnnnu", Range::wild}, {kOverflow}},
    {"tempconv", tempconv::run, {"nnnssu", Range::wild}, {kOverflow}},
    {"slopeconv", slopeconv::run, {"nnnnnu", Range::wild}, {}},
    {"cartconv", cartconv::run, {"aaabbbcnnnnu", Range::wild}, {kOverflow}},
    {"gaussconv", gaussconv::run, {"aaabbbcnnnnu", Range::wild}, {}},
    {"pointdistance", pointdistance::run, {"vcccccnnnddu", Range::wild}, {kOverflow}},
    {"coordtransport", coordtransport::run, {"abcdefghnnvccccnnneu", Range::wild}, {kOverflow}},
    {"azimuthtransport", azimuthtransport::run, {"abcdefghnnvccccnnneu", Range::wild}, {kOverflow}},
};

struct Case {
  const Storm* storm;
  Range range;
};

class ProgramStorm : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramStorm, StaysConsistentAndFaultsOnlyOnOverflow) {
  const Storm& storm = *GetParam().storm;
  StormProfile profile = storm.profile;
  profile.range = GetParam().range;
  const std::set<int>& allowed = storm.allowedFaults;

  Random random(std::hash<std::string>{}(storm.name) + static_cast<int>(profile.range));
  long keysLeft = kKeysPerStorm;
  std::map<int, int> statuses;
  for (int run = 1; keysLeft > 0; ++run) {
    StormBackend backend(profile, random, keysLeft);
    console::runFlow(storm.flow, backend);
    const Outcome& o = backend.outcome();
    ++statuses[o.status];
    ASSERT_EQ(o.problem, "") << "run " << run << ", entries:\n" << o.entries;
    if (o.status == console::kExitFault) {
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
  for (const Storm& storm : kStorms)
    for (Range range : {Range::ordinary, Range::wild}) all.push_back({&storm, range});
  return all;
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramStorm, ::testing::ValuesIn(cases()),
                         [](const auto& c) {
                           return std::string(c.param.storm->name) +
                                  (c.param.range == Range::wild ? "_wild" : "_ordinary");
                         });

}  // namespace
}  // namespace stress
