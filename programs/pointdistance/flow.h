// The interactive program: its screens, prompts and keys.
#pragma once

namespace pointdistance {

void run();

}  // namespace pointdistance
