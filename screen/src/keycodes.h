// The PC keyboard's codes for keys without a character: the scan code that
// follows code 0, for each key alone and with Shift, Ctrl or Alt.
#pragma once

#include "numbers/text.h"

namespace console::keycodes {

// The keys a terminal sends as escape sequences.
enum class Key {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Center, Right, End, Down, PageDown, Insert, Delete,
  BackTab,  // Shift+Tab
  None,     // a sequence that is no key
};

// Modifier bits, numbered as terminals number them (their parameter less one).
inline constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// Code 0 and the scan code of `key` with `modifiers`; Alt wins over Ctrl and
// Ctrl over Shift, and a combination without a code of its own gives the
// key's plain code. Empty for Key::None.
numbers::Text withModifiers(Key key, int modifiers);

// Alt with the key that types the ASCII character `c`: code 0 and its scan
// code (Alt+1 is 0 120, Alt+- is 0 130, Alt+Backspace 0 14, Alt+Esc 0 1).
// Empty for a character whose key has no Alt code (space, control codes).
numbers::Text alt(char c);

}  // namespace console::keycodes
