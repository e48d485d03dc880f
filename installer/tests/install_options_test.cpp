/*
 * Exercises the option tree that CInstOptionsInfo reads from one section of a setup script. Each
 * test writes an ini file into the sandbox and loads it through the fixture's CIniFile, and the
 * options object then parses the named section into nested OptionLists whose child lists are
 * reached through a key named on each line. SetUp must give the script its variable pool before
 * Attach ties the options to both. The later tests read and write selection texts such as
 * "{YN{1:YN}C}", where N, Y and C stand for states 0, 1 and 2, and a group "{n:...}" holds the
 * children of the option at 0-based position n. They also publish states as variables that decide
 * the script's #if lines.
 */
#include "qob/installer/install_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "installer_test_app.h"

namespace qob::installer::test {
namespace {

// Every load writes the options under this section name, and Load and ParseItems are given the
// same name to find them.
constexpr const char* kSection = "InstallOptionsInfo1";

// Three options, the second with two children, the second child with two
// children of its own; every state N.
constexpr const char* kThreeLevels =
    "Item = 10, 0, YSNO, First, one, 100\n"
    "Item = 20, 0, YNCD, Second, two, 200, 50, 0, %OptSecond%, Sub\n"
    "Item = 30, 0, YSNO, Third, three, 300\n"
    "Sub = 21, 0, YSNO, Sub one, s1, 1\n"
    "Sub = 22, 0, YSNO, Sub two, s2, 2, 0, 0, , SubSub\n"
    "SubSub = 221, 0, YSNO, Deep one, d1, 1\n"
    "SubSub = 222, 0, YSNO, Deep two, d2, 1\n";

// The tree as "<number>[(<children>)]" with blanks between siblings; a
// child list that exists but is empty shows as "()".
std::string Shape(const OptionList* list) {
  std::string out;
  // "null" lets a missing list be told apart from an empty one, which prints as "" (as in the
  // short-first-line case).
  if (list == nullptr) return "null";
  for (const InstallOption& option : *list) {
    if (!out.empty()) out += ' ';
    out += std::to_string(option.Number);
    if (option.Children) out += "(" + Shape(option.Children.get()) + ")";
  }
  return out;
}

class InstallOptionsTest : public InstallerSandbox {
 protected:
  void SetUp() override {
    InstallerSandbox::SetUp();
    script_.SetParseVars(&vars_);
    // The script parses with the same pool that the options publish into, so variables set by
    // ApplyToVariables decide the script's #if lines.
    options_.Attach(&script_, &vars_);
  }

  // Loads `body` as the options section (plus `more` sections) and reads
  // the tree from it.
  OptionList* LoadOptions(const std::string& body, const std::string& more = {}) {
    // Each call rewrites setup.ini and reloads both the script and the tree, so one fixture can
    // serve every case of a loop.
    const std::string path = WriteFile("setup.ini", "[" + std::string(kSection) + "]\n" + body + more);
    EXPECT_TRUE(script_.Load(path));
    return options_.Load(kSection);
  }
  std::string Written(int mode) {
    std::string out;
    // WriteSelection appends to its output and opens a brace only when the output starts empty.
    options_.WriteSelection(out, mode);
    return out;
  }

  common::CParseVars vars_;
  common::CIniFile script_;
  CInstOptionsInfo options_;
};

TEST_F(InstallOptionsTest, ItemLineFieldsAndDefaults) {
  // Fields run: number, state, kind word, caption, description, SizeY, SizeC, previous state,
  // variable name, child key. Fields left off read as 0 or empty.
  OptionList* top = LoadOptions(
      "Item = 7, 1, YSNO, Caption A, Describes it, 1200\n"
      "Item = x, 2, NOCD, B, b, -1, 300, 1, %OptB%, , extra, more\n");
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(options_.CountItems(), 2);
  const InstallOption& a = (*top)[0];
  EXPECT_EQ(a.Number, 7);
  EXPECT_EQ(a.State, 1);
  EXPECT_EQ(a.Kind, kKindYsNo);
  EXPECT_EQ(a.Caption, "Caption A");
  EXPECT_EQ(a.Description, "Describes it");
  EXPECT_EQ(a.SizeY, 1200u);
  EXPECT_EQ(a.SizeC, 0u);
  EXPECT_EQ(a.PrevState, 0);
  EXPECT_EQ(a.VarName, "");
  EXPECT_EQ(a.Children, nullptr);
  const InstallOption& b = (*top)[1];
  EXPECT_EQ(b.Number, 0);  // not a number
  EXPECT_EQ(b.Kind, kKindNoCd);
  EXPECT_EQ(b.SizeY, 0xFFFFFFFFu);  // written signed, used unsigned
  EXPECT_EQ(b.SizeC, 300u);
  EXPECT_EQ(b.PrevState, 1);
  EXPECT_EQ(b.VarName, "%OptB%");
  EXPECT_EQ(b.Children, nullptr);  // empty tenth field; the fields after it are ignored
  EXPECT_FALSE(options_.Truncated());
}

TEST_F(InstallOptionsTest, KindWordsIgnoreCaseAndUnknownWordsGiveKindOne) {
  const struct {
    const char* word;
    int32_t kind;
  } cases[] = {{"NONO", 0}, {"YSYS", 1}, {"ysno", 2}, {"YnCd", 3}, {"YSCD", 4},
               {"nocd", 5}, {"MAYBE", 1}, {"", 1},    {"YSNO2", 1}};
  // Words match without regard to case; an empty word, an unknown one, or a known one with a
  // character added all give kind 1, the same value as YSYS.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    OptionList* top = LoadOptions("Item = 1, 0, " + std::string(c.word) + ", A, a, 1\n");
    ASSERT_EQ(options_.CountItems(), 1);
    EXPECT_EQ((*top)[0].Kind, c.kind);
  }
}

TEST_F(InstallOptionsTest, LevelsAndWhereReadingStops) {
  const struct {
    const char* name;
    std::string body;
    std::string shape;
  } cases[] = {
      {"a five-field line ends the list",
       "Item = 1, 0, YSNO, A, a, 1\nItem = 2, 0, YSNO, B, b\nItem = 3, 0, YSNO, C, c, 1\n", "1"},
      {"a first short line gives an empty list", "Item = 1, 0, YSNO, A\nItem = 2, 0, YSNO, B, b, 1\n", ""},
      {"a child key without lines gives no children", "Item = 1, 0, YSNO, A, a, 1, 0, 0, , Missing\n", "1"},
      {"a child key with a short line gives an empty list",
       "Item = 1, 0, YSNO, A, a, 1, 0, 0, , Kids\nKids = 9, 0\n", "1()"},
      {"three levels", kThreeLevels, "10 20(21 22(221 222)) 30"},
      {"children are read after the whole level",
       "Item = 1, 0, YSNO, A, a, 1, 0, 0, , K\nK = 5, 0, YSNO, E, e, 1\nItem = 2, 0, YSNO, B, b, 1, 0, 0, , K\n",
       "1(5) 2(5)"},
      {"conditional lines are honoured",
       "#if 0\nItem = 1, 0, YSNO, A, a, 1\n#endif\nItem = 2, 0, YSNO, B, b, 1\n", "2"},
  };
  // A line with fewer than six fields ends its list, so a short first line gives an empty list
  // while a later one keeps the lines above it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shape(LoadOptions(c.body)), c.shape);
    // IsEmpty stays false even when the top list has no options, as in the second case, because a
    // list was still made.
    EXPECT_FALSE(options_.IsEmpty());
    EXPECT_FALSE(options_.Truncated());
  }
}

// A key naming itself or a key above it, and a chain deeper than the tree
// may go: what is sound loads, the rest has no children, and each kind of
// fault is reported once.
TEST_F(InstallOptionsTest, CyclesAndDepthEndWithoutChildren) {
  std::string chain;
  // Each level's line names the next level's key, making a chain kMaxOptionDepth + 4 deep, of
  // which only kMaxOptionDepth levels load.
  for (int level = 0; level < kMaxOptionDepth + 4; ++level) {
    const std::string key = level == 0 ? "Item" : "L" + std::to_string(level);
    chain += key + " = " + std::to_string(level) + ", 0, YSNO, c, d, 1, 0, 0, , L" + std::to_string(level + 1) + "\n";
  }
  // With a depth of 3 this would build "0(1(2))": the first level, one "(n" for each level below
  // it, then one closing bracket fewer than the levels.
  std::string sixteen_levels = "0";
  for (int level = 1; level < kMaxOptionDepth; ++level) sixteen_levels += "(" + std::to_string(level);
  sixteen_levels += std::string(kMaxOptionDepth - 1, ')');
  const struct {
    const char* name;
    std::string body;
    std::string shape;
    const char* report;
  } cases[] = {
      {"Item naming Item", "Item = 1, 0, YSNO, A, a, 1, 0, 0, , Item\nItem = 2, 0, YSNO, B, b, 1, 0, 0, , ITEM\n",
       "1 2", "being read"},
      {"A naming B naming A",
       "Item = 1, 0, YSNO, A, a, 1, 0, 0, , A\nA = 2, 0, YSNO, B, b, 1, 0, 0, , B\n"
       "B = 3, 0, YSNO, C, c, 1, 0, 0, , a\nB = 4, 0, YSNO, D, d, 1, 0, 0, , Item\n",
       "1(2(3 4))", "being read"},
      {"a chain deeper than the limit", chain, sixteen_levels, "deeper than"},
  };
  // Keys match without regard to case, so ITEM and a still close a cycle; the second find checks
  // that a fault of the same kind is reported only once per load.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Shape(LoadOptions(c.body)), c.shape);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(options_.Truncated());
    const size_t at = report.find(c.report);
    EXPECT_NE(at, std::string::npos) << report;
    EXPECT_EQ(report.find(c.report, at + 1), std::string::npos) << report;
  }
}

// Siblings naming one key again and again, level under level, would make a
// tree far larger than the script: the tree stops at its size limit.
TEST_F(InstallOptionsTest, TreeSizeIsBounded) {
  // Eight lines per level, each naming the next key, would make 8 + 64 + ... + 8^6 options if
  // nothing stopped them; K6 has no lines, so the sixth level has no children.
  std::string body;
  for (int level = 0; level < 6; ++level) {
    const std::string key = level == 0 ? "Item" : "K" + std::to_string(level);
    for (int line = 0; line < 8; ++line)
      body += key + " = 1, 0, YSNO, c, d, 1, 0, 0, , K" + std::to_string(level + 1) + "\n";
  }
  ::testing::internal::CaptureStderr();
  OptionList* top = LoadOptions(body);
  const std::string report = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(options_.Truncated());
  EXPECT_NE(report.find("more than"), std::string::npos) << report;
  std::string written;
  options_.WriteSelection(written, kCurrentSelection);
  size_t count = 0;
  // Every state is 0, so the written selection holds one N per kept option and no other N; the
  // count is the number of options kept.
  for (char c : written) count += c == 'N';
  EXPECT_EQ(count, kMaxInstallOptions);
}

TEST_F(InstallOptionsTest, NoScriptNoSectionAndFreeing) {
  // A detached object has no script to read, so Load gives nullptr rather than an empty list.
  CInstOptionsInfo detached;
  EXPECT_EQ(detached.Load(kSection), nullptr);
  EXPECT_TRUE(detached.IsEmpty());
  EXPECT_EQ(detached.CountItems(), 0);
  EXPECT_EQ(LoadOptions("", "[Other]\nItem = 1, 0, YSNO, A, a, 1\n"), nullptr);
  EXPECT_TRUE(options_.IsEmpty());

  OptionList* top = LoadOptions(kThreeLevels);
  ASSERT_NE(top, nullptr);
  // Freeing a child list also clears the parent's link to it, so item 20 prints without brackets.
  options_.FreeItems((*top)[1].Children.get());
  EXPECT_EQ(Shape(options_.TopList()), "10 20 30");
  // ParseItems builds a list that the caller owns, apart from the tree; FreeItems empties it but
  // leaves the list object in place.
  std::unique_ptr<OptionList> own = options_.ParseItems(kSection, "SubSub");
  EXPECT_EQ(Shape(own.get()), "221 222");
  options_.FreeItems(own.get());
  EXPECT_EQ(Shape(own.get()), "");
  options_.FreeItems();
  EXPECT_TRUE(options_.IsEmpty());
  EXPECT_EQ(options_.CountItems(), 0);
}

TEST_F(InstallOptionsTest, PreviousSelectionOfAFreshTreeIsAllN) {
  LoadOptions(kThreeLevels);
  // Every state and previous state in kThreeLevels is 0, so each option writes N, and each child
  // group follows the option at position 1.
  EXPECT_EQ(Written(kPreviousSelection), "{NN{1:NN{1:NN}}N}");
  std::string appended = "x";  // an output that is not empty opens no brace
  options_.WriteSelection(appended, kPreviousSelection, (*options_.TopList())[1].Children.get());
  // A sub-list writes only its own options, yet still ends with a closing brace.
  EXPECT_EQ(appended, "xNN{1:NN}}");
}

TEST_F(InstallOptionsTest, ReadingAGroupGivesTheParentItsGroupState) {
  LoadOptions(
      "Item = 1, 0, YSNO, A, a, 1\nItem = 2, 0, YSNO, B, b, 1, 0, 0, , K\nItem = 3, 0, YSNO, C, c, 1\n"
      "K = 4, 0, YSNO, D, d, 1\nK = 5, 0, YSNO, E, e, 1\n");
  // Y sets item 1 and N item 2; the group then fills K with Y and N, after which item 2 takes
  // their group state, kOptionThird; C sets item 3.
  options_.ReadSelection("{YN{1:YN}C}", kCurrentSelection);
  const OptionList& top = *options_.TopList();
  EXPECT_EQ(top[0].State, kOptionYes);
  EXPECT_EQ(top[1].State, kOptionThird);
  EXPECT_EQ(top[2].State, kOptionThird);
  EXPECT_EQ(Written(kCurrentSelection), "{YC{1:YN}C}");
  // Only the current selection was read, so the previous states keep their file values of 0.
  EXPECT_EQ(Written(kPreviousSelection), "{NN{1:NN}N}");
}

TEST_F(InstallOptionsTest, ReadingTextsIntoAThreeLevelTree) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"{NY{1:NC{1:YY}}Y}", "{NC{1:NY{1:YY}}Y}"},  // letters after a nested group: the next option
      {"{YYYYYYY}", "{YY{1:NN{1:NN}}Y}"},          // letters beyond the list
      {"{Y{7:YY}Y}", "{YY{1:NN{1:NN}}N}"},         // a group naming no option
      {"{Y{0:YY}Y}", "{YY{1:NN{1:NN}}N}"},         // an option without children
      {"{Y{:YY}Y}", "{YY{1:NN{1:NN}}N}"},          // a group without a number
      {"{Y{1YY}Y}", "{YY{1:NN{1:NN}}N}"},          // a group without ":"
      {"{Y{1:YN", "{YC{1:YN{1:NN}}N}"},            // an unclosed group ends the reading
      {"{Y{1:Y}{5:{Y}}Y", "{YY{1:YN{1:NN}}N}"},    // then the option at the cursor
      {"YNY", "{YN{1:NN{1:NN}}Y}"},                // letters only
      {"{RRY}", "{NN{1:NN{1:NN}}Y}"},              // other capitals keep the option
      {"{Y}YY", "{YN{1:NN{1:NN}}N}"},              // "}" ends the list
      {"{1Y 2N:C}", "{YN{1:NN{1:NN}}C}"},          // everything else is passed over
  };
  // In the first case N and Y set items 10 and 20; the group sets 21 to N and 22 to C, and 22's
  // own group sets 221 and 222 to Y; 22 then takes Y from them and 20 takes C from N and Y; the
  // last Y goes to 30.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LoadOptions(kThreeLevels);
    // Only the previous selection is read here, so the current one stays all N in every case.
    options_.ReadSelection(c.text, kPreviousSelection);
    EXPECT_EQ(Written(kPreviousSelection), c.written);
    EXPECT_EQ(Written(kCurrentSelection), "{NN{1:NN{1:NN}}N}");
  }
}

TEST_F(InstallOptionsTest, SelectionTextCharacters) {
  const std::string refused = "~!@#$%^&*()[]<>-+_=;,.?/`'\"\\|ABDEFGHIJKLMOPQSTUVWXZ"
                              "abcdefghijklmnopqrstuvwxyz\xD1\xF1";
  const std::string passed = "0123456789{}: CNRY\t\x80\xC0\xE9\xFF";
  // Accepted are digits, braces, colon, space, tab, C, N, R, Y and every byte from 0x80 up; any
  // other character, lower-case letters included, is refused.
  for (char c : refused) EXPECT_FALSE(CInstOptionsInfo::IsSelectionText(std::string("{Y") + c + "}")) << c;
  for (char c : passed) EXPECT_TRUE(CInstOptionsInfo::IsSelectionText(std::string("{Y") + c + "}")) << c;

  LoadOptions(kThreeLevels);
  const std::string before = Written(kCurrentSelection) + Written(kPreviousSelection);
  // A text that is empty or holds a refused character is rejected whole, leaving both selections
  // as they were.
  for (const char* text : {"%InstallOptions1%", "{YYY}x", "", "{Yn}"}) {
    options_.ReadSelections(text, text);
    EXPECT_EQ(Written(kCurrentSelection) + Written(kPreviousSelection), before) << text;
  }
  // The first text sets the current selection and the second the previous one.
  options_.ReadSelections("{Y}", "{NY}");
  EXPECT_EQ(Written(kCurrentSelection), "{YN{1:NN{1:NN}}N}");
  EXPECT_EQ(Written(kPreviousSelection), "{NY{1:NN{1:NN}}N}");
}

TEST_F(InstallOptionsTest, GroupStates) {
  const struct {
    std::string states;
    int32_t group;
  } cases[] = {{"YC", 1}, {"NC", 0}, {"CC", 2}, {"", 2}, {"YN", 2}, {"NNC", 0}, {"YYY", 1}};
  // The cases show the rule: C entries are passed over; if what remains is all Y the group is 1,
  // all N gives 0, and a mix or nothing left gives 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.states);
    // A list of default options, filled from letters alone with no braces, needs no script or
    // tree.
    OptionList list(c.states.size());
    options_.ReadSelection(c.states, kCurrentSelection, &list);
    EXPECT_EQ(options_.GetGroupState(&list), c.group);
  }
  EXPECT_EQ(options_.GetGroupState(), 2);  // no tree
}

TEST_F(InstallOptionsTest, TopStateOfPositionZeroIsZero) {
  LoadOptions(kThreeLevels);
  // Positions 1 and 2 give the states of the second and third top options, while 0, a negative
  // position or one past the end give 0.
  options_.ReadSelection("{YCY}", kCurrentSelection);
  EXPECT_EQ(options_.GetTopState(0), 0);
  EXPECT_EQ(options_.GetTopState(1), kOptionThird);
  EXPECT_EQ(options_.GetTopState(2), kOptionYes);
  EXPECT_EQ(options_.GetTopState(3), 0);
  EXPECT_EQ(options_.GetTopState(-1), 0);
  // The child list's option at position 1 was never set, so this reads 0 as well.
  EXPECT_EQ(options_.GetTopState(1, (*options_.TopList())[1].Children.get()), 0);
}

// The published states decide the script's "#if" lines; an option's own
// variable is published after its children's.
TEST_F(InstallOptionsTest, PublishingDrivesTheScriptsConditions) {
  // Item 2 has state 2 and previous state 1, and it names its variable without percent signs; its
  // child 5 names %OptB% too.
  LoadOptions(
      "Item = 1, 1, YSNO, A, a, 1, 0, 0, %OptA%\n"
      "Item = 2, 2, YNCD, B, b, 1, 0, 1, OptB, K\n"
      "Item = 3, 0, YSNO, C, c, 1, 0, 0, %OptC%\n"
      "K = 4, 1, YSNO, D, d, 1, 0, 0, %OptD%\n"
      "K = 5, 1, YSNO, E, e, 1, 0, 0, %OptB%\n",
      "[Steps]\n#if %OptA%\nA = on\n#endif\n#if %OptB%\nB = on\n#endif\n#if %OptC%\nC = on\n#endif\n");
  // %OptC% is set beforehand to show that an option with state 0 removes its variable.
  vars_.SetVar("%OptC%", "1");
  options_.ApplyToVariables();
  EXPECT_EQ(vars_.GetVar("%OptA%"), "1");
  // Child 5 sets %OptB% to 1 first, and item 2 then overwrites it with its own 2.
  EXPECT_EQ(vars_.GetVar("%OptB%"), "2");
  EXPECT_EQ(vars_.GetVar("%OptD%"), "1");
  EXPECT_FALSE(vars_.IsDefined("%OptC%"));
  EXPECT_EQ(vars_.GetVar("%InstOptSelected%"), "{YC{1:YY}N}");
  EXPECT_EQ(vars_.GetVar("%PrevInstOptSel%"), "{NY{1:NN}N}");
  // The #if lines see the published values: A and B are on, while the removed %OptC% leaves key C
  // out.
  EXPECT_EQ(script_.ReadKey("Steps", "A"), "on");
  EXPECT_EQ(script_.ReadKey("Steps", "B"), "on");
  EXPECT_EQ(script_.ReadKey("Steps", "C"), "");

  // A sub-list publishes its options only; the selections stay.
  vars_.RemoveVar("%InstOptSelected%");
  // Only K's variables are published, so child 5's 1 becomes the last value of %OptB%.
  options_.ApplyToVariables(nullptr, (*options_.TopList())[1].Children.get());
  EXPECT_FALSE(vars_.IsDefined("%InstOptSelected%"));
  EXPECT_EQ(vars_.GetVar("%OptB%"), "1");

  common::CParseVars other;
  // The previous text {YY} sets only the first two top options and the rest keep their states;
  // both strings go to the given pool.
  options_.SetSelections("{NN{1:NN}Y}", "{YY}", &other);
  EXPECT_EQ(other.GetVar("%InstOptSelected%"), "{NN{1:NN}Y}");
  EXPECT_EQ(other.GetVar("%PrevInstOptSel%"), "{YY{1:NN}N}");
  EXPECT_EQ(vars_.GetVar("%OptA%"), "1");  // not published until asked
}

TEST_F(InstallOptionsTest, SelectionsOfAnEmptyTreeLeaveTheVariables) {
  vars_.SetVar("%PrevInstOptSel%", "{YN}");
  options_.SetSelections("{Y}", "{Y}");
  options_.ApplyToVariables();
  EXPECT_EQ(vars_.GetVar("%PrevInstOptSel%"), "{YN}");
  EXPECT_FALSE(vars_.IsDefined("%InstOptSelected%"));
}

class InstallOptionsAppTest : public InstallerAppTest {};

TEST_F(InstallOptionsAppTest, TheApplicationAttachesItsOptions) {
  RecordingApp& app = MakeApp("");
  EXPECT_EQ(app.InstallOptions().Script(), &app.SetupScript());
  EXPECT_EQ(app.InstallOptions().Pool(), &app.Vars());
  EXPECT_TRUE(app.InstallOptions().IsEmpty());
}

}  // namespace
}  // namespace qob::installer::test
