// The compiled catalogue read back as msgfmt writes it, in either byte order.
#include "catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

#include "manual.h"

namespace manual {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A catalogue of `entries` (sorted, as msgfmt sorts them) with its words
// written most significant byte first when `bigEndian`.
std::string compiled(const Entries& entries, bool bigEndian) {
  std::string out;
  const auto word = [&](std::uint32_t w) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(w >> (bigEndian ? 24 - 8 * i : 8 * i));
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  // The strings follow seven header words and two tables of 8 bytes an entry: with 4 entries they
  // start at 28 + 64 = 92.
  std::uint32_t text = 28 + 16 * n;
  // The words are the magic number, the revision, the count, the offsets of the two tables and an
  // empty hash table; with 4 entries the tables are at 28 and 60.
  word(0x950412de), word(0), word(n), word(28), word(28 + 8 * n), word(0), word(0);
  std::string strings;
  for (int side = 0; side < 2; ++side) {
    // The first pass writes the table of originals, the second that of translations, while `text`
    // runs on through both. A stored length leaves out the closing NUL, but the next offset steps
    // over it.
    for (const auto& entry : entries) {
      const std::string& s = side == 0 ? entry.first : entry.second;
      word(static_cast<std::uint32_t>(s.size())), word(text);
      strings += s + '\0';
      text += static_cast<std::uint32_t>(s.size()) + 1;
    }
  }
  return out + strings;
}

class Catalogue : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("catalogue_test_" + std::to_string(::getpid()) + ".mo");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    // The path is the same for each write of a process and may be listed repeatedly; removing a
    // file already gone is no error.
    for (const auto& p : paths_) std::filesystem::remove(p);
  }
  std::vector<std::filesystem::path> paths_;
};

TEST_F(Catalogue, ReadsTheMessagesButTheHeaderAndPlurals) {
  // The explicit lengths carry the NUL into the plural entries, where a plain literal would end at
  // it.
  const Entries entries = {{"", "Language: it\n"},
                           {"plane to geographic", "da piane a geografiche"},
                           {std::string("{1} line\0{1} lines", 17), std::string("{1} riga\0{1} righe", 18)},
                           {"the zone:\n1 or 2", "il fuso:\n1 o 2"}};
  for (const bool bigEndian : {false, true}) {
    const auto read = readCatalogue(write(compiled(entries, bigEndian)));
    EXPECT_EQ(read, (std::map<std::string, std::string>{
                        {"plane to geographic", "da piane a geografiche"},
                        {"the zone:\n1 or 2", "il fuso:\n1 o 2"}}))
        << bigEndian;
  }
}

TEST_F(Catalogue, RefusesWhatIsNoCatalogue) {
  // The good file has 48 bytes. Cut to 20 it keeps the header words that are read but loses the
  // tables; cut to 45 it still holds "a" at 44 but not "b" at 46.
  const std::string good = compiled({{"a", "b"}}, false);
  for (const std::string& bad : {std::string("not a catalogue at all"), good.substr(0, 20),
                                 good.substr(0, good.size() - 3)})
    EXPECT_THROW(readCatalogue(write(bad)), SourceError) << bad.size();
  EXPECT_THROW(readCatalogue("/nonexistent/geosuite.mo"), SourceError);
}

}  // namespace
}  // namespace manual
