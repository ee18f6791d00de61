#include "sessions.h"

#include <string_view>

namespace tempconv { void run(); }
namespace angleconv { void run(); }
namespace slopeconv { void run(); }
namespace coordtransport { void run(); }
namespace gaussconv { void run(); }
namespace pointdistance { void run(); }
namespace cartconv { void run(); }
namespace azimuthtransport { void run(); }

namespace bench {

const std::vector<Session>& sessions() {
  static const std::vector<Session> all = {
      {"coordtransport", coordtransport::run, "a100\r45\r10\r50000\r30\r2\rcu", "menu"},
      {"gaussconv", gaussconv::run, "b1\r45\r12\rn\ru", "menu"},
      {"azimuthtransport", azimuthtransport::run,
       "nHayford\r6378388\r0.003367003367\rc45\r100000\r30\rcu", "menu"},
      {"pointdistance", pointdistance::run, "0\r0\r0\r45\r7\r41\r12\rCcu", "line"},
      {"angleconv", angleconv::run, "2\r45.5\ru", "line"},
      {"cartconv", cartconv::run, "a45\r9\r100\rx\rn\ru", "menu"},
      {"slopeconv", slopeconv::run, "1\r45\rn3\r", "line"},
      {"tempconv", tempconv::run, "1\r100\rUu", "line"},
  };
  return all;
}

console::Flow flowOf(const char* program) {
  for (const Session& s : sessions())
    if (std::string_view(s.program) == program) return s.flow;
  return nullptr;
}

}  // namespace bench
