// The interactive program: its screens, prompts and keys.
#pragma once

namespace cartconv {

void run();

}  // namespace cartconv
