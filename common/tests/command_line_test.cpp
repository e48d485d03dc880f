// Command-line texts: Windows-form lines keep their results, native paths
// are not taken for switches.
#include "qob/common/command_line.h"

#include <gtest/gtest.h>

namespace qob::common {
namespace {

TEST(CommandLineText, SwitchValues) {
  const struct {
    const char* line;
    const char* name;
    const char* value;
  } cases[] = {
      {"setup.exe /log=\"C:\\a b\\x.log\" /q", nullptr, "C:\\a b\\x.log"},
      {"setup.exe /q /LOG", nullptr, ""},  // last word: no value
      {"setup.exe /log:x", nullptr, "x"},
      {"setup.exe /LOG x /q", nullptr, "x"},
      {"setup.exe /LOGFILE=y", nullptr, "y"},  // a longer name matches too
      {"setup.exe /LOG=\\\\srv\\share\\a.log", nullptr, "srv\\share\\a.log"},
      {"setup.exe /DIR=C:\\Temp\\ /Q", "DIR", "C:\\Temp"},
      {"setup.exe /dir=C:\\Temp", "/dir", "C:\\Temp"},
      {"/LOG=a", nullptr, "a"},      // a switch at the start of the line
      {"x/LOG=a", nullptr, ""},      // a "/" inside a word is no switch
      {"", nullptr, ""},
      {"setup.exe /LOG /X", nullptr, ""},
      {"/usr/bin/run /LOG=/var/log/a.log", nullptr, "/var/log/a.log"},
      {"/usr/bin/run /dir=/opt/x /log=/tmp/l", "dir", "/opt/x"},
      {"/usr/bin/run /LOG=\"/var/my logs/a.log\"", nullptr, "/var/my logs/a.log"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSwitchValue(c.line, c.name), c.value) << c.line;
}

TEST(CommandLineText, ProgramAndArguments) {
  EXPECT_EQ(GetCommandProgramLength("a.bat b.exe c"), 11u);  // ".EXE" is tried first
  EXPECT_EQ(GetCommandProgramLength("run.exex y"), 8u);      // the first blank
  EXPECT_EQ(GetCommandProgramLength("C:\\p.exe/s"), 8u);
  EXPECT_EQ(GetCommandProgramLength("/opt/a.exe/b c"), 12u);  // native: "/" is no switch there
  EXPECT_EQ(GetCommandProgramLength("prog"), 4u);

  const struct {
    const char* line;
    const char* program;
    const char* arguments;
  } cases[] = {
      {"C:\\Prog Files\\run.exe /x", "C:\\Prog Files\\run.exe", "/x"},
      {"\"C:\\a b\\x.exe\" /s 'q'", "C:\\a b\\x.exe", "/s 'q"},
      {"\"C:\\a b\\x.exe", "C:\\a b\\x.exe", ""},  // no closing quote: no arguments
      {"C:\\p.exe/s", "C:\\p.exe", "/s"},
      {"/usr/bin/run /LOG=/var/log/a.log", "/usr/bin/run", "/LOG=/var/log/a.log"},
      {"\"/opt/my app/run\" -x", "/opt/my app/run", "-x"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetCommandProgramPath(c.line), c.program) << c.line;
    EXPECT_EQ(GetCommandArguments(c.line), c.arguments) << c.line;
  }
}

TEST(CommandLineText, SplitCommandLine) {
  const struct {
    const char* in;
    const char* path;
    const char* arguments;
  } cases[] = {
      {"C:\\x\\p.exe -a -b", "C:\\x\\p.exe", "-a -b"},
      {"C:\\x\\p.exe -f a.txt", "C:\\x\\p.exe -f a.txt", ""},  // the last dot is a.txt's
      {"C:\\x\\p.exe   -q", "C:\\x\\p.exe", "-q"},
      {"C:\\x\\p", "C:\\x\\p", ""},
      {"/opt/p.sh --x", "/opt/p.sh", "--x"},
  };
  for (const auto& c : cases) {
    std::string path = c.in, arguments = "stale";
    SplitCommandLine(path, arguments);
    EXPECT_EQ(path, c.path) << c.in;
    EXPECT_EQ(arguments, c.arguments) << c.in;
  }
}

}  // namespace
}  // namespace qob::common
