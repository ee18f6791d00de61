#include "console/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {
namespace {

Text scanKey(char code) { return Text{'\0', code}; }

// Feeds each chunk in turn, then flushes.
std::vector<Text> decode(std::vector<std::string_view> chunks) {
  KeyDecoder decoder;
  std::vector<Text> keys;
  for (auto chunk : chunks) decoder.feed(chunk, keys);
  decoder.flush(keys);
  return keys;
}

struct KeyCase {
  std::vector<std::string_view> chunks;
  std::vector<Text> keys;
};

TEST(KeyDecoder, Table) {
  const Text up = scanKey(scan::kUp), f1 = scanKey(scan::kF1), esc = "\x1b";
  const KeyCase cases[] = {
      // Characters and control codes.
      {{"aZ5 ,"}, {"a", "Z", "5", " ", ","}},
      {{"\r"}, {"\r"}},
      {{"\n"}, {"\r"}},
      {{"\r\n\r"}, {"\r", "\r"}},
      {{"\r", "\n"}, {"\r"}},
      {{"\n\n"}, {"\r", "\r"}},
      {{"\x7f\b\t\x03\x1a\x07"}, {"\b", "\b", "\t", "\x03", "\x1a", "\x07"}},
      {{std::string_view("\0a", 2)}, {"a"}},
      // Esc alone, Alt with a letter, Esc before anything else.
      {{"\x1b"}, {esc}},
      {{"\x1b", "q"}, {esc, "q"}},
      {{"\x1bq\x1bM\x1b" "a"}, {scanKey(16), scanKey(50), scanKey(30)}},
      {{"\x1b" "1"}, {esc, "1"}},
      {{"\x1b\x1b"}, {esc, esc}},
      {{"\x1bO\r"}, {scanKey(24), "\r"}},
      // Cursor keys of the xterm family, normal and application mode.
      {{"\x1b[A\x1b[B\x1b[C\x1b[D"},
       {up, scanKey(scan::kDown), scanKey(scan::kRight), scanKey(scan::kLeft)}},
      {{"\x1bOA\x1bOD\x1b[H\x1b[F\x1bOH\x1bOF"},
       {up, scanKey(scan::kLeft), scanKey(scan::kHome), scanKey(scan::kEnd),
        scanKey(scan::kHome), scanKey(scan::kEnd)}},
      {{"\x1b[1;5A\x1b[1;2D"}, {up, scanKey(scan::kLeft)}},
      // Function keys: SS3, VT220, the Linux console, with modifiers.
      {{"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {f1, scanKey(60), scanKey(61), scanKey(62)}},
      {{"\x1b[1;2P\x1bO5S"}, {f1, scanKey(62)}},
      {{"\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~"},
       {f1, scanKey(63), scanKey(64), scanKey(68), scanKey(scan::kF11), scanKey(scan::kF12)}},
      {{"\x1b[[A\x1b[[E"}, {f1, scanKey(63)}},
      {{"\x1b[15;5~"}, {scanKey(63)}},
      // Editing keys: VT220 and the Home/End forms of tmux, screen and rxvt.
      {{"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"},
       {scanKey(scan::kHome), scanKey(scan::kInsert), scanKey(scan::kDelete), scanKey(scan::kEnd),
        scanKey(scan::kPageUp), scanKey(scan::kPageDown), scanKey(scan::kHome),
        scanKey(scan::kEnd)}},
      {{"\x1b[3;5~"}, {scanKey(scan::kDelete)}},
      // Unknown sequences vanish whole; what follows them is kept.
      {{"\x1b[Zx\x1b[99~y\x1b[?25hz\x1bOXw"}, {"x", "y", "z", "w"}},
      {{"\x1b[[Zq"}, {"Z", "q"}},
      {{"\x1b[1\r"}, {"\r"}},
      // Sequences cut between two reads.
      {{"\x1b", "[A"}, {up}},
      {{"\x1b[", "A"}, {up}},
      {{"\x1b[1;", "5A"}, {up}},
      {{"\x1bO", "P"}, {f1}},
      {{"\x1b[[", "A"}, {f1}},
      {{"\x1b[2", "4~"}, {scanKey(scan::kF12)}},
      {{"a\x1b", "[Bb"}, {"a", scanKey(scan::kDown), "b"}},
      // A sequence that never ends is dropped at the flush.
      {{"\x1b[1;5"}, {}},
      // UTF-8: characters of the code page give their code, others nothing.
      {{"à", "è", "é", "ì", "ò", "ù", "°", "ç"},
       {"\x85", "\x8a", "\x82", "\x8d", "\x95", "\x97", "\xf8", "\x87"}},
      {{"\xc3", "\xa0"}, {"\x85"}},
      {{"a€b😀c"}, {"a", "b", "c"}},
      {{"\x80" "a\xff" "b\xc3" "c"}, {"a", "b", "c"}},
      {{"\xe2\x95"}, {}},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (auto chunk : c.chunks) shown += std::string(chunk) + "|";
    EXPECT_EQ(decode(c.chunks), c.keys) << shown;
  }
}

TEST(KeyDecoder, EscWaitsUntilFlush) {
  KeyDecoder decoder;
  std::vector<Text> keys;
  decoder.feed("x\x1b", keys);
  EXPECT_EQ(keys, std::vector<Text>{"x"});
  EXPECT_TRUE(decoder.pending());
  decoder.flush(keys);
  EXPECT_EQ(keys, (std::vector<Text>{"x", "\x1b"}));
  EXPECT_FALSE(decoder.pending());
}

}  // namespace
}  // namespace console
