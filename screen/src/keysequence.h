// The keys of escape sequences, as the PC keys they stand for: code 0 and a
// scan code, or a character for the numeric keypad in application mode.
#pragma once

#include <string_view>

#include "numbers/text.h"

namespace console::keysequence {

// ESC [ `params` `final` (ESC [ 1 ; 5 C, ESC [ 15 ~, rxvt's ESC [ 2 ^ and
// ESC [ a), with `modifiers` (keycodes' bits) added; empty when it is no key.
numbers::Text csiKey(std::string_view params, char final, int modifiers);

// ESC O `params` `final` (ESC O A, ESC O 5 P, rxvt's ESC O a, the keypad's
// ESC O p); the same.
numbers::Text ss3Key(std::string_view params, char final, int modifiers);

// The Linux console's F1 to F5, ESC [ [ A to ESC [ [ E.
numbers::Text linuxFunctionKey(char letter, int modifiers);

}  // namespace console::keysequence
