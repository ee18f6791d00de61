#include "manual.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace manual {
namespace {

constexpr std::string_view kInclude = ".\\\" include ";
constexpr std::string_view kSet = ".\\\" set ";
constexpr std::string_view kHelp = ".\\\" help ";
constexpr std::string_view kEndHelp = ".\\\" end help";
constexpr std::string_view kHelpOnly = ".\\\" | ";
constexpr std::string_view kOptionTable = ".\\\" option table";

[[noreturn]] void fail(const std::string& where, std::size_t line, const std::string& what) {
  throw SourceError(where + ":" + std::to_string(line) + ": " + what);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line of the source as read, with where it came from.
struct Line {
  std::string text;
  std::string where;
  std::size_t number;
};

// Where the included text comes from.
struct Sources {
  const std::filesystem::path& sharedDir;
  std::string_view optionTable;
};

// The lines of `text` with every include put in, recursively.
void include(std::string_view text, const std::string& where, const Sources& sources,
             std::vector<Line>& out, int depth) {
  if (depth > 8) throw SourceError(where + ": sections include each other");
  std::size_t number = 0;
  for (std::string& line : splitLines(text)) {
    ++number;
    if (line == kOptionTable) {
      include(sources.optionTable, "the option table", sources, out, depth + 1);
      continue;
    }
    if (!line.starts_with(kInclude)) {
      out.push_back({std::move(line), where, number});
      continue;
    }
    const std::string section = line.substr(kInclude.size());
    const std::filesystem::path path = sources.sharedDir / (section + ".roff");
    if (!std::filesystem::exists(path)) fail(where, number, "no shared section " + section);
    include(readFile(path), path.string(), sources, out, depth + 1);
  }
}

// `text` with each @KEY@ replaced; an unknown key is a fault.
std::string substitute(const std::string& text, const std::map<std::string, std::string>& values,
                       const Line& line) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('@', start)) != std::string::npos;) {
    const std::size_t end = text.find('@', at + 1);
    if (end == std::string::npos) fail(line.where, line.number, "an @ without its closing @");
    const auto value = values.find(text.substr(at + 1, end - at - 1));
    if (value == values.end())
      fail(line.where, line.number, "unknown " + text.substr(at, end - at + 1));
    out.append(text, start, at - start).append(value->second);
    start = end + 1;
  }
  return out.append(text, start);
}

// The roff escapes the pages use, as the characters they print.
std::optional<std::string_view> named(std::string_view glyph) {
  static const std::map<std::string_view, std::string_view> glyphs = {
      {"lq", "\""}, {"rq", "\""}, {"aq", "'"},  {"bu", "*"},  {"mu", "×"},
      {"sd", "″"},  {"fm", "′"},  {"de", "°"},  {"em", "--"}, {"en", "-"}};
  const auto found = glyphs.find(glyph);
  if (found == glyphs.end()) return std::nullopt;
  return found->second;
}

std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char c = i + 1 < text.size() ? text[++i] : '\0';
    if (c == '-' || c == '\\') {
      out += c == '-' ? '-' : '\\';
    } else if (c == 'e') {
      out += '\\';
    } else if (c == '&' || c == 'c') {
    } else if (c == ' ' || c == '~') {
      out += ' ';
    } else if (c == 'f' && i + 1 < text.size()) {
      ++i;  // a change of font: nothing in plain text
    } else if (c == '(' && i + 2 < text.size() && named(text.substr(i + 1, 2))) {
      out += *named(text.substr(i + 1, 2));
      i += 2;
    } else {
      throw SourceError("an escape the help cannot show: \\" + std::string(text.substr(i, 3)));
    }
  }
  return out;
}

// The arguments of a request line: words, or "quoted words".
std::vector<std::string> arguments(std::string_view rest) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == ' ') {
      ++i;
    } else if (rest[i] == '"') {
      const std::size_t end = std::min(rest.find('"', i + 1), rest.size());
      args.emplace_back(rest.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      const std::size_t end = std::min(rest.find(' ', i), rest.size());
      args.emplace_back(rest.substr(i, end - i));
      i = end;
    }
  }
  return args;
}

bool isDirective(std::string_view line) {
  return line.starts_with(kSet) || line.starts_with(kHelp) || line.starts_with(kEndHelp) ||
         line.starts_with(kHelpOnly.substr(0, kHelpOnly.size() - 1));
}

}  // namespace

std::vector<std::string> outline(std::string_view source) {
  std::vector<std::string> out;
  for (const std::string& line : splitLines(source)) {
    if (line.starts_with(kSet)) {
      const std::string rest = line.substr(kSet.size());
      out.push_back(std::string(kSet) + rest.substr(0, rest.find(' ')));
    } else if (line.starts_with(".SH") || line.starts_with(".SS")) {
      out.push_back(line.substr(0, 3));
    } else if (line.starts_with(kHelp) || line.starts_with(kEndHelp) ||
               line.starts_with(kInclude) || line == kOptionTable ||
               (line.size() > 2 && line.front() == '@' && line.back() == '@')) {
      out.push_back(line);
    }
  }
  return out;
}

std::optional<std::string> plain(std::string_view line) {
  if (line == kHelpOnly.substr(0, kHelpOnly.size() - 1)) return "";
  if (line.starts_with(kHelpOnly)) return unescape(line.substr(kHelpOnly.size()));
  if (line.empty() || (line[0] != '.' && line[0] != '\'')) return unescape(line);
  const std::size_t blank = std::min(line.find(' '), line.size());
  const std::string_view request = line.substr(1, blank - 1);
  const std::vector<std::string> args = arguments(line.substr(blank));
  std::string text;
  if (request == "B" || request == "I" || request == "SM") {
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  } else if (request.size() == 2 && std::string_view("BIR").find(request[0]) != std::string::npos &&
             std::string_view("BIR").find(request[1]) != std::string::npos) {
    for (const std::string& a : args) text += a;  // alternating fonts, no blank between
  } else {
    return std::nullopt;
  }
  return unescape(text);
}

std::string wrap(std::string_view text, std::size_t width) {
  std::string out, line;
  std::size_t end = 0;
  for (std::size_t start = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.append(line).append("\n");
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) out.append(line).append("\n");
  return out;
}

std::string roffText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
    if (c == '-') out += "\\-";
    else if (c == '\\') out += "\\e";
    else out += c;
  }
  return out;
}

std::string optionEntry(const std::string& name, const char* argument, std::string_view help) {
  if (help.empty()) throw SourceError("the option " + name + " has no help");
  std::string out = ".TP\n";
  if (argument == nullptr) out += ".B " + roffText(name) + "\n";
  else out += ".BI " + roffText(name) + " \" " + roffText(argument) + "\"\n";
  return out + roffText(help) + "\n";
}

Page expand(std::string_view source, const std::string& where,
            const std::filesystem::path& sharedDir, const std::string& name,
            std::string_view optionTable) {
  std::vector<Line> lines;
  include(source, where, {sharedDir, optionTable}, lines, 0);
  std::map<std::string, std::string> values = {{"NAME", name}};
  for (const Line& line : lines) {
    if (!line.text.starts_with(kSet)) continue;
    const std::string rest = line.text.substr(kSet.size());
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    // The first value of a key holds: a page sets its own before it
    // includes a section that sets a default.
    values.emplace(rest.substr(0, blank), blank < rest.size() ? rest.substr(blank + 1) : "");
  }
  Page page;
  std::vector<std::string>* block = nullptr;
  for (const Line& line : lines) {
    const std::string text = substitute(line.text, values, line);
    if (text.starts_with(kHelp)) {
      if (block != nullptr) fail(line.where, line.number, "a help block inside another");
      const std::string blockName = text.substr(kHelp.size());
      if (page.blocks.contains(blockName)) fail(line.where, line.number, "a second " + blockName);
      block = &page.blocks[blockName];
    } else if (text.starts_with(kEndHelp)) {
      if (block == nullptr) fail(line.where, line.number, "an end of help outside a block");
      block = nullptr;
    } else if (block != nullptr) {
      block->push_back(text);
    }
    if (!isDirective(text)) page.roff.append(text).append("\n");
  }
  if (block != nullptr) throw SourceError(where + ": a help block without its end");
  return page;
}

namespace {

// The lines of one .TP entry list as option lines: "  TAG" padded to
// `width` (or followed by one blank when longer), then the first line of the
// description; its further lines indented to `width`.
std::string options(const std::vector<std::string>& lines, std::size_t width) {
  std::string out;
  bool tagNext = false, first = false;
  for (const std::string& line : lines) {
    if (line.starts_with(".TP")) {
      tagNext = true;
      continue;
    }
    const std::optional<std::string> text = plain(line);
    if (!text) continue;
    if (tagNext) {
      std::string head = "  " + *text;
      head.resize(head.size() < width ? width : head.size() + 1, ' ');
      out += head;
      tagNext = false;
      first = true;
    } else {
      out += (first ? "" : std::string(width, ' ')) + *text + "\n";
      first = false;
    }
  }
  return out;
}

const std::vector<std::string>& block(const Page& page, const std::string& name) {
  const auto found = page.blocks.find(name);
  if (found == page.blocks.end()) throw SourceError("the page has no help block " + name);
  return found->second;
}

// One line of the layout, its placeholder carried out.
std::string layoutLine(const Page& page, const std::string& line) {
  const std::vector<std::string> words = arguments(line.substr(1, line.size() - 2));
  if (words.size() == 2 && words[0] == "fill") {
    std::string text;
    for (const std::string& l : block(page, words[1]))
      if (const auto t = plain(l)) text += *t + " ";
    return wrap(text, 76);
  }
  if (words.size() == 2 && words[0] == "lines") {
    std::string out;
    for (const std::string& l : block(page, words[1]))
      if (const auto t = plain(l)) out += *t + "\n";
    return out;
  }
  if (words.size() == 3 && words[0] == "options")
    return options(block(page, words[1]), std::stoul(words[2]));
  throw SourceError("unknown placeholder in the help layout: " + line);
}

}  // namespace

Help help(const Page& page, std::string_view layout, const std::string& name) {
  Help out;
  std::string* part = &out.usage;
  for (const std::string& raw : splitLines(layout)) {
    std::string line = raw;
    for (std::size_t at; (at = line.find("@NAME@")) != std::string::npos;)
      line.replace(at, 6, name);
    if (line == "@batch@") {
      part = &out.batch;
    } else if (line.size() > 2 && line.front() == '@' && line.back() == '@') {
      *part += layoutLine(page, line);
    } else {
      *part += line + "\n";
    }
  }
  return out;
}

}  // namespace manual
