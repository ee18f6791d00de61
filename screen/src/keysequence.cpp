// The keys of escape sequences: CSI and SS3 parameters and final bytes in the
// forms of xterm, rxvt and the Linux console, each read as the PC key it
// stands for.
#include "keysequence.h"

#include "keycodes.h"

namespace console::keysequence {

using numbers::Text;

namespace {

using keycodes::Key;

// A parameter's number; `absent` when it has no digits.
int number(std::string_view digits, int absent) {
  if (digits.empty()) return absent;
  int n = 0;
  for (char d : digits) {
    if (d < '0' || d > '9') break;
    if (n < 100000) n = n * 10 + (d - '0');
  }
  return n;
}

struct Parameters {
  int first = 1, second = 1;
  bool hasSecond = false;
  bool privateMarker = false;  // < = > ?: mouse reports and answers, never keys
};

Parameters parameters(std::string_view p) {
  Parameters r;
  if (!p.empty() && p[0] >= '<' && p[0] <= '?') {
    r.privateMarker = true;
    return r;
  }
  const std::size_t semi = p.find(';');
  r.first = number(p.substr(0, semi), 1);
  if (semi != std::string_view::npos) {
    const std::string_view rest = p.substr(semi + 1);
    r.second = number(rest.substr(0, rest.find(';')), 1);
    r.hasSecond = true;
  }
  return r;
}

// xterm's modifier parameter: 1 + the modifier bits.
int modifierBits(int parameter) { return parameter >= 2 ? (parameter - 1) & 15 : 0; }

// A cursor-position report, ESC [ row ; column R, rather than F3: xterm's
// F3 with modifiers is ESC [ 1 ; 1 + bits R. (At row 1 and a column up to 16
// the two look the same.)
bool positionReport(const Parameters& p, char final) {
  return final == 'R' && (p.first != 1 || p.second > 16);
}

Key functionKey(int index) { return static_cast<Key>(static_cast<int>(Key::F1) + index); }

struct Found {
  Key key = Key::None;
  int modifiers = 0;
};

// ESC [ n ~ of the VT220 keypad and function keys.
Found tildeKey(int n) {
  switch (n) {
    case 1: case 7: return {Key::Home};
    case 2: return {Key::Insert};
    case 3: return {Key::Delete};
    case 4: case 8: return {Key::End};
    case 5: return {Key::PageUp};
    case 6: return {Key::PageDown};
    case 23: return {Key::F11};
    case 24: return {Key::F12};
    default: break;
  }
  if (n >= 11 && n <= 15) return {functionKey(n - 11)};
  if (n >= 17 && n <= 21) return {functionKey(n - 12)};
  // F13 to F20, which the Linux console sends for Shift+F1 to Shift+F8.
  constexpr int kShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i)
    if (kShifted[i] == n) return {functionKey(i), keycodes::kShift};
  return {};
}

Key arrow(char lowerOrUpper) {
  switch (lowerOrUpper | 0x20) {
    case 'a': return Key::Up;
    case 'b': return Key::Down;
    case 'c': return Key::Right;
    default: return Key::Left;
  }
}

// The final letter shared by CSI and SS3: arrows, Home, End, keypad 5, F1-F4.
Key letterKey(char final) {
  switch (final) {
    case 'A': case 'B': case 'C': case 'D': return arrow(final);
    case 'H': return Key::Home;
    case 'F': return Key::End;
    case 'E': case 'G': return Key::Center;
    case 'P': case 'Q': case 'R': case 'S': return functionKey(final - 'P');
    default: return Key::None;
  }
}

}  // namespace

Text csiKey(std::string_view params, char final, int modifiers) {
  const Parameters p = parameters(params);
  if (p.privateMarker || positionReport(p, final)) return {};
  modifiers |= modifierBits(p.second);
  Found found;
  switch (final) {
    case '~': found = tildeKey(p.first); break;
    // rxvt: the final byte is the modifier.
    case '$': found = tildeKey(p.first), modifiers |= keycodes::kShift; break;
    case '^': found = tildeKey(p.first), modifiers |= keycodes::kCtrl; break;
    case '@':
      if (!params.empty()) found = tildeKey(p.first);
      modifiers |= keycodes::kCtrl | keycodes::kShift;
      break;
    case 'Z': found = {Key::BackTab}; break;
    case 'a': case 'b': case 'c': case 'd':  // rxvt's Shift+arrows
      found = {arrow(final), keycodes::kShift};
      break;
    default: found = {letterKey(final)}; break;
  }
  return keycodes::withModifiers(found.key, modifiers | found.modifiers);
}

Text ss3Key(std::string_view params, char final, int modifiers) {
  // The numeric keypad in application mode: Enter is ESC O M, the digits
  // ESC O p to ESC O y, then * + , - . / from ESC O j to ESC O o.
  if (final == 'M' || (final >= 'j' && final <= 'y'))
    return Text(1, static_cast<char>(final - 0x40));
  if (final == 'X') return "=";
  const Parameters p = parameters(params);
  if (p.privateMarker) return {};
  modifiers |= modifierBits(p.hasSecond ? p.second : p.first);
  if (final >= 'a' && final <= 'd')  // rxvt's Ctrl+arrows
    return keycodes::withModifiers(arrow(final), modifiers | keycodes::kCtrl);
  return keycodes::withModifiers(letterKey(final), modifiers);
}

Text linuxFunctionKey(char letter, int modifiers) {
  return keycodes::withModifiers(functionKey(letter - 'A'), modifiers);
}

}  // namespace console::keysequence
