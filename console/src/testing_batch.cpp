#include "console/testing_batch.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace console::testing {
namespace {

int memoryFile(std::string_view content) {
  const int fd = memfd_create("batch", 0);
  if (fd >= 0 && !content.empty()) {
    if (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()))
      return -1;
    ::lseek(fd, 0, SEEK_SET);
  }
  return fd;
}

std::string contents(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '%'; }

// "45.0°" -> "45.0", "h-42" -> "-42", "''" -> "": the number inside a word.
std::string numberIn(const std::string& word) {
  std::size_t start = 0;
  while (start < word.size() && !isNumberChar(word[start])) ++start;
  std::size_t end = start;
  while (end < word.size() && (isNumberChar(word[end]) || word[end] == 'E' ||
                               ((word[end] == '+' || word[end] == '-') && word[end - 1] == 'E')))
    ++end;
  const std::string number = word.substr(start, end - start);
  const std::size_t digit = number.find_first_of("0123456789");
  return digit == std::string::npos ? "" : number;
}

}  // namespace

BatchResult runBatch(const batch::Program& program, const std::vector<std::string>& args,
                     std::string_view input) {
  std::vector<std::string> words = {"program"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const batch::Streams io{memoryFile(input), memoryFile({}), memoryFile({})};
  BatchResult result;
  result.status = batch::run(program, "program", static_cast<int>(words.size()), argv.data(), io);
  ::close(io.in);
  result.out = contents(io.out);
  result.err = contents(io.err);
  return result;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

std::vector<std::string> screenNumbers(const Screen& screen, int first, int last) {
  std::vector<std::string> numbers;
  for (int row = first; row <= last; ++row) {
    const std::string text = screen.rowText(row);
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    for (const std::string& word : words(text.substr(equals + 1))) {
      const std::string number = numberIn(word);
      if (!number.empty()) numbers.push_back(number);
    }
  }
  return numbers;
}

bool sameNumber(const std::string& screen, const std::string& batch) {
  if (screen.empty() || screen[0] != '%') return screen == batch;
  const std::size_t point = batch.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(batch.size() - point - 1);
  const double shown = std::strtod(screen.c_str() + 1, nullptr);
  const double given = std::strtod(batch.c_str(), nullptr);
  return std::fabs(shown - given) <= 0.5000001 * std::pow(10.0, -decimals) + std::fabs(shown) * 1e-15;
}

}  // namespace console::testing
