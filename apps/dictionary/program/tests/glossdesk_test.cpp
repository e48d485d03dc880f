// Glossdesk's start: the program's name from the application object and
// the editor asked for with the command line's word and direction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_fixture.h"
#include "glossdesk/glossdesk_app.h"

namespace glossdesk {
namespace {

// A fake application whose LoadString logs the call and answers `name` for any id, so the test
// decides the title the program reads at start-up.
class NamedApplication final : public client::test::FakeApplication {
 public:
  std::string name;
  platform::component::HRESULT LoadString(int32_t id, platform::component::BSTR* out) override {
    calls.push_back("LoadString(" + std::to_string(id) + ")");
    *out = platform::component::BstrFromAnsi(name);
    return platform::component::S_OK;
  }
};

class GlossdeskTest : public client::test::ClientFixture {};

TEST_F(GlossdeskTest, ArgumentsGiveTheWordAndDirection) {
  RegisterProgId();
  // Each case pairs the shell's arguments with the request expected as the application's last
  // call: no argument asks with an empty word and -1, and any word asks with -2; several arguments
  // are joined by one space, and the last case checks how a UTF-8 argument is converted.
  struct Case {
    std::vector<std::string> arguments;  // UTF-8, as the shell hands them
    const char* request;
  } cases[] = {{{}, "ShowDlgEditDictionary(\"\",-1)"},
               {{"house"}, "ShowDlgEditDictionary(\"house\",-2)"},
               {{"ice", "cream"}, "ShowDlgEditDictionary(\"ice cream\",-2)"},
               {{"ni\xC3\xB1o"}, "ShowDlgEditDictionary(\"ni\xF1o\",-2)"}};
  // A fresh fake and program for each case, so `calls.back()` holds only this run's request.
  for (const Case& c : cases) {
    NamedApplication app;
    app.app_type = 10;
    app.name = "Dictionary Editor";
    client::ClientSetup setup = SetupWith(&app);
    setup.command_line = client::CommandLineOf(c.arguments);
    CGlossdeskApp program(std::move(setup));
    program.InitInstance();
    EXPECT_EQ(program.app_name(), "Dictionary Editor");
    EXPECT_EQ(app.calls.back(), c.request) << c.request;
  }
}

// LoadString answers the empty `name` here, not the `strings` table, so the title read at start-up
// is empty and app_name must stay the one set at construction.
TEST_F(GlossdeskTest, EmptyNameKeepsTheProgramsName) {
  RegisterProgId();
  NamedApplication app;
  app.app_type = 10;
  app.strings = {{8192, "Velmora Translator"}};
  CGlossdeskApp program(SetupWith(&app));
  const std::string before = program.app_name();
  program.InitInstance();
  EXPECT_EQ(program.app_name(), before);
  EXPECT_FALSE(before.empty());
}

}  // namespace
}  // namespace glossdesk
