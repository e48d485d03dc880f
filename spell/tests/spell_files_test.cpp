// The change table and rules files: from file text to cells and rule pairs,
// with every line-end style, and the files that must fail the load.
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "spell_checker.h"
#include "spell_fixture.h"

namespace orthokit {
namespace {

using SpellFilesTest = testing::SpellTest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// "<row>:" then each cell of the row in brackets, "~" for a null cell;
// rows without any cell are left out.
std::vector<std::string> RenderTable(const ChangeTable& table) {
  std::vector<std::string> rows;
  for (int row = 0; row < kChangeRows; ++row) {
    // Cells after the last non-null one are left out, so a row shows its null cells only between
    // filled ones.
    int last = -1;
    for (int i = 0; i < kCellsPerRow; ++i)
      if (table[static_cast<size_t>(row * kCellsPerRow + i)]) last = i;
    if (last < 0) continue;
    std::string text = std::to_string(row) + ":";
    for (int i = 0; i <= last; ++i) {
      const auto& cell = table[static_cast<size_t>(row * kCellsPerRow + i)];
      text += cell ? "[" + *cell + "]" : "~";
    }
    rows.push_back(text);
  }
  return rows;
}

Pairs RenderRules(const RuleList& rules) {
  Pairs pairs;
  for (size_t i = 0; i < rules.patterns.size(); ++i)
    pairs.emplace_back(rules.patterns[i], rules.replacements.at(i));
  return pairs;
}

// The text as written (LF), with CR LF, and without its last line end.
std::vector<std::pair<const char*, std::string>> LineEndStyles(const std::string& lf_text) {
  std::string crlf;
  for (const char c : lf_text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string open_end = lf_text;
  // Only one final line end is removed.
  if (!open_end.empty() && open_end.back() == '\n') open_end.pop_back();
  return {{"LF", lf_text}, {"CRLF", crlf}, {"no last line end", open_end}};
}

// Line i reads "r<i>,x", so its row renders as "i:[r<i>][x]".
std::string Rows(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "r" + std::to_string(i) + ",x\n";
  return text;
}

TEST_F(SpellFilesTest, ChangeTableCells) {
  // As these cases expect, empty pieces between commas are dropped, a piece of exactly one blank
  // becomes the empty text, and a line holding a five-character token takes no row, so the next
  // line fills it; four characters are kept.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"pattern and replacements", "ph,f,v\n", {"0:[ph][f][v]"}},
      {"empty pieces vanish", "a,,b\n", {"0:[a][b]"}},
      {"two blanks stay", "  ,x\n", {"0:[  ][x]"}},
      {"one blank is the empty text", "h, \n , x\n", {"0:[h][]", "1:[][ x]"}},
      {"blank line leaves its row empty", "ph,f\n\nq,k\n", {"0:[ph][f]", "2:[q][k]"}},
      {"tokens after the fifth ignored", "a,b,c,d,e,f,g\n", {"0:[a][b][c][d][e]"}},
      {"long token: the next line fills the row", "abcde,x\nq,k\nab,abcd\n",
       {"0:[q][k]", "1:[ab][abcd]"}},
      {"rows after the 40th ignored", Rows(41), {}},
  };
  for (const auto& c : cases) {
    // Each case must give the same rows in all three line-end styles.
    for (const auto& [style, text] : LineEndStyles(c.text)) {
      SCOPED_TRACE(std::string(c.name) + ", " + style);
      WriteFile(Path("ct.txt"), text);
      CSpellChecker checker;
      ASSERT_EQ(checker.LoadCTable(Path("ct.txt")), 1);
      std::vector<std::string> rows = RenderTable(checker.Table());
      if (c.text == Rows(41)) {
        ASSERT_EQ(rows.size(), 40u);
        EXPECT_EQ(rows.back(), "39:[r39][x]");
      } else {
        EXPECT_EQ(rows, c.rows);
      }
    }
  }
}

TEST_F(SpellFilesTest, RulePairs) {
  // A 300-character pattern must come back whole and leave the pairing of the later lines
  // unchanged.
  const std::string long_pattern(300, 'p');
  // Lines pair up by position, pattern then replacement; a pair with an empty member, or an odd
  // last line, is dropped, so "\nab\ncd\nef\n" keeps only "cd" to "ef".
  const struct {
    const char* name;
    std::string text;
    Pairs pairs;
  } cases[] = {
      {"one-character lines kept", "x\ny\n", {{"x", "y"}}},
      {"anchored pair", "^ph\n^f\nph$\nf$\n", {{"^ph", "^f"}, {"ph$", "f$"}}},
      {"empty replacement drops its pair", "ab\n\ncd\nef\n", {{"cd", "ef"}}},
      {"empty pattern drops its pair", "\nab\ncd\nef\n", {{"cd", "ef"}}},
      {"a last line without partner", "a\nb\nc\n", {{"a", "b"}}},
      {"a long line stays one line", long_pattern + "\nq\nx\ny\n", {{long_pattern, "q"}, {"x", "y"}}},
  };
  for (const auto& c : cases) {
    for (const auto& [style, text] : LineEndStyles(c.text)) {
      SCOPED_TRACE(std::string(c.name) + ", " + style);
      WriteFile(Path("rules.txt"), text);
      CSpellChecker checker;
      ASSERT_EQ(checker.LoadRules(Path("rules.txt")), 1);
      EXPECT_EQ(RenderRules(checker.Rules()), c.pairs);
    }
  }
}

TEST_F(SpellFilesTest, FilesThatFailTheLoad) {
  WriteFile(Path("big.txt"), std::string(kMaxSpellFileBytes + 1, 'a'));
  // "ph,f\n" is 5 bytes, so this file is exactly kMaxSpellFileBytes long, one byte shorter than
  // big.txt.
  WriteFile(Path("limit.txt"), "ph,f\n" + std::string(kMaxSpellFileBytes - 5, 'a'));
  // A FIFO and the test's folder itself (dir_) are paths both loaders must refuse.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  const struct {
    std::string path;
    int result;
  } cases[] = {
      {"", 1},  // no file configured: nothing to load
      {Path("limit.txt"), 1},
      {Path("big.txt"), 0},
      {Path("none.txt"), 0},
      {Path("fifo"), 0},
      {dir_, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CSpellChecker checker;
    // Both loaders give the same result for every path.
    EXPECT_EQ(checker.LoadCTable(c.path), c.result);
    EXPECT_EQ(checker.LoadRules(c.path), c.result);
  }
  CSpellChecker checker;
  ASSERT_EQ(checker.LoadCTable(Path("limit.txt")), 1);
  // Only row 0 is checked; the long run of "a" after it is not looked at.
  EXPECT_EQ(RenderTable(checker.Table()).front(), "0:[ph][f]");
}

}  // namespace
}  // namespace orthokit
