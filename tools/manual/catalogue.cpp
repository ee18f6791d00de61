/*
 * Loads a compiled gettext catalogue into a map from message to translation. Words settles the
 * byte order from the first word and checks the bounds of its reads; readCatalogue then walks two
 * parallel tables of length and offset pairs.
 */
#include "catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "manual.h"

namespace manual {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// The file's words in the byte order its magic number shows.
class Words {
 public:
  Words(std::string bytes, const std::string& where) : bytes_(std::move(bytes)), where_(where) {
    // The first read takes the bytes as little-endian; if that misses the magic number, the second
    // test reads them as big-endian, since word() follows swapped_.
    swapped_ = word(0) != kMagic;
    if (swapped_ && word(0) != kMagic) throw SourceError(where_ + ": not a message catalogue");
  }
  std::uint32_t word(std::size_t at) const {
    if (at + 4 > bytes_.size()) throw SourceError(where_ + ": the catalogue is cut short");
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<unsigned char>(bytes_[at + (swapped_ ? i : 3 - i)]);
      w = w << 8 | byte;
    }
    return w;
  }
  // The string of table entry `index` of the table at `table`.
  std::string text(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = word(table + 8 * index);
    const std::uint32_t offset = word(table + 8 * index + 4);
    // Widened before the addition, so that a 64-bit std::size_t keeps the sum of two 32-bit values
    // from wrapping.
    if (std::size_t{offset} + length > bytes_.size())
      throw SourceError(where_ + ": the catalogue is cut short");
    return bytes_.substr(offset, length);
  }

 private:
  std::string bytes_;
  std::string where_;
  bool swapped_ = false;
};

}  // namespace

std::map<std::string, std::string> readCatalogue(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const Words file(bytes.str(), path.string());
  const std::uint32_t count = file.word(8), originals = file.word(12), translations = file.word(16);
  std::map<std::string, std::string> out;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string original = file.text(originals, i);
    // A NUL inside the original separates singular from plural; the header's original is empty.
    if (original.empty() || original.find('\0') != std::string::npos) continue;
    out.emplace(std::move(original), file.text(translations, i));
  }
  return out;
}

}  // namespace manual
