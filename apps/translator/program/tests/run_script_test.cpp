// The unattended steps of a translator program.
#include "translator/run_script.h"

#include <gtest/gtest.h>

namespace translator {
namespace {

TEST(TranslatorScriptTest, StepsAndRefusals) {
  struct Case {
    std::string text;
    bool accepted;
    std::vector<ScriptStep> steps;
    std::string error;
  };
  const Case cases[] = {
      {"# first page\n\nshot first_page\r\n  quit  \n", true,
       {{ScriptStep::kShot, "first_page"}, {ScriptStep::kQuit, ""}}, ""},
      {"about about_box\nquit\n", true,
       {{ScriptStep::kAbout, "about_box"}, {ScriptStep::kQuit, ""}}, ""},
      {"", true, {}, ""},
      {"about ../box\n", false, {}, "line 1: unknown step \"about ../box\""},
      {"shot\n", false, {}, "line 1: unknown step \"shot\""},
      {"quit\nshot ../outside\n", false, {}, "line 2: unknown step \"shot ../outside\""},
      {"shot a/b", false, {}, "line 1: unknown step \"shot a/b\""},
      {"quit now", false, {}, "line 1: unknown step \"quit now\""},
      {"rm -rf /", false, {}, "line 1: unknown step \"rm -rf /\""},
      {std::string(kMaxScriptBytes + 1, '#'), false, {}, "script longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps{{ScriptStep::kQuit, "stale"}};
    std::string error;
    EXPECT_EQ(ParseScript(c.text, steps, error), c.accepted) << c.text.substr(0, 40);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace translator
