// Screenshots in the X window dump format that xwd writes: a header of
// big-endian 32-bit fields, a colour map, then the pixels row by row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terminals {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The picture of a true-colour dump of 24 or 32 bits a pixel; nullopt for
// anything else or a dump cut short.
std::optional<Image> readXwd(std::string_view dump);

// The picture as a binary portable pixmap, to look at when a test fails.
std::string toPpm(const Image& image);

}  // namespace terminals
