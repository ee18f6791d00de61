// Built when ncurses is not installed: the comparison column stays empty.
#include "replay.h"

namespace bench {

bool ncursesAvailable() { return false; }
std::vector<std::uint64_t> ncursesBytes(const std::vector<Frame>&, TerminalType) { return {}; }

}  // namespace bench
