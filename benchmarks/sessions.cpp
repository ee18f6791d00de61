#include "sessions.h"

#include <string_view>

#include "geosuite/flows.h"

namespace bench {

const std::vector<Session>& sessions() {
  static const std::vector<Session> all = {
      {"coordtransport", flowOf("coordtransport"), "a100\r45\r10\r50000\r30\r2\rcu", "menu"},
      {"gaussconv", flowOf("gaussconv"), "b1\r45\r12\rn\ru", "menu"},
      {"azimuthtransport", flowOf("azimuthtransport"),
       "nHayford\r6378388\r0.003367003367\rc45\r100000\r30\rcu", "menu"},
      {"pointdistance", flowOf("pointdistance"), "0\r0\r0\r45\r7\r41\r12\rCcu", "line"},
      {"angleconv", flowOf("angleconv"), "2\r45.5\ru", "line"},
      {"cartconv", flowOf("cartconv"), "a45\r9\r100\rx\rn\ru", "menu"},
      {"slopeconv", flowOf("slopeconv"), "1\r45\rn3\r", "line"},
      {"tempconv", flowOf("tempconv"), "1\r100\rUu", "line"},
  };
  return all;
}

console::Flow flowOf(const char* program) {
  for (const geosuite::ProgramFlow& p : geosuite::kFlows)
    if (p.name == program) return p.run;
  return nullptr;
}

}  // namespace bench
