// The unattended steps of a translator program.
#include "translator/run_script.h"

#include <gtest/gtest.h>

namespace translator {
namespace {

// The table shows which lines are accepted. Comments, blank lines, CR LF and surrounding spaces
// are ignored, and shot and about need a plain name without slashes or "..". Quit takes nothing,
// press takes 1 to 65535, answer takes yes or no, and expect needs a leading number. A refusal
// names the first bad line, counted from 1.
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
      {"press 157\nanswer yes\npress 132\n", true,
       {{ScriptStep::kPress, "157"}, {ScriptStep::kAnswer, "yes"}, {ScriptStep::kPress, "132"}}, ""},
      {"press 0", false, {}, "line 1: unknown step \"press 0\""},
      {"press 65536", false, {}, "line 1: unknown step \"press 65536\""},
      {"press -1", false, {}, "line 1: unknown step \"press -1\""},
      {"answer maybe", false, {}, "line 1: unknown step \"answer maybe\""},
      {"expect 173 receive\nexpect 185\t two  words \nexpect 185\n", true,
       {{ScriptStep::kExpect, "173 receive"}, {ScriptStep::kExpect, "185 two  words"},
        {ScriptStep::kExpect, "185 "}}, ""},
      {"expect word", false, {}, "line 1: unknown step \"expect word\""},
      {std::string(kMaxScriptBytes + 1, '#'), false, {}, "script longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    // The output starts with a stale step, so every case also checks that ParseScript replaces it,
    // leaving it empty on refusal.
    std::vector<ScriptStep> steps{{ScriptStep::kQuit, "stale"}};
    std::string error;
    // The oversized case would flood the failure message, so only its first 40 characters are
    // printed.
    EXPECT_EQ(ParseScript(c.text, steps, &error), c.accepted) << c.text.substr(0, 40);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(error, c.error);
  }
}

// A step's value depends on its kind: a number is read only for press and expect, answer maps to a
// dialog id, and shot gives 0 even with a numeric name. ExpectedText drops the number and one
// separator, and is empty for other kinds.
TEST(TranslatorScriptTest, StepValues) {
  EXPECT_EQ(StepValue({ScriptStep::kPress, "157"}), 157);
  EXPECT_EQ(StepValue({ScriptStep::kAnswer, "no"}), platform::ui::kIdNo);
  EXPECT_EQ(StepValue({ScriptStep::kShot, "157"}), 0);
  EXPECT_EQ(StepValue({ScriptStep::kExpect, "173 two words"}), 173);
  EXPECT_EQ(ExpectedText({ScriptStep::kExpect, "173 two words"}), "two words");
  EXPECT_EQ(ExpectedText({ScriptStep::kExpect, "185 "}), "");
  EXPECT_EQ(ExpectedText({ScriptStep::kPress, "185 x"}), "");
}

// Each Expect queues one answer for the next Show. A Show with nothing queued reports its text to
// the callback and returns No without waiting.
TEST(TranslatorScriptTest, OnlyAnnouncedMessageBoxesAreAnswered) {
  std::vector<std::string> unexpected;
  ScriptedMessageBox box([&](const std::string& text) { unexpected.push_back(text); });
  box.Expect(platform::ui::kIdYes);
  EXPECT_EQ(box.Show("Exit?", "T", platform::ui::kMbYesNo), platform::ui::kIdYes);
  EXPECT_TRUE(unexpected.empty());
  // Nothing announced: the run hears of it, and the box answers unseen.
  EXPECT_EQ(box.Show("The file cannot be saved.", "T", platform::ui::kMbYesNo), platform::ui::kIdNo);
  EXPECT_EQ(unexpected, std::vector<std::string>{"The file cannot be saved."});
}

}  // namespace
}  // namespace translator
