// Conditions: words joined left to right without precedence, and the
// "#if" / "#elif" lines of a settings file decided through its pool.
#include "qob/common/parse_vars.h"
#include "test_support.h"

namespace qob::common {
namespace {

class ConditionsTest : public testing::CommonTest {};

TEST_F(ConditionsTest, WordsJoinLeftToRight) {
  CParseVars pool;
  pool.SetVar("Yes", "1");
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 | 0 & 0", "0"},  // (1 | 0) & 0
      {"0 & 0 | 1", "1"},
      {"0 || yes", "1"},
      {"1 && 0", "0"},
      {"1|0", "1"},        // one word: its truth is its leading number
      {"1|0 & 1", "1"},    // the word's truth is its leading number
      {"0 |", "0"},        // an operator without operand does nothing
      {"1 &", "1"},
      {"1 or 0 & 1", "1"},  // an unknown operator is passed over with its operand
      {"0\t|\t1", "1"},
      {"1 & 1\r\n& 0", "1"},  // the line ends the condition
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(pool.EvaluateCondition(c.text), c.expected) << c.text;
  // Lines: directive words go, variables and functions expand first.
  const struct {
    const char* line;
    const char* expected;
  } lines[] = {
      {"#IF 1", "1"},
      {"#elif %A% | %B%", "0"},  // both undefined
      {"#if %Yes% & Equal(a, A)", "1"},
      {"#if", ""},
  };
  for (const auto& c : lines) EXPECT_EQ(pool.EvaluateConditionLine(c.line), c.expected) << c.line;
}

TEST_F(ConditionsTest, ASettingsFileDecidesItsBranchesThroughThePool) {
  CParseVars pool;
  pool.SetVar("Lang", "2");
  WriteFile(dir_ + "/s.ini",
            "[S]\r\n#IF 1\r\nA = one\r\n#endif\r\n"
            "#if VarEqual(Lang, 1)\r\nB = first\r\n#elif VarEqual(Lang, 2) | 0\r\nB = second\r\n"
            "#else\r\nB = third\r\n#endif\r\n");
  CIniFile ini(&pool);
  ASSERT_TRUE(ini.Load(dir_ + "/s.ini"));
  EXPECT_EQ(ini.ReadKey("S", "A"), "one");
  EXPECT_EQ(ini.ReadKey("S", "B"), "second");
  pool.SetVar("Lang", "1");
  EXPECT_EQ(ini.ReadKey("S", "B"), "first");
}

}  // namespace
}  // namespace qob::common
