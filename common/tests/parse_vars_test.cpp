// The variable pool: names, substitution, the predefined variables and the
// services of the expression functions.
#include "qob/common/parse_vars.h"

#include "platform/system/clock.h"
#include "platform/system/registry.h"
#include "platform/system/registry_api.h"
#include "qob/common/processes.h"
#include "qob/common/system_info.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// A clock fixed at a given moment.
class FixedClock : public sys::Clock {
 public:
  // A fixed tick count and a Sleep that returns at once, so nothing that uses this clock waits.
  explicit FixedClock(sys::LocalTime now) : now_(now) {}
  uint64_t TickCount64() override { return 1000; }
  sys::LocalTime Now() override { return now_; }
  void Sleep(uint32_t) override {}

 private:
  sys::LocalTime now_;
};

class PoolTest : public testing::CommonTest {
 protected:
  // Installs the fixed clock before each test, so the time variables read the moment built below.
  void SetUp() override {
    CommonTest::SetUp();
    sys::LocalTime t;
    // day_of_week counts from 0 for Sunday; CurrentDayOfWeek reports it plus one, so 4 reads as
    // "5".
    t.year = 2026, t.month = 3, t.day = 5, t.day_of_week = 4, t.hour = 9, t.minute = 7, t.second = 3;
    clock_ = std::make_unique<FixedClock>(t);
    // SetClock returns the clock it replaces; TearDown puts that one back.
    previous_ = sys::SetClock(clock_.get());
  }
  void TearDown() override {
    sys::SetClock(previous_);
    // Drops any string table a test installed, so LoadString in later tests finds none.
    SetStringTable(nullptr);
    CommonTest::TearDown();
  }
  // The fixture owns the installed clock, so the clock outlives every pool in the test.
  std::unique_ptr<FixedClock> clock_;
  sys::Clock* previous_ = nullptr;
};

using VariablePool = PoolTest;
using PredefinedVariables = PoolTest;

TEST_F(VariablePool, NamesAndSubstitution) {
  CParseVars pool;
  pool.Clear();
  pool.SetVar("InstallDir", "C:\\App");
  // GetVar accepts a name with or without its percent signs.
  EXPECT_EQ(pool.GetVar("%InstallDir%"), "C:\\App");
  EXPECT_TRUE(pool.IsDefined("InstallDir"));
  // Names are case-sensitive.
  EXPECT_FALSE(pool.IsDefined("installdir"));
  // A value that is only the variable's own reference is refused with result 1.
  EXPECT_EQ(pool.SetVar("A", "%A%"), 1);  // not stored
  EXPECT_FALSE(pool.IsDefined("A"));
  // A value that holds its own reference inside other text returns 2, and "%A%" then parses back
  // to itself unchanged.
  EXPECT_EQ(pool.SetVar("A", "x%A%y"), 2);
  EXPECT_EQ(pool.ParseString("%A%"), "%A%");
  // Names resolve at parse time, so A may refer to B before B is defined.
  pool.SetVar("A", "%B%\\bin");
  pool.SetVar("B", "C:\\App");
  EXPECT_EQ(pool.ParseString("%A%"), "C:\\App\\bin");
  // A and B now refer to each other. Parsing stops with one reference left unexpanded, and this
  // single loop does not trip the growth limit.
  pool.SetVar("B", "%A%");
  const std::string cycle = pool.ParseString("%A%");
  EXPECT_TRUE(cycle.find("%A%") != std::string::npos || cycle.find("%B%") != std::string::npos) << cycle;
  EXPECT_FALSE(pool.ParseLimitReached());
  // A lone percent sign is plain text, and an unknown name stays as written.
  EXPECT_EQ(pool.ParseString("100%"), "100%");
  EXPECT_EQ(pool.ParseString("%Nothing%"), "%Nothing%");
  pool.SetVarLong("N", -42);
  EXPECT_EQ(pool.GetVarLong("N"), -42);
  // A missing variable reads as 0.
  EXPECT_EQ(pool.GetVarLong("Missing"), 0);
  pool.RemoveVar("N");
  EXPECT_FALSE(pool.IsDefined("N"));

  std::string name, value;
  // Index 0 gives the name with its percent signs.
  pool.GetVarAt(0, name, value);
  EXPECT_EQ(name, "%A%");
  // An index equal to the count is past the end and clears both outputs.
  pool.GetVarAt(pool.GetCount(), name, value);
  EXPECT_EQ(name, "");
  EXPECT_EQ(value, "");
  EXPECT_TRUE(IsVarName("%A%"));
  // A blank inside, or a single percent sign, is no variable name.
  EXPECT_FALSE(IsVarName("%A B%"));
  EXPECT_FALSE(IsVarName("%"));
  std::string text = "%A%-%A%";
  // Every occurrence is replaced and the count is returned: "%A%-%A%" becomes "x-x" with 2.
  EXPECT_EQ(CParseVars::ReplaceVarInText(text, "%A%", "x"), 2);
  EXPECT_EQ(text, "x-x");
  EXPECT_EQ(CParseVars::ReplaceVarInText(text, "x", "xx"), 0);  // the value holds the name
}

TEST_F(VariablePool, GrowthIsBoundedAndReported) {
  CParseVars pool;
  pool.Clear();
  // Each variable expands to four copies of the other, so the text grows fourfold at each step
  // until the pool stops. It then returns the input unchanged and sets the flag.
  pool.SetVar("A", "%B%%B%%B%%B%");
  pool.SetVar("B", "%A%%A%%A%%A%");
  const std::string out = pool.ParseString("%A%");
  EXPECT_TRUE(pool.ParseLimitReached());
  EXPECT_EQ(out, "%A%");
  // The flag describes only the last parse and is cleared by the next one.
  pool.ParseString("plain");
  EXPECT_FALSE(pool.ParseLimitReached());
}

TEST_F(VariablePool, CounterDataAndStrings) {
  CParseVars pool;
  EXPECT_EQ(pool.GetCounter(), 0);
  pool.SetCounter(10);
  // Returns the current value as text and then advances by the step: 10 gives "10", and the
  // counter becomes 15.
  EXPECT_EQ(pool.NextCounterText(5), "10");
  EXPECT_EQ(pool.GetCounter(), 15);
  // Predefined values and those set with SetDataVar count as data, even if they hold percent text;
  // values set with SetVar do not.
  EXPECT_TRUE(pool.IsData("%CurrentTime%"));
  pool.SetDataVar("Typed", "C:\\%Odd%");
  EXPECT_TRUE(pool.IsData("Typed"));
  pool.SetVar("Script", "x");
  EXPECT_FALSE(pool.IsData("Script"));
  // With no string table installed the text is empty. With a table, the loaded text is parsed, so
  // "In %Script%" becomes "In x".
  EXPECT_EQ(pool.LoadString(7), "");
  SetStringTable([](unsigned id) { return id == 7 ? std::string("In %Script%") : std::string(); });
  EXPECT_EQ(pool.LoadString(7), "In x");
}

TEST_F(VariablePool, ArgumentsFilesAndVersionFolders) {
  std::vector<std::string> items{"old"};
  // Items are trimmed and unquoted, the old contents of items are replaced, and a NULL item ends
  // the list, so "d" is dropped and the count is 2.
  EXPECT_EQ(CParseVars::SplitArgs("a, \"b,c\" , NULL, d", items), 2);
  EXPECT_EQ(items, (std::vector<std::string>{"a", "b,c"}));
  const struct {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}},
      {"x,", {"x", ""}},
      {"f(a,b), c\\,d", {"f(a,b)", "c,d"}},
      {"a\r\nb", {"a"}},
      {"a,\r\nb", {"a", ""}},
      {"\"open, b", {""}},
  };
  // Empty text gives no items. A trailing comma adds an empty item. Commas inside parentheses or
  // after a backslash do not split. A line break ends the list. An unclosed quote leaves one empty
  // item.
  for (const auto& c : cases) {
    EXPECT_EQ(CParseVars::SplitArgs(c.text, items), static_cast<int>(c.items.size())) << c.text;
    EXPECT_EQ(items, c.items) << c.text;
  }
  // Counts the characters before the first blank: "ab" gives 2.
  EXPECT_EQ(CParseVars::NextWordLength("ab cd"), 2u);

  WriteFile(dir_ + "/t.txt", "first line  \r\nsecond\r\n");
  // The second argument chooses how much is read: -1 reads the first line with trailing blanks
  // cut, -2 the whole file, and a positive N at most N bytes. So 500 returns all 22 bytes, and a
  // missing file gives an empty text.
  EXPECT_EQ(CParseVars::ReadTextFile(dir_ + "/t.txt", -1), "first line");
  EXPECT_EQ(CParseVars::ReadTextFile(dir_ + "/t.txt", -2), "first line  \r\nsecond\r\n");
  EXPECT_EQ(CParseVars::ReadTextFile(dir_ + "/t.txt", 5), "first");
  EXPECT_EQ(CParseVars::ReadTextFile(dir_ + "/t.txt", 500).size(), 22u);
  EXPECT_EQ(CParseVars::ReadTextFile(dir_ + "/missing", -2), "");

  const std::string base = dir_ + "/Qob";
  // With no matching folder, the default comes back.
  EXPECT_EQ(CParseVars::GetVersionDir(base, "none"), "none");
  WriteFile(base + " 7.2/x", "");
  WriteFile(base + " 8.0/x", "");
  // Of the two version folders the higher one, 8.0, is chosen. Blanks around the base are trimmed,
  // and an explicit "%ld.%d" pattern finds the same folder.
  EXPECT_EQ(CParseVars::GetVersionDir(" " + base + " ", "none"), base + " 8.0");
  EXPECT_EQ(CParseVars::GetVersionDir(base + " %ld.%d", "none"), base + " 8.0");
  // Patterns from scripts: conversions beyond the two numbers stay as written.
  EXPECT_EQ(CParseVars::FormatVersionPattern("a%s %x% %d.%d.%d", 10, 9), "a%s %x% 10.9.%d");
  // The extra conversions stay literal, so no folder matches this pattern and the default is
  // returned.
  EXPECT_EQ(CParseVars::GetVersionDir(base + "%s %d.%d %d %x%", "none"), "none");
}

TEST_F(VariablePool, SettingsFileWithAPool) {
  CParseVars pool;
  pool.SetVar("Dir", "C:\\App");
  pool.SetVar("On", "%Yes%");
  pool.SetVar("Yes", "yes");
  // Yes is set after On, which does not matter, because values are expanded when they are read.
  WriteFile(dir_ + "/s.ini", "[S]\r\nPath = %Dir%\\bin\r\nList = %Dir%, b\r\nFlag = %On%\r\n");
  CIniFile ini(&pool);
  ASSERT_TRUE(ini.Load(dir_ + "/s.ini"));
  // Values read from the file go through the pool: "%Dir%\bin" becomes "C:\App\bin".
  EXPECT_EQ(ini.ReadKey("S", "Path"), "C:\\App\\bin");
  CIniFile::StringArray items;
  EXPECT_EQ(ini.ReadKeyList("S", "List", items), 2);
  EXPECT_EQ(items[0], "C:\\App");
  // The chain runs %On% to %Yes% to "yes", which reads as true.
  EXPECT_TRUE(ini.ReadBoolKey("S", "Flag"));
  pool.SetIniFile(&ini);
  EXPECT_EQ(pool.GetIniFile(), &ini);
  // A null pointer does not detach the file; the earlier one stays.
  pool.SetIniFile(nullptr);
  EXPECT_EQ(pool.GetIniFile(), &ini);
}

TEST_F(PredefinedVariables, MachineAndMoment) {
  // Each folder variable comes from an environment variable. It is set below to a folder under
  // dir_ with a trailing slash, and the pool returns it without the slash.
  const char* folders[][2] = {
      {"QOB_FOLDER_STARTUP", "%StartupDir%"},       {"QOB_FOLDER_START_MENU", "%StartMenuDir%"},
      {"QOB_FOLDER_PROGRAMS", "%MenuProgramsDir%"}, {"QOB_FOLDER_DESKTOP", "%DeskTopDir%"},
      {"QOB_FOLDER_DOCUMENTS", "%MyDocumentsDir%"}, {"QOB_FOLDER_FAVORITES", "%FavoritesDir%"},
      {"QOB_FOLDER_COOKIES", "%CookiesDir%"},       {"QOB_FOLDER_COMMON_STARTUP", "%CommonStartupDir%"},
      {"QOB_FOLDER_COMMON_DOCUMENTS", "%CommonDocumentsDir%"},
      {"QOB_FOLDER_COOKIES", "%CommonCookiesDir%"},
  };
  // The scoped variables are held in a vector so all of them stay set until the test ends.
  std::vector<std::unique_ptr<testing::ScopedEnv>> env;
  for (const auto& f : folders)
    env.push_back(std::make_unique<testing::ScopedEnv>(f[0], (dir_ + "/" + f[0] + "/").c_str()));
  // The pool is made after the environment is set.
  CParseVars pool;
  for (const auto& f : folders) EXPECT_EQ(pool.GetVar(f[1]), dir_ + "/" + f[0]) << f[1];
  // Hive handles are given as signed decimal numbers; scripts pass these back as hive arguments.
  EXPECT_EQ(pool.GetVar("HKEY_CLASSES_ROOT"), "-2147483648");
  EXPECT_EQ(pool.GetVar("HKEY_CURRENT_USER"), "-2147483647");
  EXPECT_EQ(pool.GetVar("HKEY_LOCAL_MACHINE"), "-2147483646");
  // The format is year/month/day-hour:minute:second, with no zero padding, so 9:7:3.
  EXPECT_EQ(pool.GetVar("CurrentTime"), "2026/3/5-9:7:3");
  EXPECT_EQ(pool.GetVar("CurrentYear"), "2026");
  EXPECT_EQ(pool.GetVar("CurrentMonth"), "3");
  EXPECT_EQ(pool.GetVar("CurrentDay"), "5");
  EXPECT_EQ(pool.GetVar("CurrentDayOfWeek"), "5");  // a Thursday
  const std::string system = pool.GetVar("WinSystemDir");
  ASSERT_GE(system.size(), 6u);
  EXPECT_EQ(system.substr(system.size() - 6), "System");
  EXPECT_FALSE(pool.GetVar("WinRootDir").empty());
  // The Exec names equal the Process names, and ProcessPathName joins path and name with "/".
  EXPECT_EQ(pool.GetVar("ExecPath"), pool.GetVar("ProcessPath"));
  EXPECT_EQ(pool.GetVar("ExecName"), pool.GetVar("ProcessName"));
  EXPECT_EQ(pool.GetVar("ProcessPathName"), pool.GetVar("ProcessPath") + "/" + pool.GetVar("ProcessName"));
  EXPECT_EQ(pool.GetVar("WindowsLanguage"), std::to_string(GetWindowsLanguage()));
  EXPECT_EQ(pool.GetVar("CurrentUser"), GetLogonUserName());
  // Only presence is checked, because these values depend on the machine.
  EXPECT_TRUE(pool.IsDefined("QuickLaunchDir"));
  EXPECT_TRUE(pool.IsDefined("TaskSchedulerDir"));
  EXPECT_TRUE(pool.IsDefined("RegisteredOwner"));
  EXPECT_TRUE(pool.IsDefined("WinProgramFiles"));
  EXPECT_TRUE(pool.IsDefined("WinCommonFiles"));

  // On a Sunday, and the per-user road of a single-profile system.
  sys::LocalTime sunday;
  // Sunday is 0, so CurrentDayOfWeek reads "1".
  sunday.year = 2026, sunday.month = 3, sunday.day = 1, sunday.day_of_week = 0;
  FixedClock clock(sunday);
  sys::SetClock(&clock);
  // Platform id 1 selects the single-profile family. With no profile list entries, the Common
  // names fall back to the per-user folders.
  sys::OverridePlatformId(1);
  CParseVars single;
  EXPECT_EQ(single.GetVar("CurrentDayOfWeek"), "1");
  EXPECT_EQ(single.GetVar("CommonStartupDir"), single.GetVar("StartupDir"));
  EXPECT_EQ(single.GetVar("CommonDocumentsDir"), single.GetVar("MyDocumentsDir"));
  // A profile list with an entry brings the "Common" names back.
  ASSERT_EQ(sys::registry::WriteString(
                sys::Hive::kLocalMachine,
                "Software\\Microsoft\\Windows\\CurrentVersion\\Profile List\\user", "x", "1"),
            sys::ERROR_SUCCESS);
  // With an entry present, the Common folder is read from its own variable again.
  CParseVars profiles;
  EXPECT_EQ(profiles.GetVar("CommonStartupDir"), dir_ + "/QOB_FOLDER_COMMON_STARTUP");
  // Reinstalls the fixture's clock before the local one goes out of scope.
  sys::SetClock(clock_.get());
}

TEST_F(PredefinedVariables, RegistryStrings) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kCurrentUser, "Software\\T", "Text", "hello"),
            sys::ERROR_SUCCESS);
  // -5 is stored as a 4-byte number value, with type and size both 4.
  const uint32_t number = static_cast<uint32_t>(-5);
  ASSERT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "Number", &number, 4, 4));
  std::string text;
  EXPECT_TRUE(CParseVars::ReadRegString(sys::HKEY_CURRENT_USER, "Software\\T", "Text", text, 100));
  EXPECT_EQ(text, "hello");
  // A size of 3 is too small for "hello", so the read fails.
  EXPECT_FALSE(CParseVars::ReadRegString(sys::HKEY_CURRENT_USER, "Software\\T", "Text", text, 3));
  // A number value reads as signed decimal text.
  EXPECT_TRUE(CParseVars::ReadRegString(sys::HKEY_CURRENT_USER, "Software\\T", "Number", text, 4));
  EXPECT_EQ(text, "-5");
  // A missing key fails.
  EXPECT_FALSE(CParseVars::ReadRegString(sys::HKEY_CURRENT_USER, "Software\\None", "Text", text, 100));
}

}  // namespace
}  // namespace qob::common
