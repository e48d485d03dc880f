// Suggestion generation on a context built by the test, judged by a
// recorder: what is tested, in which order, and the list that results.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "spell_files.h"
#include "suggestions.h"
#include "word_context.h"

#include <gtest/gtest.h>

namespace orthokit {
namespace {

using Strings = std::vector<std::string>;

// Filled by Suggest; tested keeps repeats, so a key reached twice appears twice.
struct Outcome {
  Strings tested;      // every candidate judged, in order
  Strings candidates;  // collect-all list
  std::string first;   // first-only answer
};

struct Fixture {
  std::string alphabet;
  std::set<std::string> words;  // what the dictionary test accepts
  Strings rules;                // pattern, replacement, pattern, ...
  std::string change_table;     // change-table file text
};

// Runs FindCandidates once on a context whose word, lower_word and key are the same text, with an
// accepts callback that records each key and looks it up in setup.words.
Outcome Suggest(const std::string& word, CandidateMode mode, const Fixture& setup) {
  RuleList rules;
  // Rules are read in pairs; a trailing pattern without a replacement is dropped because i + 1
  // must stay below the size.
  for (size_t i = 0; i + 1 < setup.rules.size(); i += 2) {
    rules.patterns.push_back(setup.rules[i]);
    rules.replacements.push_back(setup.rules[i + 1]);
  }
  ChangeTable table{};
  ParseChangeTable(setup.change_table, table);
  Outcome out;
  CWordContext context;
  context.word = context.lower_word = context.key = word;
  context.rules = &rules;
  context.change_table = &table;
  context.accepts = [&](const std::string& key) {
    out.tested.push_back(key);
    return setup.words.count(key) > 0;
  };
  FindCandidates(context, mode, setup.alphabet);
  // FindCandidates edits the key in place for every trial and must leave it as the word when it is
  // done.
  EXPECT_EQ(context.key, word) << "the key goes back to the word";
  out.candidates = context.candidates;
  out.first = context.first_suggestion;
  return out;
}

constexpr auto kAll = CandidateMode::kCollectAll;
constexpr auto kFirst = CandidateMode::kFirstOnly;

TEST(SuggestionTest, CandidatesAndTheirOrder) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const struct {
    const char* name;
    const char* word;
    CandidateMode mode;
    Fixture setup;
    // Rule results are tried first, then change-table substitutions, then transpositions,
    // insertions, replacements and deletions. With an empty alphabet, "ab" tests "ba" twice: once
    // as a transposition and once more in the final transposed round.
    Strings tested_first;  // the first candidates tested
    // Inserting "a" before or after the first "a" of "ab" gives "aab" twice, but it is listed
    // once. In collect-all mode the table's doubles (faze, vaze) are tested between singles yet
    // listed after all of them; in first-only mode they are tested after the singles.
    Strings candidates;
    // With the empty-pattern table, insertions come before each character but never at the end, so
    // "abx" is not suggested. In first-only mode a rule hit ends the search, so vase and hpase are
    // not given as the answer.
    const char* first;
  } cases[] = {
      {"transposition", "teh", kAll, {letters, {"the"}, {}, ""}, {"eth", "the"}, {"the"}, ""},
      {"transposition, first-only", "teh", kFirst, {letters, {"the"}, {}, ""}, {"eth", "the"}, {}, "the"},
      {"empty alphabet", "ab", kAll, {"", {}, {}, ""}, {"ba", "b", "a", "ba"}, {}, ""},
      {"one character", "a", kAll, {"x", {""}, {}, ""}, {"xa", "ax", "x", ""}, {""}, ""},
      {"reached twice, listed once", "ab", kAll, {"a", {"aab", "ba"}, {}, ""},
       {"ba", "aab", "aab", "aba"}, {"ba", "aab"}, ""},
      {"rules work on each other's results", "phie", kAll, {"", {}, {"ph", "f", "ie", "y"}, ""},
       {"fie", "fy", "hpie"}, {}, ""},
      {"rule anchored, mark kept", "phase", kAll, {"", {"fase"}, {"^ph", "^f"}, ""}, {"fase"},
       {"fase"}, ""},
      {"rule anchored, mark dropped", "phase", kAll, {"", {"ase"}, {"^ph", "f"}, ""}, {"ase"},
       {"ase"}, ""},
      {"rule results first", "phase", kAll,
       {"", {"fase", "vase", "ase"}, {"^ph", "f"}, "ph,f,v\n"}, {"ase", "fase"}, {"ase", "fase", "vase"}, ""},
      {"table singles before doubles", "phase", kAll,
       {"", {"fase", "vase", "phaze", "faze", "vaze"}, {}, "ph,f,v\ns,z\n"},
       {"fase", "faze", "vase", "vaze", "phaze"}, {"fase", "vase", "phaze", "faze", "vaze"}, ""},
      {"table, first-only tries singles first", "phase", kFirst,
       {"", {"faze", "phaze"}, {}, "ph,f,v\ns,z\n"}, {"fase", "vase", "phaze"}, {}, "phaze"},
      {"table, first-only double", "phase", kFirst,
       {"", {"vaze"}, {}, "ph,f,v\ns,z\n"}, {"fase", "vase", "phaze", "faze", "vaze"}, {}, "vaze"},
      {"empty pattern inserts before every character", "ab", kAll,
       {"", {"xab", "axb", "abx"}, {}, " ,x\n"}, {"xab", "xxab", "xaxb", "axb", "axxb", "ba"},
       {"xab", "axb"}, ""},
      {"first-only rule hit skips the rest", "phase", kFirst,
       {letters, {"fase", "vase", "hpase"}, {"ph", "f"}, "ph,v\n"}, {"fase"}, {}, "fase"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = Suggest(c.word, c.mode, c.setup);
    // Only the first tested keys are compared, so a case fixes the order at the start without
    // listing the whole run.
    ASSERT_GE(out.tested.size(), c.tested_first.size());
    EXPECT_EQ(Strings(out.tested.begin(), out.tested.begin() + static_cast<std::ptrdiff_t>(c.tested_first.size())),
              c.tested_first);
    if (c.mode == kFirst) {
      // In first-only mode the search stops at its answer, so the last key tested is the answer
      // itself.
      EXPECT_EQ(out.tested.back(), c.first);
    }
    EXPECT_EQ(out.candidates, c.candidates);
    EXPECT_EQ(out.first, c.first);
  }
}

// Every candidate of a short word, in order, with a change table whose
// double substitution comes between two singles in collect-all mode and
// after them in first-only mode.
TEST(SuggestionTest, WholeSequenceInBothModes) {
  // For "abc" with alphabet "xy" the order is: transpositions, insertions at each position,
  // replacements, deletions, then each transposed word again. Each is followed by the letters put
  // in the place outside the swapped pair, so bac gives bax and bay, and acb gives xcb and ycb.
  const Strings edits = {
      "bac",  "acb",                                                    // transpositions
      "xabc", "yabc", "axbc", "aybc", "abxc", "abyc", "abcx", "abcy",   // insertions
      "xbc",  "ybc",  "axc",  "ayc",  "abx",  "aby",                    // replacements
      "bc",   "ac",   "ab",                                             // deletions
      "bac",  "bax",  "bay",  "acb",  "xcb",  "ycb",                    // transposed, replaced
  };
  const std::string table = "a,z\nc,q\n";
  // The table gives two singles, zbc and abq, and one double, zbq; collect-all tests the double
  // between the singles, and first-only tests it after both.
  Strings all = {"zbc", "zbq", "abq"};
  all.insert(all.end(), edits.begin(), edits.end());
  Strings first = {"zbc", "abq", "zbq"};
  first.insert(first.end(), edits.begin(), edits.end());
  EXPECT_EQ(Suggest("abc", kAll, {"xy", {}, {}, table}).tested, all);
  EXPECT_EQ(Suggest("abc", kFirst, {"xy", {}, {}, table}).tested, first);

  const Fixture accepting{"xy", {"zbq", "abq", "ac", "bac"}, {}, table};
  // Accepted keys are listed singles first, then the double, then edits in edit order. So abq
  // comes before zbq although zbq was tested first, and bac (a transposition) comes before ac (a
  // deletion), listed once though tested twice.
  EXPECT_EQ(Suggest("abc", kAll, accepting).candidates, (Strings{"abq", "zbq", "bac", "ac"}));
  // First-only answers abq, the second single, before it reaches the double zbq.
  EXPECT_EQ(Suggest("abc", kFirst, accepting).first, "abq");
}

TEST(SuggestionTest, SubstituteAtAndApplyRule) {
  // The arguments are text, position, length and replacement; a position at the end appends, and a
  // length past the end stops at the end.
  EXPECT_EQ(SubstituteAt("phase", 0, 2, "f"), "fase");
  EXPECT_EQ(SubstituteAt("ab", 2, 0, "x"), "abx");
  EXPECT_EQ(SubstituteAt("ab", 1, 5, ""), "a");
  const struct {
    const char* key;
    const char* pattern;
    const char* replacement;
    bool matched;
    const char* result;
  } rules[] = {
      {"phase", "ph", "f", true, "fase"},       {"phase", "^ph", "^f", true, "fase"},
      {"phase", "^ph", "f", true, "ase"},       {"phase", "se$", "ze$", true, "phaze"},
      {"phase", "xy", "z", false, "phase"},     {"a", "^a$", "", true, ""},
      {"ab", "b$", "", true, ""},              {"", "^$", "^x$", true, "x"},
  };
  // "^" and "$" anchor a pattern, and the empty key matches "^$"; a pattern that does not match
  // returns false and leaves the key as it was.
  for (const auto& r : rules) {
    SCOPED_TRACE(std::string(r.key) + " " + r.pattern + " " + r.replacement);
    CWordContext context;
    context.key = r.key;
    EXPECT_EQ(ApplyRule(context, r.pattern, r.replacement), r.matched);
    EXPECT_EQ(context.key, r.result);
  }
}

// A rules file whose every rule lengthens the word (`$` -> `ab$`, file
// after file of them) must not grow the key rule after rule: a rule whose
// result passes the suggestion limit is passed over, the rules after it
// still run, and nothing longer than the limit is remembered.
TEST(SuggestionTest, RulesStayWithinTheSuggestionLimit) {
  Fixture growing{"", {}, {}, ""};
  // 200 growth rules followed by one anchored rule, so the last rule shows that passed-over
  // growths do not stop the run.
  for (int i = 0; i < 200; ++i) growing.rules.insert(growing.rules.end(), {"$", "ab$"});
  growing.rules.insert(growing.rules.end(), {"^x", "^y"});
  const Outcome out = Suggest("x", kAll, growing);
  size_t longest = 0;
  for (const auto& text : out.tested) longest = std::max(longest, text.size());
  // "x" grows by two bytes to 3, 5, ..., 63; a 32nd growth would go past the limit, so it and
  // every later growth are passed over.
  EXPECT_EQ(longest, kMaxSuggestedWordBytes - 1) << "x + 31 times ab";
  // The 31 growths within the limit, then the last rule on their result.
  ASSERT_GE(out.tested.size(), 32u);
  EXPECT_EQ(out.tested[30].size(), 63u);
  // tested[30] is the 31st growth, at 63 bytes, and tested[31] is "^x" -> "^y" applied to it.
  EXPECT_EQ(out.tested[31], "y" + out.tested[30].substr(1));

  const std::string at_limit(kMaxSuggestedWordBytes, 'a');
  CWordContext context;
  context.key = at_limit.substr(1);
  // A key one byte under the limit may grow by one to reach it; the next case, a key at the limit,
  // may not.
  EXPECT_TRUE(ApplyRule(context, "$", "b$"));
  EXPECT_EQ(context.key, at_limit.substr(1) + "b");
  context.key = at_limit;
  EXPECT_FALSE(ApplyRule(context, "$", "b$"));
  EXPECT_EQ(context.key, at_limit) << "a rule passed over leaves the key";
  EXPECT_TRUE(ApplyRule(context, "a$", "b$")) << "a result at the limit is made";

  // The dictionary test's memory keeps no text beyond the limit (here the
  // insertions into a word at the limit).
  RuleList no_rules;
  CWordContext judged;
  judged.word = judged.lower_word = judged.key = at_limit;
  judged.rules = &no_rules;
  // With alphabet "b", insertions into the word at the limit make keys one byte past it;
  // judged_out must leave those out while still holding shorter keys that were rejected.
  FindCandidates(judged, kAll, "b");
  EXPECT_FALSE(judged.judged_out.empty());
  for (const auto& text : judged.judged_out) EXPECT_LE(text.size(), kMaxSuggestedWordBytes);
}

TEST(SuggestionTest, CasePattern) {
  const struct {
    const char* word;
    bool all_caps_start;
    bool capitalized;
    const char* applied;  // to "word"
  } cases[] = {
      {"", true, true, "WORD"},          {"hello", false, false, "word"},
      {"Hello", false, true, "Word"},    {"HEllo", true, false, "WORD"},
      {"H", true, true, "WORD"},         {"h", false, false, "word"},
      {"1st", false, true, "Word"},      {"1A", true, false, "WORD"},
      {"\xC9L", true, false, "WORD"},    {"\xC9le", false, true, "Word"},
      {"-x", false, true, "Word"},       {"\xDF" "a", false, true, "Word"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // An all-caps start holds for the empty word, a single capital, and two leading capitals or a
    // digit followed by a capital ("1A"); "1st" and "-x" count as capitalised, while "HEllo" and
    // "1A" do not.
    EXPECT_EQ(IsAllCapsStart(c.word), c.all_caps_start);
    EXPECT_EQ(IsCapitalized(c.word), c.capitalized);
    // The target is upper-cased throughout after an all-caps start, has only its first character
    // raised after a capitalised word, and is lower-cased otherwise; the empty word counts as
    // all-caps and gives "WORD".
    EXPECT_EQ(ApplyCasePattern(c.word, "word"), c.applied);
  }
  // The target's accented first byte is upper-cased as well, and the rest keeps its bytes.
  EXPECT_EQ(ApplyCasePattern("Hello", "\xE9t\xE9"), "\xC9t\xE9");
  // An empty target stays empty.
  EXPECT_EQ(ApplyCasePattern("Hello", ""), "");
}

}  // namespace
}  // namespace orthokit
