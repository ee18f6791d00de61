// The manual pages and the --help texts, built from one source: each
// program's page in man/NAME.1 with the sections every page shares in
// man/shared/, and the layout of --help in man/help.txt.
//
// A page source is roff with a few directives, each a roff comment so that
// the source still reads as a page:
//   .\" include SECTION       the lines of man/shared/SECTION.roff
//   .\" set KEY TEXT          @KEY@ stands for TEXT in the page and its
//                             included sections (@NAME@ is the program's name);
//                             the first of a KEY holds, so a page sets its
//                             own before it includes a section's default
//   .\" help BLOCK            the lines up to `.\" end help` make the block
//   .\" end help              BLOCK of the help text; they stay in the page
//   .\" | TEXT                a line of a help block that only the help shows
//   .\" option table          the entries of the program's options, written
//                             by the build from its table (optionEntry)
//
// The help layout is plain text in which a line that is wholly one of
//   @fill BLOCK@            the block as one paragraph, wrapped at 76 columns
//   @lines BLOCK@           the block line by line, as the source breaks it
//   @options BLOCK WIDTH@   the block's .TP entries, each tag padded to WIDTH
//   @batch@                 the end of the text --help shows before batch use
// stands for that, and @NAME@ for the program's name.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace manual {

// A fault in a source, with its file and line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A page source with its directives carried out.
struct Page {
  std::string roff;                                          // the page as man reads it
  std::map<std::string, std::vector<std::string>> blocks;    // the help blocks, roff lines
};

// Reads a page source: `lines` of the file named `where`, its included
// sections taken from `sharedDir`, its option table from `optionTable`, for
// the program `name`.
Page expand(std::string_view text, const std::string& where,
            const std::filesystem::path& sharedDir, const std::string& name,
            std::string_view optionTable = {});

// The outline of a source, which its translation into another language
// keeps: its directives (a `set` by its key alone, lines only the help shows
// left out), its headings (.SH, .SS) without their titles, and the
// placeholders of a help layout, one to an entry.
std::vector<std::string> outline(std::string_view source);

// Plain text as roff prints it: its dashes as dashes (not hyphens), its
// backslashes as such, a line starting with a dot or quote as text.
std::string roffText(std::string_view text);

// An option's .TP entry: its name ("-z", "--grid") in bold, its argument
// ("ZONE"; none for a flag) in italics, then its help, line by line.
// Throws SourceError on an option without help.
std::string optionEntry(const std::string& name, const char* argument, std::string_view help);

// One roff line as plain text: a font macro (.B, .BR, ...) as its words,
// other requests as nothing (std::nullopt stands for "not text"), escapes
// as the characters they print. Throws SourceError on an unknown escape.
std::optional<std::string> plain(std::string_view line);

// `text` broken into lines of at most `width` characters at its blanks.
std::string wrap(std::string_view text, std::size_t width);

// The help texts of a page after the layout: what --help shows before batch
// use, and the batch part (shown by -b --help, and after the first by --help).
struct Help {
  std::string usage;
  std::string batch;
};
Help help(const Page& page, std::string_view layout, const std::string& name);

}  // namespace manual
