// Pattern arrays: pattern files, lists of texts, FindFirstMatch and Apply.
#include "qob/pattern/sgrep_array.h"

#include "platform/system/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qob {
namespace {

// A private folder for the test's pattern files, removed afterwards.
class PatternFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qob_pattern_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(PatternFileTest, NumberedReplacingFile) {
  const std::string path = Write("ids.txt", "5\n^a\nb\n7\nc$\nd\n");
  CSGrepArray array(path, true, true);
  ASSERT_FALSE(array.Error()) << array.ErrorText();
  ASSERT_EQ(array.GetSize(), 2u);
  EXPECT_EQ(array.GetAt(1)->Id(), 7);
  EXPECT_EQ(array.GetAt(2), nullptr);

  size_t length = 99;
  EXPECT_EQ(array.FindFirstMatch("abc", length), 5);
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(array.FindFirstMatch("xyc", length), 7);
  EXPECT_EQ(array.FindFirstMatch("xyz", length), -1);
  EXPECT_EQ(length, 0u);

  std::string text = "abc";
  EXPECT_EQ(array.Apply(text, false), 5);
  EXPECT_EQ(text, "bbc");
  text = "abc";
  EXPECT_EQ(array.Apply(text, true), 1);
  EXPECT_EQ(text, "bbd");
  text = "xyz";
  EXPECT_EQ(array.Apply(text, true), 0);
  EXPECT_EQ(array.Apply(text, false), -1);
}

TEST_F(PatternFileTest, PlainAndFindOnlyFiles) {
  // Not numbered: results are indices. Not replacing: Apply refuses.
  const std::string path = Write("plain.txt", "^a\nc$\n");
  CSGrepArray find_only(path, false, false);
  ASSERT_EQ(find_only.GetSize(), 2u);
  EXPECT_EQ(find_only.GetAt(0)->Id(), -1);
  EXPECT_EQ(find_only.FindFirstMatch("xc"), 1);
  std::string text = "abc";
  EXPECT_EQ(find_only.Apply(text, false), -1);
  EXPECT_EQ(text, "abc");

  // The last line of a file needs no line end.
  CSGrepArray replacing(Write("r.txt", "([a-z]+)ization$\n?1isation"), true, false);
  text = "organization";
  EXPECT_EQ(replacing.Apply(text, false), 0);
  EXPECT_EQ(text, "organisation");
}

TEST_F(PatternFileTest, LinesAndEscapes) {
  // CRLF ends, escapes in either case, no escape for the backslash, an
  // empty pattern that still consumes its record, a last line without an
  // end, and a record cut short by the end of the file.
  const std::string bytes =
      "1\r\na\\tb\r\nT\r\n"
      "2\n\nskipped\n"
      "3\nx\\Ny\\R\\T\nr\\n\n"
      "4\nback\\\\slash\\q\nz\n"
      "5\nlast\nend"
      "\n6\ncut";
  CSGrepArray array(Write("esc.txt", bytes), true, true);
  ASSERT_FALSE(array.Error());
  ASSERT_EQ(array.GetSize(), 4u);
  EXPECT_EQ(array.GetAt(0)->Pattern(), "a\tb");
  EXPECT_EQ(array.GetAt(0)->Replacement(), "T");
  EXPECT_EQ(array.FindFirstMatch("xa\tb"), 1);
  EXPECT_EQ(array.GetAt(1)->Id(), 3);
  EXPECT_EQ(array.GetAt(1)->Pattern(), "x\ny\r\t");
  EXPECT_EQ(array.GetAt(1)->Replacement(), "r\n");
  // "\\" followed by "s" stays two backslashes; "\q" stays as it is.
  EXPECT_EQ(array.GetAt(2)->Pattern(), "back\\\\slash\\q");
  EXPECT_EQ(array.GetAt(3)->Replacement(), "end");
}

TEST_F(PatternFileTest, LongLinesAreReadWhole) {
  // A pattern line of 300 characters stays one line, so the ids and
  // replacements of later records keep their places.
  const std::string long_pattern = "^" + std::string(299, 'x');
  CSGrepArray array(Write("long.txt", "1\n" + long_pattern + "\nL\n2\ny\nY\n"), true, true);
  ASSERT_EQ(array.GetSize(), 2u);
  EXPECT_EQ(array.GetAt(0)->Pattern(), long_pattern);
  EXPECT_EQ(array.GetAt(0)->Replacement(), "L");
  EXPECT_EQ(array.GetAt(1)->Id(), 2);
  EXPECT_EQ(array.FindFirstMatch("y"), 2);

  // A line beyond the limit is read as two lines, and reading goes on.
  const std::string huge(CSGrepArray::kMaxLineBytes + 3, 'h');
  CSGrepArray split(Write("huge.txt", "a\nb\n" + huge + "\nc\n"), false, false);
  EXPECT_FALSE(split.Error()) << split.ErrorText();
  ASSERT_EQ(split.GetSize(), 5u);
  EXPECT_EQ(split.GetAt(2)->Pattern().size(), CSGrepArray::kMaxLineBytes);
  EXPECT_EQ(split.GetAt(3)->Pattern(), "hhh");
  EXPECT_EQ(split.GetAt(4)->Pattern(), "c");
}

TEST_F(PatternFileTest, PathsAndMissingFiles) {
  Write("sep.txt", "a\n");
  std::string windows_form = (dir_ / "sep.txt").string();
  for (char& c : windows_form) {
    if (c == '/') c = '\\';
  }
  CSGrepArray backslashes(windows_form, false, false);
  EXPECT_FALSE(backslashes.Error()) << backslashes.ErrorText();
  EXPECT_EQ(backslashes.GetSize(), 1u);

  // A drive letter goes through the drive map.
  ASSERT_TRUE(platform::system::SetDriveFolder('Q', dir_.string()));
  CSGrepArray on_drive("Q:\\sep.txt", false, false);
  platform::system::SetDriveFolder('Q', "");
  EXPECT_FALSE(on_drive.Error()) << on_drive.ErrorText();
  EXPECT_EQ(on_drive.GetSize(), 1u);

  CSGrepArray missing((dir_ / "none.txt").string(), true, true);
  EXPECT_TRUE(missing.Error());
  EXPECT_TRUE(missing.IsEmpty());
  EXPECT_EQ(missing.FindFirstMatch("abc"), -1);

  CSGrepArray null_path(static_cast<const char*>(nullptr), true, true);
  EXPECT_FALSE(null_path.Error());
  EXPECT_TRUE(null_path.IsEmpty());
}

TEST(CSGrepArrayTexts, ListsOfTexts) {
  // The records come as they are: no escapes, and the list ends at null.
  const char* const texts[] = {" 12abc", "a\\tb", "R", "-3", "c", "S", nullptr, "9", "x", "y"};
  CSGrepArray array(texts, true, true);
  ASSERT_EQ(array.GetSize(), 2u);
  EXPECT_EQ(array.GetAt(0)->Id(), 12);
  EXPECT_EQ(array.GetAt(0)->Pattern(), "a\\tb");
  EXPECT_EQ(array.GetAt(1)->Id(), -3);
  EXPECT_EQ(array.FindFirstMatch("ac"), -3);

  // A record cut short by the end of the list is dropped.
  const std::vector<std::string> list = {"a", "A", "", "B", "c"};
  CSGrepArray from_vector(list, true, false);
  ASSERT_EQ(from_vector.GetSize(), 1u);
  std::string text = "cab";
  EXPECT_EQ(from_vector.Apply(text, true), 1);
  EXPECT_EQ(text, "cAb");
}

TEST(CSGrepArrayTexts, PatternsThatDoNotCompileNeverMatch) {
  const std::vector<std::string> list = {"(", ".", "b"};
  CSGrepArray array(list, false, false);
  ASSERT_EQ(array.GetSize(), 3u);
  EXPECT_FALSE(array.GetAt(0)->HasProgram());
  EXPECT_EQ(array.FindFirstMatch("b"), 1);
}

// A memo gives the list's own first matches, texts asked again included,
// and follows the list when its patterns change.
TEST(CSGrepArrayTexts, FirstMatchMemoGivesTheListsAnswers) {
  CSGrepArray list(std::vector<std::string>{"^:d+$", "^(Sr|Dr)\\.$", "^:a+$"}, false, false);
  const std::vector<std::string> texts = {
      "", "12", "123", "casa", "Dr.", "Dra.", "casa", "12", "x1", std::string(80, 'a'), "12"};
  FirstMatchMemo memo;
  for (const std::string& text : texts) {
    EXPECT_EQ(memo.FindFirstMatch(list, text), list.FindFirstMatch(text)) << text;
  }
  list.Add(std::make_unique<CSGrep>("^x:d$"));
  list.GetAt(0)->Compile("^:d:d$");
  for (const std::string& text : texts) {
    EXPECT_EQ(memo.FindFirstMatch(list, text), list.FindFirstMatch(text)) << text;
  }
  // The memo had another answer for it.
  EXPECT_EQ(list.FindFirstMatch("123"), -1);
}

// The list's quick pass (one key per pattern, the pairs of its literal)
// turns away only patterns that would not have matched: Apply and
// FindFirstMatch give what trying every pattern in turn gives.
TEST(CSGrepArrayTexts, QuickPassKeepsEveryMatch) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"(^|[^a-z])(el) mi([^a-z]|$)", "?1?2 m\xEDo?3"},
      {"(^|[^a-z])estoy yendo([^a-z]|$)", "?1voy?2"},
      {"de el", "del"},
      {"a el([^a-z]|$)", "al?1"},
      {":d+ ?%", "?0"},
      {"(x|yz)w", "[?1]"},
      {"^Se no ", "No se "},
      // Choices whose every alternative holds a literal: a text is tried
      // only when it holds one of them (nested, optional, classes, case
      // told apart by a set, anchors beside them).
      {"(^|[^a-z])(siempre|nunca|ya no) (voy|vas|va)([^a-z]|$)", "?1?3 ?2?4"},
      {"^([Ee]stoy|[Ee]st(a|\xE1)s) ((muy|tan) )?cansad[oa]", "[?0]"},
      {"(ab+c|x(yz|zy)w|:d:dkg)$", "<?1>"},
      {"(tres|cuatro)?:b*(gatos|perros)", "animales"},
      {"^([A-Z][a-z]*[aeiou]) (me|te|nos) (lo|la)([.,]|$)", "?1?2?3?4"},
  };
  std::vector<std::string> records, patterns;
  for (const auto& [pattern, replacement] : table) {
    records.insert(records.end(), {pattern, replacement});
    patterns.push_back(pattern);
  }
  const CSGrepArray array(records, true, false);
  const CSGrepArray finder(patterns, false, false);
  const std::vector<std::string> texts = {
      "",
      "el mi casa",
      "Voy a el parque de el pueblo",
      "estoy yendo",
      "estoy  yendo",
      "Se no sabe",
      "90 %",
      "yzw xw",
      "lemi elmi mi el",
      "de  el a elx",
      "siempre voy, nunca va; ya no vas.",
      "Estoy muy cansado",
      "est\xE1s cansada y estoy tan cansado",
      "abbbc xzyw 12kg",
      "xyzw abc",
      "tres gatos y perros",
      "Dile me lo.",
      "Dile melo, dile me lo.",
  };
  size_t changed = 0;
  for (const std::string& text : texts) {
    std::string expected = text;
    int first = -1;
    for (size_t i = 0; i < patterns.size(); ++i) {
      const CSGrep grep(table[i].first, table[i].second, -1);
      GrepMatch match;
      if (first < 0 && grep.Match(text, match)) first = static_cast<int>(i);
      grep.ReplaceAll(expected, false);
    }
    std::string got = text;
    array.Apply(got, true);
    EXPECT_EQ(got, expected) << text;
    EXPECT_EQ(finder.FindFirstMatch(text), first) << text;
    if (got != text) ++changed;
  }
  EXPECT_GT(changed, 3u);
}

}  // namespace
}  // namespace qob
