// The scan codes of the PC keyboard's BIOS, for keys with Shift, Ctrl and Alt.
#include "keycodes.h"

#include <cstring>

namespace console::keycodes {

using numbers::Text;

namespace {

struct Codes {
  unsigned char plain, shift, ctrl, alt;  // 0: no code of its own
};

// Indexed by Key, F1 to BackTab.
constexpr Codes kCodes[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   {62, 87, 97, 107},
    {63, 88, 98, 108},   {64, 89, 99, 109},   {65, 90, 100, 110},  {66, 91, 101, 111},
    {67, 92, 102, 112},  {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},
    {71, 0, 119, 151},   {72, 0, 141, 152},   {73, 0, 132, 153},   {75, 0, 115, 155},
    {76, 0, 143, 0},     {77, 0, 116, 157},   {79, 0, 117, 159},   {80, 0, 145, 160},
    {81, 0, 118, 161},   {82, 0, 146, 162},   {83, 0, 147, 163},   {15, 0, 0, 0},
};

Text code(unsigned char scan) { return Text{'\0', static_cast<char>(scan)}; }

// Alt with a letter, A to Z.
constexpr unsigned char kAltLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Alt with the other keys of the main block, by the characters they type
// unshifted and shifted (US layout); the digits 1-9 and 0 follow their order.
constexpr char kUnshifted[] = "1234567890-=[];'`\\,./";
constexpr char kShifted[] = "!@#$%^&*()_+{}:\"~|<>?";
constexpr unsigned char kAltOther[] = {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130,
                                       131, 26,  27,  39,  40,  41,  43,  51,  52,  53};
static_assert(sizeof kUnshifted == sizeof kShifted && sizeof kAltOther == sizeof kUnshifted - 1);

}  // namespace

Text withModifiers(Key key, int modifiers) {
  if (key == Key::None) return {};
  const Codes& c = kCodes[static_cast<int>(key)];
  unsigned char scan = 0;
  if (modifiers & (kAlt | kMeta)) scan = c.alt;
  if (scan == 0 && (modifiers & kCtrl)) scan = c.ctrl;
  if (scan == 0 && (modifiers & kShift)) scan = c.shift;
  return code(scan != 0 ? scan : c.plain);
}

Text alt(char c) {
  if (c >= 'a' && c <= 'z') return code(kAltLetter[c - 'a']);
  if (c >= 'A' && c <= 'Z') return code(kAltLetter[c - 'A']);
  switch (c) {
    case 8: case 127: return code(14);  // Backspace
    case 9: return code(165);           // Tab
    case 13: case 10: return code(28);  // Enter
    case 27: return code(1);            // Esc
    case '\0': return {};
    default: break;
  }
  for (const char* table : {kUnshifted, kShifted}) {
    const char* at = std::strchr(table, c);
    if (at != nullptr) return code(kAltOther[at - table]);
  }
  return {};
}

}  // namespace console::keycodes
