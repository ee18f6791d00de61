// The page and help builder on small sources of its own.
#include "manual.h"

#include <gtest/gtest.h>

#include <fstream>

namespace manual {
namespace {

class Sources : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("manual_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void shared(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / (name + ".roff")) << text;
  }
  Page page(const std::string& text) { return expand(text, "prog.1", dir_, "prog"); }

  std::filesystem::path dir_;
};

TEST_F(Sources, IncludesSharedSectionsWithTheNameAndThePagesValues) {
  shared("limits", ".SH LIMITS\n.B @NAME@\nholds @LARGEST@.\n.\\\" set LARGEST 1.8E308\n");
  const Page p = page(".\\\" set LARGEST 3.4E38\n.TH PROG 1\n.\\\" include limits\n.SH END\n");
  // The page's own value holds over the section's default; directives go.
  EXPECT_EQ(p.roff, ".TH PROG 1\n.SH LIMITS\n.B prog\nholds 3.4E38.\n.SH END\n");
}

TEST_F(Sources, RefusesWhatWouldShowWrongly) {
  shared("loop", ".\\\" include loop\n");
  const struct {
    const char* source;
    const char* fault;
  } cases[] = {
      {".\\\" include missing\n", "prog.1:1: no shared section missing"},
      {"text @UNSET@\n", "prog.1:1: unknown @UNSET@"},
      {".\\\" help a\n.\\\" help b\n", "prog.1:2: a help block inside another"},
      {".\\\" end help\n", "prog.1:1: an end of help outside a block"},
      {".\\\" help a\ntext\n", "prog.1: a help block without its end"},
      {".\\\" include loop\n", "sections include each other"},
  };
  for (const auto& c : cases) {
    try {
      page(c.source);
      ADD_FAILURE() << c.source;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

TEST(Plain, ShowsRoffAsTheTextItPrints) {
  const struct {
    const char* roff;
    std::optional<std::string> text;
  } cases[] = {
      {"plain \\- text", "plain - text"},
      {".B \\-v", "-v"},
      {".BI \\-z \" ZONE\"", "-z ZONE"},
      {".BR \\-h \", \" \\-\\-help", "-h, --help"},
      {".RB \\(lq \"error: REASON\" \\(rq,", "\"error: REASON\","},
      {"a \\fBbold\\fP word", "a bold word"},
      {".\\\" | only in the help", "only in the help"},
      {".\\\" |", ""},
      {"\\&.5 and 45\\(de", ".5 and 45°"},
      {".PP", std::nullopt},
      {".TP 8", std::nullopt},
      {".\\\" a comment", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(plain(c.roff), c.text) << c.roff;
  EXPECT_THROW(plain("\\(xx"), SourceError);
  EXPECT_THROW(plain("\\*[str]"), SourceError);
}

TEST(Wrap, BreaksAtBlanksWithinTheWidth) {
  EXPECT_EQ(wrap("aaa bbb  ccc dddd", 7), "aaa bbb\nccc\ndddd\n");
  EXPECT_EQ(wrap("longerthanwidth x", 5), "longerthanwidth\nx\n");
}

TEST_F(Sources, HelpFollowsTheLayout) {
  const Page p = page(
      ".\\\" help description\n"
      ".\\\" | Converts one thing\n"
      ".\\\" | into another.\n"
      ".\\\" end help\n"
      ".SH BATCH USE\n"
      ".\\\" help fields\n"
      ".EX\n"
      "  x y     two numbers, \\-1 to 1\n"
      ".EE\n"
      ".\\\" end help\n"
      ".\\\" help options\n"
      ".TP\n"
      ".BI \\-k \" K\"\n"
      "a number\n"
      "of two lines\n"
      ".TP\n"
      ".BI \\-s \" FLATTENING\"\n"
      "its flattening\n"
      ".\\\" end help\n");
  const Help h = help(p,
                      "Usage: @NAME@\n\n@fill description@\n@batch@\nFields:\n@lines fields@\n"
                      "Options:\n@options options 15@\n",
                      "prog");
  EXPECT_EQ(h.usage, "Usage: prog\n\nConverts one thing into another.\n");
  EXPECT_EQ(h.batch,
            "Fields:\n  x y     two numbers, -1 to 1\n"
            "Options:\n  -k K         a number\n               of two lines\n"
            "  -s FLATTENING its flattening\n");
  EXPECT_THROW(help(p, "@lines nothing@\n", "prog"), SourceError);
  EXPECT_THROW(help(p, "@unknown fields@\n", "prog"), SourceError);
}

// The entries of an option table read back as the help shows them: dashes
// and backslashes as typed, a line that starts with a dot as text.
TEST_F(Sources, OptionTableEntriesShowAsTyped) {
  const std::string table = optionEntry("-z", "ZONE", "the zone: 1 or 2\n.5 not; a\\b") +
                            optionEntry("--decimal-comma", nullptr, "a decimal comma");
  EXPECT_EQ(table,
            ".TP\n.BI \\-z \" ZONE\"\nthe zone: 1 or 2\n\\&.5 not; a\\eb\n"
            ".TP\n.B \\-\\-decimal\\-comma\na decimal comma\n");
  const Page p = expand(".SH OPTIONS\n.\\\" help options\n.\\\" option table\n.\\\" end help\n",
                        "prog.1", dir_, "prog", table);
  EXPECT_EQ(p.roff, ".SH OPTIONS\n" + table);
  EXPECT_EQ(help(p, "@batch@\n@options options 6@\n", "prog").batch,
            "  -z ZONE the zone: 1 or 2\n      .5 not; a\\b\n"
            "  --decimal-comma a decimal comma\n");
  EXPECT_THROW(optionEntry("-q", nullptr, ""), SourceError);
}

// What a translation must keep of its source, and what it may change.
TEST(Outline, KeepsDirectivesAndHeadingsNotWords) {
  const std::string english =
      ".SH NAME\nprog \\- converts\n.\\\" set LARGEST about 1.8E308\n"
      ".\\\" help description\n.\\\" | Converts one thing.\n.\\\" end help\n"
      ".SS Grids\n.\\\" include options\n.\\\" option table\n";
  const std::string italian =
      ".SH NOME\nprog \\- converte\n.\\\" set LARGEST circa 1.8E308\n"
      ".\\\" help description\n.\\\" | Converte una cosa\n.\\\" | in un'altra.\n"
      ".\\\" end help\n.SS Reticoli\n.\\\" include options\n.\\\" option table\n";
  EXPECT_EQ(outline(italian), outline(english));
  EXPECT_EQ(outline(english),
            (std::vector<std::string>{".SH", ".\\\" set LARGEST", ".\\\" help description",
                                      ".\\\" end help", ".SS", ".\\\" include options",
                                      ".\\\" option table"}));
  // A lost heading, a renamed block or key, a missing include all show.
  for (const std::string& drifted :
       {std::string(".SH NOME\n"), english + ".SH ALTRO\n",
        std::string(english).replace(english.find("description"), 11, "descrizione"),
        std::string(english).replace(english.find("LARGEST"), 7, "MASSIMO"),
        english.substr(0, english.find(".\\\" include"))})
    EXPECT_NE(outline(drifted), outline(english)) << drifted;
  EXPECT_EQ(outline("Uso: @NAME@\n\n@fill description@\n@batch@\n"),
            (std::vector<std::string>{"@fill description@", "@batch@"}));
}

}  // namespace
}  // namespace manual
