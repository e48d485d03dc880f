// Opening addresses and documents, seen through a recording spawner.
#include "qob/common/shell_associations.h"

#include <mutex>

#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "qob/common/command_line.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

using Argv = std::vector<std::string>;

// Fixture that replaces process spawning with a hook. The hook records each argument vector and
// starts "true", so every open still yields a real child that exits at once; the hook is cleared
// in TearDown.
class ShellOpen : public testing::CommonTest {
 protected:
  void SetUp() override {
    testing::CommonTest::SetUp();
    sys::SetSpawnHook([this](const Argv& argv, std::string*) {
      started_.push_back(argv);
      return sys::SpawnDirect({"true"}, nullptr);  // a real child that ends at once
    });
  }
  void TearDown() override {
    sys::SetSpawnHook(nullptr);
    testing::CommonTest::TearDown();
  }
  std::vector<Argv> started_;
};

TEST_F(ShellOpen, BrowserCommandGetsTheAddressAsOneArgument) {
  // The registered http open command quotes both the program and "%1".
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kClassesRoot, "http\\shell\\open\\command", "",
                                       "\"C:\\Browser\\b.exe\" -url \"%1\""),
            sys::ERROR_SUCCESS);
  // The address contains quotes and a space, yet it must arrive as one argument.
  const std::string address = "HTTP://example.test/a?q=\"x\" y";
  ShellOpenUrl(0, "open", address, "", "", 1);
  ASSERT_EQ(started_.size(), 1u);
  // The C: program path is mapped under drive_, and the address is passed unchanged, including its
  // upper-case scheme.
  EXPECT_EQ(started_[0], (Argv{drive_ + "/Browser/b.exe", "-url", address}));
}

TEST_F(ShellOpen, OpenerRoad) {
  // With no browser registered, every target goes to the desktop opener; "-x" is dropped entirely,
  // and the Windows document path is mapped under drive_.
  ShellOpenUrl(0, "open", "http://example.test/", "", "", 1);  // no browser registered
  ShellOpenUrl(0, "open", "a.b", "", "", 1);
  ShellOpenUrl(0, "open", "mailto:x", "", "", 1);
  ShellOpenUrl(0, "open", "-x", "", "", 1);  // an option to the opener: refused
  ShellOpenUrl(0, "open", "C:\\Docs\\a b.rtf", "", "", 1);
  EXPECT_EQ(started_, (std::vector<Argv>{{sys::kDesktopOpener, "http://example.test/"},
                                         {sys::kDesktopOpener, "a.b"},
                                         {sys::kDesktopOpener, "mailto:x"},
                                         {sys::kDesktopOpener, drive_ + "/Docs/a b.rtf"}}));
}

TEST_F(ShellOpen, ABrowserThatCannotStartFallsBackToTheOpener) {
  // The registered program lies on an unmapped drive and cannot start, so the only recorded start
  // is the opener's.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kClassesRoot, "htmlfile\\shell\\open\\command", "",
                                       "Q:\\unmapped\\b.exe %1"),
            sys::ERROR_SUCCESS);
  ShellOpenUrl(0, "open", "https://x.test", "", "", 1);
  EXPECT_EQ(started_, (std::vector<Argv>{{sys::kDesktopOpener, "https://x.test"}}));
}

// As these cases show, two backslashes before a quote become one and the quote then opens quoting,
// a lone backslash stays as it is, a backslash before a quote gives a literal quote, and "" gives
// an empty argument. Every "%1" is replaced, even inside a token, and a blank command gives no
// arguments at all.
TEST(OpenCommand, ArgumentVectors) {
  const struct {
    const char* command;
    Argv argv;
  } cases[] = {
      {"\"C:\\Program Files\\B\\b.exe\" \"%1\"", {"C:\\Program Files\\B\\b.exe", "T"}},
      {"b.exe --url=%1 -x", {"b.exe", "--url=T", "-x"}},
      {"b.exe -new", {"b.exe", "-new", "T"}},  // no "%1": appended
      {"b.exe %1%1", {"b.exe", "TT"}},
      {"b.exe a\\\\\"b c\" d\\e \\\"q", {"b.exe", "a\\b c", "d\\e", "\"q", "T"}},
      {"b.exe \"\" x", {"b.exe", "", "x", "T"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenCommandToArgv(c.command, "T"), c.argv) << c.command;
  // The target stays one argument, whatever it holds.
  EXPECT_EQ(OpenCommandToArgv("b.exe %1", "a \"b\" %1"), (Argv{"b.exe", "a \"b\" %1"}));
  // Tabs separate arguments, and a quoted part joins with the characters that follow it.
  EXPECT_EQ(SplitArguments("a\tb  \"c d\"e"), (Argv{"a", "b", "c de"}));
}

}  // namespace
}  // namespace qob::common
