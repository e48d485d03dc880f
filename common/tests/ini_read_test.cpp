// Reading settings files: loading, sections and keys, conditional blocks,
// references and lists.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qob/common/ini_file.h"
#include "test_support.h"

namespace qob::common {
namespace {

// A pool that marks what it expanded and strips the directive words from
// conditions, so tests see which texts passed through it.
class MarkingPool : public IniPool {
 public:
  // Replaces each "%X%" with "x!" and returns all other text unchanged. For example, "%X%, y"
  // becomes "x!, y". The loop searches from the start again after each replacement, and it ends
  // because "x!" holds no "%X%".
  std::string ExpandText(std::string_view text) override {
    std::string out(text);
    for (size_t at; (at = out.find("%X%")) != std::string::npos;) out.replace(at, 3, "x!");
    return out;
  }
};

// Every test gets one CIniFile object and one file path. Each LoadText call overwrites the same
// file and reloads the same object, so a later call replaces the text an earlier one loaded.
class IniTest : public testing::CommonTest {
 protected:
  // Loads `text` as the file "<dir>/t.ini" into `ini_`.
  void LoadText(const std::string& text) {
    path_ = dir_ + "/t.ini";
    WriteFile(path_, text);
    ASSERT_TRUE(ini_.Load(path_));
  }
  std::string path_;
  CIniFile ini_;
};

using IniLoad = IniTest;
using IniRead = IniTest;
using IniConditions = IniTest;
using IniLists = IniTest;

// Each case pairs a file's bytes with the text that Load keeps. Trailing blanks and blank lines
// are dropped, and so are control bytes such as 1 and 2. An "[End_Of_File]" line becomes an empty
// line, and the same marker inside or after a line is cut. An empty file loads as a single CRLF.
TEST_F(IniLoad, TextIsNormalisedOnLoad) {
  const struct {
    std::string file;
    std::string text;
  } cases[] = {
      {"Name = Jos\xe9  \r\n\n \t\r\n", "Name = Jos\xe9\r\n"},
      {"[A]\r\n[End_Of_File]\r\nk=1[End_Of_File]\n[End_Of_File]", "[A]\r\n\r\nk=1\r\n"},
      {"", "\r\n"},
      {"a=1\x01\x02 ", "a=1\r\n"},
      {"a=\xa0", "a=\xa0\r\n"},  // bytes of 128 and above are characters
  };
  for (const auto& c : cases) {
    LoadText(c.file);
    EXPECT_EQ(ini_.GetText(), c.text);
    EXPECT_TRUE(ini_.IsLoaded());
    EXPECT_FALSE(ini_.IsModified());
    // Every load puts the cursor back at 0.
    EXPECT_EQ(ini_.GetCursor(), 0u);
  }
  // The last case loaded "a=\xa0", which has no section A.
  EXPECT_EQ(ini_.ReadKey("A", "k"), "");  // the last text no longer has it
}

TEST_F(IniLoad, MissingFileFailsWithCodeThreeAndLookupsFindNothing) {
  CIniFile ini;
  EXPECT_FALSE(ini.Load(dir_ + "/missing.ini"));
  EXPECT_EQ(ini.GetLastError(), kIniCannotOpen);
  EXPECT_FALSE(ini.IsLoaded());
  EXPECT_EQ(ini.FindSection("A"), kNoPosition);
  EXPECT_EQ(ini.ReadKey("A", "k"), "");
  // Giving a folder as the file name fails with the same code as a missing file.
  EXPECT_FALSE(ini.Load(dir_));  // a folder
  EXPECT_EQ(ini.GetLastError(), kIniCannotOpen);
  // SetFileName only records the path. It does not load the file.
  ini.SetFileName(dir_ + "/missing.ini");
  // Once the file appears, the next lookup loads it.
  WriteFile(dir_ + "/missing.ini", "[A]\nk = v\n");
  EXPECT_EQ(ini.ReadKey("A", "k"), "v");
}

// The new file has the same size and is written within the same second. Size and whole-second
// times alone cannot tell it apart from the old file, yet IsFileChanged still reports the change.
TEST_F(IniLoad, FileReplacedByAnotherProcessIsReloaded) {
  LoadText("[A]\r\nk = 1\r\n");
  EXPECT_EQ(ini_.ReadKey("A", "k"), "1");
  // Same size, same second: another process renames a new file into place.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string temp = path_ + ".new";
    WriteFile(temp, "[A]\r\nk = 2\r\n");
    // The child reports success through its exit status, and only when the rename worked.
    _exit(rename(temp.c_str(), path_.c_str()) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ini_.IsFileChanged());
  EXPECT_EQ(ini_.ReadKey("A", "k"), "2");
  // Without auto refresh the text stays as loaded.
  ini_.SetAutoRefresh(false);
  WriteFile(dir_ + "/other", "[A]\r\nk = 3\r\n");
  ASSERT_EQ(rename((dir_ + "/other").c_str(), path_.c_str()), 0);
  EXPECT_EQ(ini_.ReadKey("A", "k"), "2");
  // A file removed since it was read has changed: its text is empty now.
  ini_.SetAutoRefresh(true);
  ASSERT_EQ(unlink(path_.c_str()), 0);
  EXPECT_TRUE(ini_.IsFileChanged());
  // A read after the file was removed finds an empty text. Once that state is taken in, the file
  // no longer counts as changed.
  EXPECT_EQ(ini_.ReadKey("A", "k"), "");
  EXPECT_FALSE(ini_.IsFileChanged());
}

// truncate makes the file one byte over kMaxIniTextBytes without writing its data. Load refuses it
// with the out-of-memory code and keeps no text.
TEST_F(IniLoad, FileOverTheLimitIsRefused) {
  path_ = dir_ + "/big.ini";
  WriteFile(path_, "");
  ASSERT_EQ(truncate(path_.c_str(), static_cast<off_t>(kMaxIniTextBytes) + 1), 0);
  CIniFile ini;
  EXPECT_FALSE(ini.Load(path_));
  EXPECT_EQ(ini.GetLastError(), kIniOutOfMemory);
  EXPECT_FALSE(ini.HasText());
}

TEST_F(IniRead, SectionsKeysAndValues) {
  LoadText(
      "[general]\r\nA = lower\r\n"
      "[General]\r\nPATH = x\r\nPath2 = y\r\nNoEquals\r\nInstall Path = p\r\n"
      "Single1 = a//b\r\nSingle2 = a //b\r\nTrail = v \t \r\n"
      "  [Indented] trailing text\nK=1\n"
      "[Late]\nk = 1\n#endsec\nhidden = 2\n"
      "[Refs]\nKey = @General.Path\nNote = @General.Path // note\nMissing = @Nowhere.Key\n"
      "Bad = @General\n");
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"General", "Path", "x"},       {"general", "A", "lower"},  {"General", "A", ""},
      {"[General]", "path", "x"},     {"General", "Path2", "y"},  {"General", "Pat", ""},
      {"General", "NoEquals", ""},    {"General", "Single1", "a//b"},
      {"General", "Install", ""},     {"General", "install path", "p"},
      {"General", "Single2", "a"},    {"General", "Trail", "v"},  {"Indented", "K", "1"},
      {"Late", "k", "1"},             {"Late", "hidden", ""},     {"Refs", "Key", "x"},
      {"Refs", "Note", "@General.Path"},
      {"Refs", "Missing", "@Nowhere.Key"},
      {"Refs", "Bad", "@General"},    {"", "Path", ""},           {"General", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ini_.ReadKey(c.section, c.key), c.value) << c.section << "." << c.key;
  // The section text still holds the line after "#endsec", even though lookups stop there.
  EXPECT_NE(ini_.GetSectionText("Late").find("hidden = 2"), std::string::npos);
  EXPECT_EQ(ini_.GetSectionText("Nowhere"), "");
  // Only "PATH" counts, because "Path2" is another key.
  EXPECT_EQ(ini_.CountKeys("General", "Path"), 1);
  // Literal values: no reference, no comment cut.
  ini_.SetLiteralValues(true);
  EXPECT_EQ(ini_.ReadKey("Refs", "Key"), "@General.Path");
  EXPECT_EQ(ini_.ReadKey("General", "Single2"), "a //b");
}

TEST_F(IniRead, LineEndsReadAlike) {
  for (const char* end : {"\r\n", "\n", "\r", "\n\r\n"}) {
    const std::string e = end;
    // A doubled line end gives a blank line, and "j" is indented with a comment behind it. Every
    // style must give the same three values.
    LoadText("[A]" + e + "k = 1" + e + e + "  j = 2 // c" + e + "[B]" + e + "k = 3");
    EXPECT_EQ(ini_.ReadKey("A", "k"), "1");
    EXPECT_EQ(ini_.ReadKey("A", "j"), "2");
    EXPECT_EQ(ini_.ReadKey("B", "k"), "3");
    EXPECT_EQ(ini_.CountKeys("A", "k"), 1);
  }
}

TEST_F(IniRead, ReferenceChainsAreBounded) {
  // Self and A/B form reference cycles. Their values read as written.
  std::string text = "[S]\r\nSelf = @S.Self\r\nA = @S.B\r\nB = @S.A\r\n";
  // A chain of exactly 16 references resolves; 17 reads as written.
  for (int i = 0; i < 17; ++i) text += "C" + std::to_string(i) + " = @S.C" + std::to_string(i + 1) + "\r\n";
  text += "C17 = end\r\n";
  LoadText(text);
  EXPECT_EQ(ini_.ReadKey("S", "Self"), "@S.Self");
  EXPECT_EQ(ini_.ReadKey("S", "A"), "@S.B");
  EXPECT_EQ(ini_.ReadKey("S", "C1"), "end");
  EXPECT_EQ(ini_.ReadKey("S", "C0"), "@S.C1");
  CIniFile::StringArray items;
  // ReadKeyList leaves the cyclic reference unresolved as well.
  EXPECT_EQ(ini_.ReadKeyList("S", "A", items), 1);
  EXPECT_EQ(items[0], "@S.B");
  // A reference name over 259 characters makes no reference.
  LoadText("[S]\r\nR = @S." + std::string(260, 'k') + "\r\n" + std::string(260, 'k') + " = v\r\n");
  EXPECT_EQ(ini_.ReadKey("S", "R"), "@S." + std::string(260, 'k'));
}

TEST_F(IniRead, TruthAndExpansion) {
  const struct {
    const char* text;
    bool truth;
  } cases[] = {{"yes // a comment", true}, {"no", false},  {"nothing", false}, {"untrue", true},
               {"2", true},                {"-1", false},  {"(1)", false},     {"", false},
               {"0", false},               {"It is TRUE", true}, {" +3x", true}};
  for (const auto& c : cases) EXPECT_EQ(CIniFile::IsTrueValue(c.text), c.truth) << c.text;
  LoadText("[B]\r\nV = yes // a comment\r\nN = no\r\nX = %X%\r\n");
  EXPECT_TRUE(ini_.ReadBoolKey("B", "V"));
  EXPECT_FALSE(ini_.ReadBoolKey("B", "N"));
  MarkingPool pool;
  // With no pool set, "%X%" is left unexpanded.
  EXPECT_EQ(ini_.ReadKey("B", "X"), "%X%");
  ini_.SetParseVars(&pool);
  EXPECT_EQ(ini_.ReadKey("B", "X"), "x!");
  // Once a pool is set, GetSectionText returns expanded text too.
  EXPECT_EQ(ini_.GetSectionText("B"), "V = yes // a comment\r\nN = no\r\nX = x!\r\n");
  // Enclose does not double brackets the text already has. With 0 as the closing character, only
  // the opening one is added.
  EXPECT_EQ(CIniFile::Enclose("[[General]]", '[', ']'), "[General]");
  EXPECT_EQ(CIniFile::Enclose("General", '[', 0), "[General");
}

TEST_F(IniConditions, BranchesAndNesting) {
  // In [N], "#IF no" skips its whole nested block, and the bare "#ELSEIF" branch is taken;
  // directive words match whatever their case. In [Open], an unclosed "#if" ends at the next
  // header. In [Sec], "#endsec" inside a false branch is ignored, and "#endsection" ends the
  // section.
  LoadText(
      "[C]\r\n#if 0\r\nk = if\r\n#elif 1\r\nk = elif\r\nonly = elif\r\n#else\r\nk = else\r\n#endif\r\n"
      "[N]\r\n#IF no\r\n#if yes\r\nk = inner\r\n#else\r\nk = inner-else\r\n#endif\r\n#ELSEIF\r\nk = outer-else\r\n#endif\r\n"
      "[Open]\r\n#if 0\r\nk = never\r\n[After]\r\nk = after\r\n"
      "[Sec]\r\n#if 0\r\n#endsec\r\n#endif\r\nk = seen\r\n#endsection\r\nj = unseen\r\n");
  MarkingPool pool;
  // Each expectation holds both without a pool and with MarkingPool.
  for (IniPool* p : {static_cast<IniPool*>(nullptr), static_cast<IniPool*>(&pool)}) {
    ini_.SetParseVars(p);
    EXPECT_EQ(ini_.ReadKey("C", "k"), "elif");
    EXPECT_EQ(ini_.ReadKey("C", "only"), "elif");
    EXPECT_EQ(ini_.CountKeys("C", "k"), 1);
    EXPECT_EQ(ini_.ReadKey("N", "k"), "outer-else");
    EXPECT_EQ(ini_.ReadKey("Open", "k"), "");
    EXPECT_EQ(ini_.ReadKey("After", "k"), "after");
    EXPECT_EQ(ini_.ReadKey("Sec", "k"), "seen");
    EXPECT_EQ(ini_.ReadKey("Sec", "j"), "");
  }
  // Conditions off: every branch is read, "#endsec" still ends the section.
  ini_.SetEvalConditions(false);
  EXPECT_EQ(ini_.ReadKey("C", "k"), "if");
  EXPECT_EQ(ini_.CountKeys("C", "k"), 3);
  EXPECT_EQ(ini_.ReadKey("N", "k"), "inner");
  EXPECT_EQ(ini_.ReadKey("Open", "k"), "never");
  // With every branch read, the "#endsec" inside "#if 0" now ends [Sec] before "k".
  EXPECT_EQ(ini_.ReadKey("Sec", "k"), "");
  // RawCondition drops the directive word and the blanks around the condition.
  EXPECT_EQ(RawCondition("#IF  yes "), "yes");
  EXPECT_EQ(RawCondition("#elif 1"), "1");
}

// The pool decides each condition: any line naming "Lang" is true.
TEST_F(IniConditions, PoolDecidesConditions) {
  struct Pool : IniPool {
    std::string ExpandText(std::string_view t) override { return std::string(t); }
    std::string EvaluateConditionLine(std::string_view line) override {
      lines.emplace_back(line);
      return line.find("Lang") != std::string_view::npos ? "1" : "0";
    }
    std::vector<std::string> lines;
  } pool;
  LoadText("[C]\n#if %Lang% // comment\nk = lang\n#else\nk = other\n#endif\n");
  ini_.SetParseVars(&pool);
  EXPECT_EQ(ini_.ReadKey("C", "k"), "lang");
  ASSERT_EQ(pool.lines.size(), 1u);
  // The pool gets the line with its comment cut and the "#if" word kept. It is asked once, since
  // "#else" needs no condition.
  EXPECT_EQ(pool.lines[0], "#if %Lang%");
}

TEST_F(IniLists, ItemsEscapesAndMisses) {
  // "List" stops at the NULL item. A backslash escapes a comma, and parentheses keep commas inside
  // one item. Quotes are kept and the blanks around items are trimmed. "//" is not a comment
  // inside a list.
  LoadText(
      "[L]\r\nList = a, \\,b, (c,d), NULL, e\r\n"
      "Quoted = \"x, y\" , \\\"q\\\" , back\\\\slash, (a,(b)),)\r\n"
      "Empty =\r\nTrailing = a,\r\nComment = a // b, c\r\nRef = @L.List\r\nVar = %X%, y\r\n");
  const struct {
    const char* key;
    std::vector<std::string> items;
  } cases[] = {
      {"List", {"a", ",b", "(c,d)"}},
      {"Quoted", {"\"x, y\"", "\"q\"", "back\\slash", "(a,(b))", ")"}},
      {"Empty", {""}},
      {"Trailing", {"a", ""}},
      {"Comment", {"a // b", "c"}},
      {"Ref", {"a", ",b", "(c,d)"}},
      {"Var", {"%X%", "y"}},
  };
  for (const auto& c : cases) {
    // The array starts as "old", so each case shows that a hit replaces its contents.
    CIniFile::StringArray items{"old"};
    EXPECT_EQ(ini_.ReadKeyList("L", c.key, items), static_cast<int>(c.items.size())) << c.key;
    EXPECT_EQ(items, c.items) << c.key;
  }
  MarkingPool pool;
  ini_.SetParseVars(&pool);
  CIniFile::StringArray items{"old"};
  EXPECT_EQ(ini_.ReadKeyList("L", "Var", items), 2);
  EXPECT_EQ(items[0], "x!");
  // Misses: ReadKeyList and FindKeyList empty the array, the enumerations keep it.
  items = {"old"};
  EXPECT_EQ(ini_.ReadKeyList("L", "None", items), 0);
  EXPECT_TRUE(items.empty());
  items = {"old"};
  EXPECT_EQ(ini_.FindKeyList("None", "k", items), 0);
  EXPECT_TRUE(items.empty());
  items = {"old"};
  std::string name = "x";
  // On a miss, ReadFirstKeyList leaves the array as it was but empties the name.
  EXPECT_EQ(ini_.ReadFirstKeyList("None", name, items), 0);
  EXPECT_EQ(items, CIniFile::StringArray{"old"});
  EXPECT_EQ(name, "");
}

TEST_F(IniLists, CursorEnumerations) {
  LoadText("[F]\r\nfile = a, 1\r\nother = z\r\n; comment\r\nfile = b, 2\r\n[G]\r\nfile = c\r\n");
  CIniFile::StringArray items;
  // The cursor moves to the matched line, so FindNextKeyList continues from there.
  EXPECT_EQ(ini_.FindKeyList("F", "file", items), 2);
  EXPECT_EQ(items[0], "a");
  EXPECT_EQ(ini_.FindNextKeyList("file", items), 2);
  EXPECT_EQ(items[0], "b");
  const CIniFile::Position after_last = ini_.GetCursor();
  // The search stops at the "[G]" header. Further misses leave the cursor where it is.
  EXPECT_EQ(ini_.FindNextKeyList("file", items), 0);  // stays in its section
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(ini_.FindNextKeyList("file", items), 0);
  EXPECT_EQ(ini_.GetCursor(), after_last);

  std::string name;
  std::vector<std::pair<std::string, std::string>> seen;
  // The loop ends when ReadNextKey empties the name. The comment line yields no key.
  for (std::string value = ini_.ReadFirstKey("F", name); !name.empty(); value = ini_.ReadNextKey(name))
    seen.emplace_back(name, value);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"file", "a, 1"}, {"other", "z"}, {"file", "b, 2"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(ini_.ReadFirstKeyList("G", name, items), 1);
  EXPECT_EQ(name, "file");
  EXPECT_EQ(ini_.ReadNextKeyList(name, items), 0);
  EXPECT_EQ(name, "");

  // The position stack.
  EXPECT_EQ(ini_.PopPosition(7), 7u);  // empty stack: nothing changes
  const CIniFile::Position cursor = ini_.GetCursor();
  // PushPosition returns the cursor it saved, and PopPosition restores it.
  EXPECT_EQ(ini_.PushPosition(), cursor);
  ini_.FindKeyList("F", "file", items);
  EXPECT_NE(ini_.GetCursor(), cursor);
  EXPECT_EQ(ini_.PopPosition(), cursor);
  EXPECT_EQ(ini_.GetCursor(), cursor);
}

TEST_F(IniLists, CountsPrefixesAndHeaders) {
  std::string text = "[K]\r\n";
  for (int i = 0; i < 65536; ++i) text += "k=1\r\n";
  text += "[\\Qob]\r\n[\\Qob\\A]\r\n  [\\Qob\\A]\r\n[\\QobX] x\r\n[\\Qob\\" + std::string(300, 'n') + "]\r\n[\\Qob\\open\r\nx[\\Qob\\no]\r\n";
  LoadText(text);
  // 65536 matches are capped at kMaxCountedKeys.
  EXPECT_EQ(ini_.CountKeys("K", "k"), kMaxCountedKeys);
  CIniFile::StringArray names{"old"};
  EXPECT_EQ(ini_.FindSectionsWithPrefix("", names), 0);
  EXPECT_EQ(names, CIniFile::StringArray{"old"});
  // Five names match. "\\Qob" itself is not listed, and duplicate or indented headers are each
  // listed. "\\QobX" matches without a backslash after the prefix, and its trailing text is
  // dropped. A header missing its "]" still counts, and a long name is cut. "x[\\Qob\\no]" is no
  // header, because the bracket is not at the line's start.
  ASSERT_EQ(ini_.FindSectionsWithPrefix("\\Qob", names), 5);
  EXPECT_EQ(names[0], "\\Qob\\A");
  EXPECT_EQ(names[1], "\\Qob\\A");
  EXPECT_EQ(names[2], "\\QobX");
  EXPECT_EQ(names[3].size(), 252u);  // 253 characters less the "["
  EXPECT_EQ(names[4], "\\Qob\\open");
  // LastSectionHeader returns the whole header line, uncut.
  EXPECT_EQ(ini_.LastSectionHeader(), "[\\Qob\\" + std::string(300, 'n') + "]");

  LoadText("[First]");
  EXPECT_EQ(ini_.LastSectionHeader(), "[First]");
  // Here a header missing its "]" does not count.
  LoadText("[A]\r\n[B\r\n");
  EXPECT_EQ(ini_.LastSectionHeader(), "[A]");
  LoadText("a = [B]\r\n");
  EXPECT_EQ(ini_.LastSectionHeader(), "");
}

TEST_F(IniLists, BinaryValues) {
  // "odd" has a one-digit byte, a non-hex pair and a three-digit group. They read as 1, 0 and
  // 0x23.
  LoadText("[B]\r\nb = 0a-ff-10\r\nodd = 1-zz-123\r\n");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ini_.ReadBinaryKey("B", "b", bytes, -1), 3);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{10, 255, 16}));
  EXPECT_EQ(ini_.ReadBinaryKey("B", "b", bytes, 2), 2);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{10, 255}));
  EXPECT_EQ(ini_.ReadBinaryKey("B", "odd", bytes, -1), 3);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0x23}));
  // A missing key gives no bytes.
  EXPECT_EQ(ini_.ReadBinaryKey("B", "none", bytes, -1), 0);
  const uint8_t raw[] = {10, 255, 16};
  // Each byte is written as two lowercase hex digits, joined by "-".
  EXPECT_EQ(CIniFile::BytesToHex(raw, 3), "0a-ff-10");
}

}  // namespace
}  // namespace qob::common
