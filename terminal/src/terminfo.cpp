// Compiled terminal descriptions: a header of six little-endian 16-bit
// numbers (magic, size of the names, number of flags, of numbers, of string
// offsets, size of the string table), then the names ending in a NUL, then
// one byte per boolean flag. The two formats differ only in the magic and in
// the width of the numbers that follow the flags.
#include "terminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace terminal {
namespace {

constexpr int kLegacyMagic = 0432;
constexpr int kExtendedNumbersMagic = 01036;
constexpr int kHeaderBytes = 12;
constexpr long kMaxEntryBytes = 32768;  // the larger of the two formats' limits

int shortAt(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<unsigned char>(bytes[at]);
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<std::int16_t>(low | high << 8);
}

// A name that stays inside the folder: no path separators, no "." or "..".
bool usableName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The whole of a regular file of at most kMaxEntryBytes; nullopt otherwise.
// Opened without waiting, so that a pipe in its place cannot hold the program.
std::optional<std::string> readSmallFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> content;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxEntryBytes) {
    std::string data(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == data.size()) content = std::move(data);
  }
  close(fd);
  return content;
}

}  // namespace

std::vector<std::string> terminfoFolders() {
  std::vector<std::string> folders;
  if (const char* dir = std::getenv("TERMINFO"); dir != nullptr && *dir != '\0') folders.emplace_back(dir);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    folders.push_back(std::string(home) + "/.terminfo");
  if (const char* dirs = std::getenv("TERMINFO_DIRS"); dirs != nullptr) {
    std::string_view rest(dirs);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view dir = rest.substr(0, colon);
      if (!dir.empty()) folders.emplace_back(dir);  // an empty one stands for the folders below
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) folders.emplace_back(dir);
  return folders;
}

std::optional<std::string> readTerminfo(std::string_view name, const std::vector<std::string>& folders) {
  if (!usableName(name)) return std::nullopt;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(name[0]));
  for (const std::string& folder : folders) {
    for (const std::string& sub : {std::string(1, name[0]), std::string(hex)}) {
      std::optional<std::string> entry = readSmallFile(folder + '/' + sub + '/' + std::string(name));
      if (entry) return entry;
    }
  }
  return std::nullopt;
}

std::optional<bool> terminfoFlag(std::string_view entry, int index) {
  if (entry.size() < kHeaderBytes) return std::nullopt;
  const int magic = shortAt(entry, 0);
  if (magic != kLegacyMagic && magic != kExtendedNumbersMagic) return std::nullopt;
  const int nameBytes = shortAt(entry, 2), flagCount = shortAt(entry, 4);
  if (nameBytes < 0 || flagCount < 0) return std::nullopt;
  const std::size_t flags = kHeaderBytes + static_cast<std::size_t>(nameBytes);
  if (flags + static_cast<std::size_t>(flagCount) > entry.size()) return std::nullopt;
  // Absent (0) and cancelled (-2) both mean the terminal lacks the capability.
  return index >= 0 && index < flagCount && entry[flags + static_cast<std::size_t>(index)] == 1;
}

bool erasesInBackground(const char* term) {
  if (term == nullptr) return false;
  const std::optional<std::string> entry = readTerminfo(term, terminfoFolders());
  return entry && terminfoFlag(*entry, kBackColourErase).value_or(false);
}

}  // namespace terminal
