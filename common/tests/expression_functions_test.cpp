// The expression functions: each row on a small pool, the calls that touch
// files, the registry and the shared settings file on a private tree, and
// outside text that must stay text.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "platform/system/registry_api.h"
#include "qob/common/parse_vars.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

class ExpressionFunctionsTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    docs_ = std::make_unique<testing::ScopedEnv>("QOB_FOLDER_COMMON_DOCUMENTS", (dir_ + "/docs").c_str());
    pool_ = std::make_unique<CParseVars>();
  }
  void TearDown() override {
    pool_.reset();
    docs_.reset();
    CommonTest::TearDown();
  }
  std::string Eval(const std::string& text) { return pool_->ParseString(text); }
  std::string SharedSettingsPath() const { return dir_ + "/docs/Velmora/VlmSettings.ini"; }

  std::unique_ptr<testing::ScopedEnv> docs_;
  std::unique_ptr<CParseVars> pool_;
};

TEST_F(ExpressionFunctionsTest, EveryRowAndTheEdgeCases) {
  pool_->SetVar("Lang", "0");
  pool_->SetVar("Two", "2");
  pool_->SetVar("Named", "Two");
  pool_->SetVar("Path", "C:\\A\\B\\file.txt");
  WriteFile(drive_ + "/B/x.dll", "");
  WriteFile(dir_ + "/read.txt", "first line  \r\nsecond\r\n");
  WriteFile(dir_ + "/Qob 8.1/marker", "");
  const std::string read = dir_ + "/read.txt";
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"Left(Right(abcdef,3),1)", "d"},
      {"VarEqual(Lang, 0)", "1"},
      {"NotVarEqual(Lang, 0)", "0"},
      {"VarEqual(Lang, 1)", "0"},
      {"Equal(ABC, abc)", "1"},
      {"NotEqual(ABC, abd)", "1"},
      {"Match(ab, xabx)", "1"},
      {"Match(AB, xabx)", "0"},
      {"NotMatch(AB, xabx)", "1"},
      {"IsEmpty()", "1"},
      {"IsEmpty( )", "1"},
      {"IsEmpty(%Undefined%)", "0"},
      {"IsNotEmpty(a)", "1"},
      {"IsNotEmpty()", "0"},
      {"Defined(Lang)", "0"},  // defined, but 0
      {"Defined(Two)", "1"},
      {"defined(Missing)", "0"},
      {"Defined(%Named%)", "1"},  // the variable named by Named's value
      {"Defined(%Lang%)", "0"},
      {"OnValue(1, a, b, c)", "b"},
      {"OnValue(5, a, b)", ""},
      {"RightNum(Setup12)", "12"},
      {"RightNum(12b)", ""},
      {"RightNum(345)", "345"},
      {"SearchPath(x.dll, C:\\A, C:\\B)", "C:\\B\\x.dll"},
      {"SearchPath(y.dll, C:\\A, C:\\B)", ""},
      {"Use Left side", "Use Left side"},
      {"Use Left (ab,1)", "Use a"},
      {"Left(abc)", "abc"},
      {"Mid(abc,1)", "abc,1"},
      {"Mid(abcdef, 2, 3)", "cde"},
      {"Mid(abc, 5, 3)", ""},
      {"Left(abc, 0)", ""},
      {"Right(abc, 9)", "abc"},
      {"PrevDir(%Path%)", "C:\\A\\B"},
      {"Decrem(10)", "9"},
      {"Increm(x)", "1"},
      {"Increm(2147483647)", "-2147483648"},
      {"IIF(1 | 0, yes, no)", "yes"},
      {"IIF(%Lang%, yes, no)", "no"},
      {"TrimLeft(xxabx, x)", "abx"},
      {"TrimRight(xxabx, x)", "xxab"},
      {"GetLength(abcd)", "4"},
      {"FileExist(C:\\B\\x.dll)", "1"},
      {"FileNotExist(C:\\B\\x.dll)", "0"},
      {"ReadFile(" + read + ", -1)", "first line"},
      {"ReadFile(" + read + ", 5)", "first"},
      {"SetCounter(7)ShowCounter(2)-ShowCounter(1)", "7-9"},
      {"Not(yes)", "0"},
      {"Not(0)", "1"},
      {"GetVersionDir(" + dir_ + "/Qob, none)", dir_ + "/Qob 8.1"},
      {"MakePath(C:\\A, b.txt)", "C:\\A\\b.txt"},
      {"ParseDebug()", ""},  // no UI bundle: nothing shown
      {"Left(a\\,b, 2)", "a,"},
      {"Left(\"a, b\", 2)", "a,"},
      {"Left (abc, 2) and Left(xyz", "ab and Left(xyz"},  // an unclosed call stays
      {"Equal(a, b)Equal(a, a)", "01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
  EXPECT_FALSE(pool_->ParseLimitReached());
}

TEST_F(ExpressionFunctionsTest, RegistryRowsReadTheRegistryStore) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\T", "Text", "hello"),
            sys::ERROR_SUCCESS);
  const uint32_t number = 42;
  ASSERT_TRUE(RegWriteValue(sys::HKEY_LOCAL_MACHINE, "Software\\T", "Number", &number, 4, 4));
  // Suite keys live in the shared settings file; these rows never look there.
  WriteFile(SharedSettingsPath(), "[\\Qob]\r\nValue = 1\r\n");
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"ExistRegKey(%HKEY_LOCAL_MACHINE%, Software\\T)", "1"},
      {"ExistRegKey(%HKEY_CURRENT_USER%, Software\\T)", "0"},
      {"ExistRegKey(%HKEY_LOCAL_MACHINE%, Software\\Velmora\\Qob)", "0"},
      {"ExistRegVar(%HKEY_LOCAL_MACHINE%, Software\\T, Text)", "1"},
      {"ExistRegVar(%HKEY_LOCAL_MACHINE%, Software\\T, Other)", "0"},
      {"ReadRegKey(%HKEY_LOCAL_MACHINE%, Software\\T, Text)", "hello"},
      {"ReadRegKey(%HKEY_LOCAL_MACHINE%, Software\\T, Number)", "42"},
      {"ReadRegKey(%HKEY_LOCAL_MACHINE%, Software\\Velmora\\Qob, Value)", ""},
      {"ReadRegKey(0, Software\\T, Text)", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
}

TEST_F(ExpressionFunctionsTest, SettingsFileRows) {
  // Without a settings file the rows that need one answer "0".
  EXPECT_EQ(Eval("ChangeIniVar(S, K, v)"), "0");
  EXPECT_EQ(Eval("SaveIniBuffer(" + dir_ + "/copy.ini)"), "0");
  EXPECT_FALSE(Exists(dir_ + "/copy.ini"));

  WriteFile(dir_ + "/setup.ini", "[S]\r\nK = old\r\n");
  CIniFile ini(pool_.get());
  ASSERT_TRUE(ini.Load(dir_ + "/setup.ini"));
  pool_->SetIniFile(&ini);
  EXPECT_EQ(Eval("ChangeIniVar(S, K, new)"), "1");
  EXPECT_EQ(ini.ReadKey("S", "K"), "new");
  EXPECT_EQ(Eval("SaveIniBuffer(" + dir_ + "/copy.ini)"), "1");
  EXPECT_NE(ReadFile(dir_ + "/copy.ini").find("K = new"), std::string::npos);
  EXPECT_EQ(Eval("ChangeIniVar(S, K, a\\,b)"), "1");
  EXPECT_EQ(ini.ReadKey("S", "K"), "a,b");

  // The shared settings file: read and written literally, opened per call.
  EXPECT_EQ(Eval("ReadIniVar(\\Qob, Missing)"), "");
  EXPECT_EQ(Eval("SaveIniVar(\\Qob, Note, \"x // y @A.B\")"), "1");
  EXPECT_EQ(Eval("ReadIniVar(\\Qob, Note)"), "x // y @A.B");
  EXPECT_NE(ReadFile(SharedSettingsPath()).find("Note = x // y @A.B"), std::string::npos);
  // A value with a line break would add lines: refused, nothing written.
  pool_->SetDataVar("Broken", "a\r\n[Evil]\r\nk = v");
  EXPECT_EQ(Eval("SaveIniVar(\\Qob, Other, %Broken%)"), "0");
  EXPECT_EQ(ReadFile(SharedSettingsPath()).find("Evil"), std::string::npos);
  EXPECT_EQ(Eval("ReadIniVar(\\Qob, Other)"), "");
}

// Outside text reaches the text as data or as a result, and stays text:
// nothing in it runs, and no canary file appears.
TEST_F(ExpressionFunctionsTest, OutsideTextNeverRuns) {
  WriteFile(dir_ + "/setup.ini", "[S]\r\nK = v\r\n");
  CIniFile ini(pool_.get());
  ASSERT_TRUE(ini.Load(dir_ + "/setup.ini"));
  pool_->SetIniFile(&ini);
  const std::string canary = dir_ + "/canary.ini";
  const std::string attack = "SaveIniBuffer(" + canary + ")";
  WriteFile(dir_ + "/attack.txt", attack + "\r\n");
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\T", "Evil", attack),
            sys::ERROR_SUCCESS);
  WriteFile(SharedSettingsPath(), "[\\Qob]\r\nEvil = " + attack + "\r\n");
  pool_->SetDataVar("CurrentUser", attack);
  pool_->SetDataVar("Folder", "/home/u/Not (x)");
  const std::string read = "ReadFile(" + dir_ + "/attack.txt, -1)";
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"%CurrentUser%", attack},
      {"Left(%CurrentUser%, 1000)", attack},
      {"VarEqual(CurrentUser, x)", "0"},
      {read, attack},
      {"Left(" + read + ", 1000)", attack},
      {"ReadRegKey(%HKEY_LOCAL_MACHINE%, Software\\T, Evil)", attack},
      {"ReadIniVar(\\Qob, Evil)", attack},
      {"%Folder%", "/home/u/Not (x)"},
      {"MakePath(%Folder%, a)", "/home/u/Not (x)/a"},
      // A data value's brackets do not close the call around it.
      {"Left(%Folder%), 3)", "/home/u/Not (x), 3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.text), c.expected) << c.text;
  EXPECT_FALSE(Exists(canary));

  // A FIFO under a file's name gives nothing rather than wait for a writer.
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Eval("ReadFile(" + fifo + ", -1)"), "");
  EXPECT_EQ(Eval("ReadFile(" + fifo + ", 10)"), "");

  // A file that reads itself whole ends, its text as it is.
  const std::string self = dir_ + "/self.txt";
  const std::string loop = "ReadFile(" + self + ",-2)";
  WriteFile(self, loop);
  EXPECT_EQ(Eval(loop), loop);

  // Calls written in the script, also in a script variable's value, run.
  pool_->SetVar("Parent", "PrevDir(%ProcessPath%)");
  EXPECT_EQ(Eval("%Parent%"), GetParentFolder(pool_->GetVar("ProcessPath")));
  pool_->SetVar("Save", attack);
  EXPECT_EQ(Eval("%Save%"), "1");
  EXPECT_TRUE(Exists(canary));
}

TEST_F(ExpressionFunctionsTest, EvaluationIsBounded) {
  // Deep nesting: the evaluation stops, the rest stays text.
  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "Left(";
  deep += "abc";
  for (int i = 0; i < 10000; ++i) deep += ",9)";
  EXPECT_EQ(Eval(deep), deep);
  EXPECT_TRUE(pool_->EvaluationLimitReached());
  EXPECT_TRUE(pool_->ParseLimitReached());

  // Variables whose calls read each other end too.
  pool_->SetVar("A", "VarEqual(B, x)");
  pool_->SetVar("B", "VarEqual(A, x)");
  EXPECT_EQ(Eval("%A%"), "0");
  EXPECT_EQ(Eval("plain"), "plain");
  EXPECT_FALSE(pool_->ParseLimitReached());

  // Many calls one after another: every call is evaluated within the bound.
  std::string flat, expected;
  for (int i = 0; i < 20000; ++i) flat += "Left(ab)", expected += "ab";
  EXPECT_EQ(Eval(flat), expected);
  EXPECT_FALSE(pool_->EvaluationLimitReached());
}

TEST_F(ExpressionFunctionsTest, WorkOfOneExpansionIsBoundedNotOnlyItsDepth) {
  // Found by fuzzing: a few variables naming each other through Match and
  // NoDir branch at every level, so within the depth bound the calls and
  // the texts they produce grow without end. Loaded as the fuzz target does:
  // the lines after the first are the values of A, B and C.
  std::ifstream in(std::string(QOB_TEST_SOURCE_DIR) +
                       "/common/fuzz/parse_vars_corpus/functions_naming_each_other.bin",
                   std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(text.size(), 142u);
  std::vector<std::string> lines;
  for (size_t pos = 0; pos <= text.size() && lines.size() < 4;) {
    const size_t end = std::min(text.find('\n', pos), text.size());
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  ASSERT_EQ(lines.size(), 4u);
  pool_->SetVar("A", lines[1]);
  pool_->SetVar("B", lines[2]);
  pool_->SetVar("C", lines[3]);
  const std::string out = Eval(text);
  EXPECT_TRUE(pool_->EvaluationLimitReached());
  EXPECT_LE(out.size(), kMaxParsedTextBytes);
  // The next expansion has its whole budget again.
  EXPECT_EQ(Eval("Left(abc, 2)"), "ab");
  EXPECT_FALSE(pool_->ParseLimitReached());
}

}  // namespace
}  // namespace qob::common
