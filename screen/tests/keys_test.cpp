#include "screen/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace console {

using numbers::Text;

namespace {

Text scanKey(int code) { return Text{'\0', static_cast<char>(code)}; }

// Feeds each chunk in turn, then ends the input.
std::vector<Text> decode(std::vector<std::string_view> chunks,
                         KeyOrigin origin = KeyOrigin::terminal) {
  KeyDecoder decoder(origin);
  std::vector<Text> keys;
  for (auto chunk : chunks) decoder.feed(chunk, keys);
  decoder.finish(keys);
  return keys;
}

struct KeyCase {
  std::vector<std::string_view> chunks;
  std::vector<Text> keys;
};

// The chunks as they would show in a test log, Esc as "^[".
std::string shown(const std::vector<std::string_view>& chunks) {
  std::string out;
  for (auto chunk : chunks) {
    for (char c : chunk) out += c == 27 ? std::string("^[") : std::string(1, c);
    out += "|";
  }
  return out;
}

template <std::size_t N>
void expectKeys(const KeyCase (&cases)[N], KeyOrigin origin = KeyOrigin::terminal) {
  for (const auto& c : cases) EXPECT_EQ(decode(c.chunks, origin), c.keys) << shown(c.chunks);
}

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
      {{"\x1b", "1"}, {esc, "1"}},
      {{"\x1b", "\x1b"}, {esc, esc}},
      {{"\x1bO\r"}, {scanKey(24), "\r"}},
      // Cursor keys of the xterm family, normal and application mode.
      {{"\x1b[A\x1b[B\x1b[C\x1b[D"},
       {up, scanKey(scan::kDown), scanKey(scan::kRight), scanKey(scan::kLeft)}},
      {{"\x1bOA\x1bOD\x1b[H\x1b[F\x1bOH\x1bOF"},
       {up, scanKey(scan::kLeft), scanKey(scan::kHome), scanKey(scan::kEnd),
        scanKey(scan::kHome), scanKey(scan::kEnd)}},
      {{"\x1b[1;2A\x1b[1;2D"}, {up, scanKey(scan::kLeft)}},
      // Function keys: SS3, VT220, the Linux console, with modifiers.
      {{"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {f1, scanKey(60), scanKey(61), scanKey(62)}},

      {{"\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~"},
       {f1, scanKey(63), scanKey(64), scanKey(68), scanKey(scan::kF11), scanKey(scan::kF12)}},
      {{"\x1b[[A\x1b[[E"}, {f1, scanKey(63)}},
      // Editing keys: VT220 and the Home/End forms of tmux, screen and rxvt.
      {{"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~"},
       {scanKey(scan::kHome), scanKey(scan::kInsert), scanKey(scan::kDelete), scanKey(scan::kEnd),
        scanKey(scan::kPageUp), scanKey(scan::kPageDown), scanKey(scan::kHome),
        scanKey(scan::kEnd)}},
      // Unknown sequences vanish whole; what follows them is kept.
      {{"\x1b[Yx\x1b[99~y\x1b[?25hz\x1bOzw"}, {"x", "y", "z", "w"}},
      {{"\x1b[[Zq\x1b[[1q"}, {"q", "1", "q"}},
      {{"\x1b[1\r"}, {"\r"}},
      // Sequences cut between two reads.
      {{"\x1b", "[A"}, {up}},
      {{"\x1b[", "A"}, {up}},
      {{"\x1b[1;", "5A"}, {scanKey(141)}},
      {{"\x1bO", "P"}, {f1}},
      {{"\x1b[[", "A"}, {f1}},
      {{"\x1b[2", "4~"}, {scanKey(scan::kF12)}},
      {{"a\x1b", "[Bb"}, {"a", scanKey(scan::kDown), "b"}},
      // A sequence that never ends is dropped at the end of the input.
      {{"\x1b[1;5"}, {}},
      // UTF-8: characters of the code page give their code, characters that
      // stand for a minus sign "-", others kNoGlyphKey (the glyphs of control
      // codes too: they would act); malformed bytes give nothing.
      {{"à", "è", "é", "ì", "ò", "ù", "°", "ç"},
       {"\x85", "\x8a", "\x82", "\x8d", "\x95", "\x97", "\xf8", "\x87"}},
      {{"\xc3", "\xa0"}, {"\x85"}},
      {{"−1‐2‑3‒4–5﹣6－7—"}, {"-", "1", "-", "2", "-", "3", "-", "4", "-", "5", "-", "6", "-",
                                "7", kNoGlyphKey}},
      {{"a€b😀c"}, {"a", kNoGlyphKey, "b", kNoGlyphKey, "c"}},
      {{"♪◘◙⌂☺x"}, {kNoGlyphKey, kNoGlyphKey, kNoGlyphKey, kNoGlyphKey, kNoGlyphKey, "x"}},
      {{"\xc0\x80" "a\xed\xa0\x80" "b"}, {"a", "b"}},  // overlong, surrogate
      {{"\x80" "a\xff" "b\xc3" "c"}, {"a", "b", "c"}},
      {{"\xe2\x95"}, {}},
  };
  expectKeys(cases);
}

// Every key without a character has a code of its own, modifiers included:
// none comes out as Esc and a character, which would erase an entry.
TEST(KeyDecoder, ModifiedKeysHaveCodesOfTheirOwn) {
  const Text esc = "\x1b";
  const KeyCase cases[] = {
      // Alt with a digit, with punctuation, shifted or not, and with the
      // editing keys of the main block: Esc and the key in one read.
      {{"\x1b" "1\x1b" "5\x1b" "0\x1b-\x1b="},
       {scanKey(120), scanKey(124), scanKey(129), scanKey(130), scanKey(131)}},
      {{"\x1b[\x1b;\x1b'\x1b`\x1b\\\x1b,\x1b.\x1b/"},
       {scanKey(26), scanKey(39), scanKey(40), scanKey(41), scanKey(43), scanKey(51),
        scanKey(52), scanKey(53)}},
      {{"\x1b!\x1b%\x1b)\x1b+\x1b:\x1b?\x1b|"},
       {scanKey(120), scanKey(124), scanKey(129), scanKey(131), scanKey(39),
        scanKey(53), scanKey(43)}},
      {{"\x1b\x7f\x1b\b\x1b\t\x1b\r\x1b\x1b"},
       {scanKey(14), scanKey(14), scanKey(165), scanKey(28), scanKey(1)}},
      // Alt with a key that has no Alt code gives the key alone.
      {{"\x1b \x1b\x01\x1b\xc3\xa0"}, {" ", "\x01", "\x85"}},
      // Alt with an opening byte of a sequence, nothing after it.
      {{"\x1b["}, {scanKey(26)}},
      {{"\x1bO"}, {scanKey(24)}},
      {{"\x1b]"}, {scanKey(27)}},
      {{"\x1bP"}, {scanKey(25)}},
      {{"\x1b_"}, {scanKey(130)}},
      {{"\x1b^"}, {scanKey(125)}},
      {{"\x1bX"}, {scanKey(45)}},
      // Esc alone, then a key a moment later: two keys.
      {{"\x1b", "5"}, {esc, "5"}},
      {{"\x1b", "]"}, {esc, "]"}},
      // Alt with a key's sequence: Esc sent before it.
      {{"\x1b\x1b[A\x1b\x1bOD\x1b\x1b[3~\x1b\x1bOP"},
       {scanKey(152), scanKey(155), scanKey(163), scanKey(104)}},
      // xterm's modifier parameter: 2 Shift, 3 Alt, 5 Ctrl, 7 Ctrl+Alt.
      {{"\x1b[1;5C\x1b[1;5D\x1b[1;5A\x1b[1;5B\x1b[1;5H\x1b[1;5F"},
       {scanKey(116), scanKey(115), scanKey(141), scanKey(145), scanKey(119), scanKey(117)}},
      {{"\x1b[5;5~\x1b[6;5~\x1b[2;5~\x1b[3;5~\x1b[1;5E"},
       {scanKey(132), scanKey(118), scanKey(146), scanKey(147), scanKey(143)}},
      {{"\x1b[1;3A\x1b[1;3B\x1b[1;3C\x1b[1;3D\x1b[1;3H\x1b[1;3F\x1b[5;3~\x1b[6;3~"},
       {scanKey(152), scanKey(160), scanKey(157), scanKey(155), scanKey(151), scanKey(159),
        scanKey(153), scanKey(161)}},
      {{"\x1b[2;3~\x1b[3;3~\x1b[1;7C\x1b[1;9D"},
       {scanKey(162), scanKey(163), scanKey(157), scanKey(155)}},
      // Shift alone changes no key of the cursor block.
      {{"\x1b[1;2A\x1b[1;2H\x1b[5;2~\x1b[3;2~"},
       {scanKey(72), scanKey(71), scanKey(73), scanKey(83)}},
      // Function keys with Shift, Ctrl and Alt.
      {{"\x1b[1;2P\x1b[1;5Q\x1b[1;3R\x1b[1;2S"},
       {scanKey(84), scanKey(95), scanKey(106), scanKey(87)}},
      {{"\x1b[15;2~\x1b[17;5~\x1b[21;3~\x1b[23;2~\x1b[24;2~\x1b[23;5~\x1b[24;5~\x1b[23;3~"
        "\x1b[24;3~"},
       {scanKey(88), scanKey(99), scanKey(113), scanKey(135), scanKey(136), scanKey(137),
        scanKey(138), scanKey(139), scanKey(140)}},
      // Shift+Tab.
      {{"\x1b[Z"}, {scanKey(15)}},
  };
  expectKeys(cases);
}

// The sequences of the Linux console, rxvt and xterm in its modes.
TEST(KeyDecoder, EveryTerminalsSequences) {
  const KeyCase cases[] = {
      // Linux console: F1-F5 as ESC [ [ letter, F6-F12 and the editing keys
      // as VT220, keypad 5 as ESC [ G, Shift+F1-F8 as F13-F20.
      {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E\x1b[17~\x1b[24~"},
       {scanKey(59), scanKey(60), scanKey(61), scanKey(62), scanKey(63), scanKey(64),
        scanKey(134)}},
      {{"\x1b[1~\x1b[4~\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[G\x1b[A\x1b[D"},
       {scanKey(71), scanKey(79), scanKey(82), scanKey(83), scanKey(73), scanKey(81),
        scanKey(76), scanKey(72), scanKey(75)}},
      {{"\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[32~\x1b[33~\x1b[34~"},
       {scanKey(84), scanKey(85), scanKey(86), scanKey(87), scanKey(88), scanKey(89),
        scanKey(90), scanKey(91)}},
      // rxvt: Home and End as 7 and 8, Ctrl+arrows as ESC O a-d, Shift+arrows
      // as ESC [ a-d, F1-F4 as VT220, the modifier as the final byte.
      {{"\x1b[7~\x1b[8~\x1b[11~\x1b[12~\x1b[13~\x1b[14~"},
       {scanKey(71), scanKey(79), scanKey(59), scanKey(60), scanKey(61), scanKey(62)}},
      {{"\x1bOa\x1bOb\x1bOc\x1bOd"}, {scanKey(141), scanKey(145), scanKey(116), scanKey(115)}},
      {{"\x1b[a\x1b[b\x1b[c\x1b[d"}, {scanKey(72), scanKey(80), scanKey(77), scanKey(75)}},
      {{"\x1b[7^\x1b[8^\x1b[5^\x1b[2^\x1b[3^\x1b[11^\x1b[24^"},
       {scanKey(119), scanKey(117), scanKey(132), scanKey(146), scanKey(147), scanKey(94),
        scanKey(138)}},
      {{"\x1b[2$\x1b[3$\x1b[7$\x1b[11$\x1b[23$\x1b[24$\x1b[7@"},
       {scanKey(82), scanKey(83), scanKey(71), scanKey(84), scanKey(135), scanKey(136),
        scanKey(119)}},
      {{"\x1b\x1b[a"}, {scanKey(152)}},
      // xterm, normal and application cursor mode, Home and End both ways,
      // keypad 5, F1-F4 as SS3 (old xterm put the modifier there).
      {{"\x1b[A\x1bOA\x1b[B\x1bOB\x1b[C\x1bOC\x1b[D\x1bOD"},
       {scanKey(72), scanKey(72), scanKey(80), scanKey(80), scanKey(77), scanKey(77),
        scanKey(75), scanKey(75)}},
      {{"\x1b[H\x1bOH\x1b[F\x1bOF\x1b[E\x1bOE"},
       {scanKey(71), scanKey(71), scanKey(79), scanKey(79), scanKey(76), scanKey(76)}},
      {{"\x1bOP\x1bO2Q\x1bO5R\x1bO3S"}, {scanKey(59), scanKey(85), scanKey(96), scanKey(107)}},
  };
  expectKeys(cases);
}

// The numeric keypad in application mode types its characters.
TEST(KeyDecoder, ApplicationKeypadTypesItsCharacters) {
  const KeyCase cases[] = {
      {{"\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy\x1bOp"},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
      {{"\x1bOn\x1bOk\x1bOm\x1bOj\x1bOo\x1bOl\x1bOX\x1bOM"},
       {".", "+", "-", "*", "/", ",", "=", "\r"}},
      {{"\x1bOt\x1bOq\x1bOn\x1bOu", "\x1bO", "M"}, {"4", "1", ".", "5", "\r"}},
  };
  expectKeys(cases);
}

// Mouse reports, paste markers, strings and answers are no keys; the text
// pasted between the markers is typed.
TEST(KeyDecoder, WhatATerminalSendsOfItsOwnIsDropped) {
  const KeyCase cases[] = {
      {{"1\x1b]11;rgb:0000/0000/ffff\x07" "2"}, {"1", "2"}},
      {{"1\x1b]11;rgb:0000/0000/ffff\x1b\\2"}, {"1", "2"}},
      {{"\x1bP1$r0;1m\x1b\\\x1b_Gi=1;OK\x1b\\\x1b^note\x1b\\\x1bXsos\x07" "3"}, {"3"}},
      {{"\x1b]0;titolo \xc3\xa8 lungo\t\x07" "4"}, {"4"}},
      // A string cut short by a key's sequence or by Enter.
      {{"\x1b]11;rgb\x1b[Ax"}, {scanKey(scan::kUp), "x"}},
      {{"\x1b]0;title\r"}, {"\r"}},
      // Mouse reports: X10, SGR (press and release), urxvt.
      {{"a\x1b[M !!b\x1b[M#\xff\xff" "c"}, {"a", "b", "c"}},
      {{"a\x1b[<0;10;5Mb\x1b[<0;10;5mc\x1b[32;10;5Md"}, {"a", "b", "c", "d"}},
      // Bracketed paste.
      {{"\x1b[200~12,5\r\x1b[201~"}, {"1", "2", ",", "5", "\r"}},
      // Focus, device attributes, cursor position (not F3 with modifiers).
      {{"\x1b[I\x1b[O\x1b[?1;2c\x1b[>0;95;0c\x1b[?25;1R"}, {}},
      {{"1\x1b[3;1R\x1b[25;80R\x1b[1;40R2\x1b[1;2R"}, {"1", "2", scanKey(86)}},
  };
  expectKeys(cases);
}

// A terminal's report cut by a pause longer than the wait for the rest of a
// key (each flush below) is still dropped whole once a sequence has begun;
// an Esc alone, or with one byte, is decided by the pause.
TEST(KeyDecoder, BegunSequenceWaitsForItsEndHoweverLate) {
  const struct {
    std::vector<std::string_view> pieces;  // a pause after each
    std::vector<Text> keys;
  } cases[] = {
      {{"1\x1b[<0;1", "0;10M2"}, {"1", "2"}},
      {{"1\x1b[<0;1", "", "0;10", "M2"}, {"1", "2"}},
      {{"1\x1b[20", "0~3\x1b[201~"}, {"1", "3"}},
      {{"1\x1b]11", ";rgb:0000/0000/ffff\x1b", "\\2"}, {"1", "2"}},
      {{"\x1b[M", " !", "!4"}, {"4"}},
      {{"\x1b[1;", "5A"}, {scanKey(141)}},
      {{"\x1b", "[A"}, {"\x1b", "[", "A"}},
      {{"\x1b[", "A"}, {scanKey(26), "A"}},
      {{"\x1b[1;5", "\r"}, {"\r"}},  // Enter breaks a sequence off
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<Text> keys;
    for (auto piece : c.pieces) {
      decoder.feed(piece, keys);
      decoder.flush(keys);
      EXPECT_FALSE(decoder.pending());
    }
    EXPECT_EQ(keys, c.keys) << shown(c.pieces);
  }
}

std::string longSequence(std::size_t parameters, char final) {
  std::string s = "\x1b[";
  for (std::size_t i = 0; i < parameters; ++i) s += "1;";
  return s + "1" + final;
}

// Whatever the pieces the bytes arrive in, the keys are the same: an over-long
// sequence or a string goes on being dropped from one piece to the next.
TEST(KeyDecoder, PiecesOfEverySizeGiveTheSameKeys) {
  struct Whole {
    std::string bytes;
    std::vector<Text> keys;
  };
  const Whole cases[] = {
      {std::string("a") + longSequence(200, 'm') + "b", {"a", "b"}},
      {std::string("a") + longSequence(200, 'A') + "b", {"a", "b"}},
      {std::string("a") + longSequence(20, '~') + "b", {"a", "b"}},
      {std::string("a") + longSequence(200, '\r').substr(0, 300) + "\rb", {"a", "\r", "b"}},
      {"1\x1b]11;rgb:0000/0000/ffff\x07" "2", {"1", "2"}},
      {"1\x1b]11;rgb:0000/0000/ffff\x1b\\2", {"1", "2"}},
      {"\x1bP" + std::string(500, 'q') + "\x1b\\3", {"3"}},
      {"a\x1b[M !!b\x1b[<0;10;5mc", {"a", "b", "c"}},
      {"\x1b[200~4,5\x1b[201~\r", {"4", ",", "5", "\r"}},
      {"\x1b[1;5C\x1b[[A\x1bOp\x1b[24;2~\x1b[3^", {scanKey(116), scanKey(59), "0", scanKey(136),
                                                   scanKey(147)}},
  };
  for (const auto& c : cases) {
    for (std::size_t size = 1; size <= c.bytes.size(); ++size) {
      std::vector<std::string_view> chunks;
      for (std::size_t at = 0; at < c.bytes.size(); at += size)
        chunks.push_back(std::string_view(c.bytes).substr(at, size));
      ASSERT_EQ(decode(chunks), c.keys) << "pieces of " << size << ": " << shown({c.bytes});
    }
  }
}

// From a script Esc is always Esc; Esc [ and Esc O still begin a key.
TEST(KeyDecoder, FromAScriptEscIsEsc) {
  const Text esc = "\x1b";
  const KeyCase cases[] = {
      {{"abc\x1bxyz"}, {"a", "b", "c", esc, "x", "y", "z"}},
      {{"\x1b" "5\x1b-\x1b\x1b\x1b\x7f"}, {esc, "5", esc, "-", esc, esc, esc, "\b"}},
      {{"\x1bPippo\x1b]x\x1bX"}, {esc, "P", "i", "p", "p", "o", esc, "]", "x", esc, "X"}},
      {{"\x1b[A\x1bOP\x1b[1;5C\x1bOq"},
       {scanKey(scan::kUp), scanKey(scan::kF1), scanKey(116), "1"}},
      {{"\x1bO\r\x1b["}, {esc, "O", "\r", esc, "["}},
  };
  expectKeys(cases, KeyOrigin::script);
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
