// The screenshot reader on small dumps built here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xwd.h"

namespace terminals {
namespace {

void addWord(std::string& out, std::uint32_t v, bool bigEndian = true) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (bigEndian ? 24 - 8 * i : 8 * i) & 0xff);
}

// A true-colour dump of `width` x `height` pixels of 32 bits, least
// significant byte first, with one colour map entry and a padded line.
std::string dump(int width, int height, const std::vector<std::uint32_t>& pixels) {
  const std::uint32_t line = static_cast<std::uint32_t>(width) * 4 + 4;
  const std::uint32_t fields[25] = {
      100 + 4, 7, 2, 24, std::uint32_t(width), std::uint32_t(height), 0, 0, 32, 0, 32, 32, line,
      4, 0xff0000, 0x00ff00, 0x0000ff, 8, 256, 1, std::uint32_t(width), std::uint32_t(height), 0, 0, 0};
  std::string out;
  for (std::uint32_t f : fields) addWord(out, f);
  out += "win";
  out += '\0';
  out += std::string(12, '\0');  // the colour map entry
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) addWord(out, pixels[static_cast<std::size_t>(y * width + x)], false);
    addWord(out, 0xdeadbeef, false);  // padding
  }
  return out;
}

TEST(Xwd, ReadsTrueColourPixelsRowByRow) {
  const std::vector<std::uint32_t> pixels = {0x0000aa, 0xffff55, 0x123456, 0xffffff, 0x000000, 0xaa5500};
  const auto image = readXwd(dump(3, 2, pixels));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, pixels);
  EXPECT_EQ(image->at(2, 1), 0xaa5500u);
  EXPECT_EQ(toPpm(*image).substr(0, 11), "P6\n3 2\n255\n");
}

TEST(Xwd, RefusesDumpsCutShortOrOfOtherKinds) {
  const std::string good = dump(3, 2, std::vector<std::uint32_t>(6, 0));
  EXPECT_FALSE(readXwd(good.substr(0, good.size() - 1)));
  EXPECT_FALSE(readXwd(good.substr(0, 50)));
  std::string paletted = good;
  paletted[13 * 4 + 3] = 3;  // a pseudo-colour visual
  EXPECT_FALSE(readXwd(paletted));
}

}  // namespace
}  // namespace terminals
