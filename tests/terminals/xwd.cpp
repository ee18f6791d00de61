#include "xwd.h"

#include <bit>
#include <string>

namespace terminals {
namespace {

// Fields of the header, counted in 32-bit words.
enum Field {
  kHeaderSize = 0, kFormat = 2, kDepth = 3, kWidth = 4, kHeight = 5, kByteOrder = 7,
  kBitsPerPixel = 11, kBytesPerLine = 12, kVisualClass = 13, kRedMask = 14, kGreenMask = 15,
  kBlueMask = 16, kColours = 19, kFieldCount = 25
};
constexpr std::uint32_t kZPixmap = 2, kTrueColour = 4, kDirectColour = 5;

std::uint32_t word(std::string_view bytes, std::size_t at, bool bigEndian) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const auto b = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(bigEndian ? i : 3 - i)]);
    v = v << 8 | b;
  }
  return v;
}

// The 8-bit intensity that `mask` picks out of `pixel`.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return bits >= 8 ? value >> (bits - 8) : value * 255 / ((1u << bits) - 1);
}

}  // namespace

std::optional<Image> readXwd(std::string_view dump) {
  if (dump.size() < kFieldCount * 4) return std::nullopt;
  auto field = [&](Field f) { return word(dump, static_cast<std::size_t>(f) * 4, true); };
  const std::uint32_t bpp = field(kBitsPerPixel), visual = field(kVisualClass);
  if (field(kFormat) != kZPixmap || (bpp != 32 && bpp != 24) ||
      (visual != kTrueColour && visual != kDirectColour) || field(kDepth) < 24)
    return std::nullopt;
  Image image;
  image.width = static_cast<int>(field(kWidth));
  image.height = static_cast<int>(field(kHeight));
  const std::uint64_t start = std::uint64_t{field(kHeaderSize)} + std::uint64_t{field(kColours)} * 12;
  const std::uint64_t line = field(kBytesPerLine);
  if (image.width <= 0 || image.height <= 0 || image.width > 10000 || image.height > 10000 ||
      line < std::uint64_t(image.width) * bpp / 8 ||
      start + line * static_cast<std::uint64_t>(image.height) > dump.size())
    return std::nullopt;
  const bool bigEndian = field(kByteOrder) != 0;
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(start + line * static_cast<std::uint64_t>(y)) +
                             static_cast<std::size_t>(x) * (bpp / 8);
      std::uint32_t pixel;
      if (bpp == 32) {
        pixel = word(dump, at, bigEndian);
      } else {
        pixel = 0;
        for (int i = 0; i < 3; ++i) {
          const auto b = static_cast<unsigned char>(dump[at + static_cast<std::size_t>(bigEndian ? i : 2 - i)]);
          pixel = pixel << 8 | b;
        }
      }
      image.pixels.push_back(channel(pixel, field(kRedMask)) << 16 | channel(pixel, field(kGreenMask)) << 8 |
                             channel(pixel, field(kBlueMask)));
    }
  }
  return image;
}

std::string toPpm(const Image& image) {
  std::string out = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (std::uint32_t p : image.pixels) {
    out += static_cast<char>(p >> 16 & 0xff);
    out += static_cast<char>(p >> 8 & 0xff);
    out += static_cast<char>(p & 0xff);
  }
  return out;
}

}  // namespace terminals
