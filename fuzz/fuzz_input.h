// Helpers shared by the fuzz targets: reading typed values out of the fuzzer's
// bytes, and a check that stops the run (the fuzzer keeps the input) when a
// property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace fuzz {

// Takes bytes from the front of the input; past its end every read gives 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
  // A number from 0 to n - 1.
  int below(int n) { return byte() % n; }
  double real() {
    double value = 0;
    std::uint8_t raw[sizeof value] = {};
    for (auto& b : raw) b = byte();
    std::memcpy(&value, raw, sizeof value);
    return value;
  }
  // Up to `n` bytes as a view into the input.
  std::string_view bytes(std::size_t n) {
    const std::size_t take = empty() ? 0 : (n < size_ - pos_ ? n : size_ - pos_);
    std::string_view out(reinterpret_cast<const char*>(data_ + pos_), take);
    pos_ += take;
    return out;
  }
  std::string_view rest() { return bytes(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] inline void failed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(cond) \
  do {                   \
    if (!(cond)) ::fuzz::failed(#cond, __FILE__, __LINE__); \
  } while (0)
