#include "language/language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string>
#include <string_view>
#include <vector>

namespace language {
namespace {

constexpr const char* kDomain = "geosuite";

// share/locale beside the directory of the running program: build/share/locale
// for build/bin, PREFIX/share/locale once installed.
std::string catalogueDirectory() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string program(path.data(), static_cast<std::size_t>(length));
  const auto bin = program.rfind('/');
  if (bin == std::string::npos) return {};
  const auto prefix = program.rfind('/', bin == 0 ? 0 : bin - 1);
  if (prefix == std::string::npos) return {};
  return program.substr(0, prefix) + "/share/locale";
}

// The language of the catalogue the messages come from ("it"), or "" when
// they stay English: the catalogue's header, the translation of "", names it.
std::string userLanguage() {
  const std::string_view header = dgettext(kDomain, "");
  constexpr std::string_view kField = "\nLanguage: ";
  std::size_t at = header.find(kField);
  if (at == std::string_view::npos) return {};
  at += kField.size();
  return std::string(header.substr(at, header.find_first_of("_.@\n", at) - at));
}

}  // namespace

void useUserLanguage() {
  // A locale that is not installed leaves the messages' category at C: English.
  std::setlocale(LC_MESSAGES, "");
  const std::string directory = catalogueDirectory();
  if (!directory.empty()) bindtextdomain(kDomain, directory.c_str());
  // The texts go out as UTF-8 whatever the character set of the locale.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* tr(const char* text) { return dgettext(kDomain, text); }

const char* Texts::inUserLanguage() const {
  if (translations_.empty()) return english_;
  const std::string language = userLanguage();
  for (const Translation& t : translations_)
    if (language == t.language) return t.text;
  return english_;
}

const char* trCount(const char* one, const char* many, unsigned long count) {
  return dngettext(kDomain, one, many, count);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out.append(values.begin()[n]);
        i += 2;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace language
