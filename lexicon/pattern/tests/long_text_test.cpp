// Long texts: every match is found whatever the length (up to the 1 MiB a
// caller passes and beyond), with the groups a backtracker gives, and the
// rewrites of a text reach its end. The results are checked against PCRE2
// on patterns that both engines read the same way.
#include <gtest/gtest.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>
#include <vector>

#include "qob/pattern/sgrep.h"
#include "qob/pattern/sgrep_array.h"

namespace qob {
namespace {

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(CSGrepLongText, BacktrackingPatternsStillMatch) {
  // A step budget once answered "no match" to each of these.
  const std::string huge = std::string(2000000, 'a') + "c";
  CSGrep loop("(a|b)*c");
  ASSERT_TRUE(loop.Match(huge));
  EXPECT_EQ(loop.GroupStart(0), 0u);
  EXPECT_EQ(loop.GroupEnd(0), huge.size());
  EXPECT_EQ(loop.GroupStart(1), huge.size() - 2);
  EXPECT_EQ(loop.GroupEnd(1), huge.size() - 1);
  EXPECT_TRUE(loop.Match("abc"));  // the same object, a short text again
  EXPECT_EQ(loop.GroupStart(0), 0u);

  CSGrep not_c("a[^c]*b");
  const std::string three = std::string(3000, 'a') + "cab";
  ASSERT_TRUE(not_c.Match(three));
  EXPECT_EQ(not_c.GroupStart(0), 3001u);
  EXPECT_EQ(not_c.MatchLength(), 2u);

  // Every split of the a's fails before the match at the end is reached.
  CSGrep splits("(a|aa)*(ab|c)c");
  EXPECT_FALSE(splits.Match(std::string(60, 'a') + "c"));
  const std::string at_end = std::string(5000, 'a') + "cc";
  ASSERT_TRUE(splits.Match(at_end));
  EXPECT_EQ(splits.GroupStart(0), 0u);
  EXPECT_EQ(splits.GroupStart(2), 5000u);

  std::string sentence = Repeat("word ", 50000);
  EXPECT_TRUE(CSGrep("^(:a+ ?)+$").Match(sentence));
  sentence += "1";
  EXPECT_FALSE(CSGrep("^(:a+ ?)+$").Match(sentence));
}

TEST(CSGrepLongText, ReplaceAllReachesTheEnd) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "xyab"[i % 4];
  CSGrep grep("[xy]", "z", -1);
  ASSERT_TRUE(grep.ReplaceAll(text, false));
  EXPECT_EQ(text.find_first_of("xy"), std::string::npos);
  EXPECT_EQ(text.size(), 4000u);

  // A megabyte of short matches: one pass, not one search from the start per
  // replacement.
  std::string big = Repeat("ab ", 350000);
  ASSERT_TRUE(CSGrep("a(b)", "?1?1", -1).ReplaceAll(big, false));
  EXPECT_EQ(big, Repeat("bb ", 350000));
}

TEST(CSGrepLongText, ReplaceAllThatWouldReadTheRestEveryRoundIsReported) {
  // The preferred alternative reads to the end of the text before it fails,
  // at every one of the 20,000 replacements: the step bound ends the call.
  const std::string given(20000, 'a');
  std::string text = given;
  bool limit = false;
  EXPECT_FALSE(CSGrep("(a|b)*c|a", "x", -1)
                   .ReplaceAll(text, false, CSGrep::MaxReplaceLength(text.size()), limit));
  EXPECT_TRUE(limit);
  EXPECT_TRUE(text == given);
  // Where the preferred alternative ends soon, every round is short.
  text = Repeat("a ", 30000);
  EXPECT_TRUE(CSGrep("(a|b)*c|a", "x", -1)
                  .ReplaceAll(text, false, CSGrep::MaxReplaceLength(text.size()), limit));
  EXPECT_FALSE(limit);
  EXPECT_EQ(text, Repeat("x ", 30000));
}

TEST(CSGrepLongText, EveryContractionOnALongLineExpands) {
  const CSGrepArray contractions(std::string(QOB_TEST_SOURCE_DIR) + "/data/en/contraction.re", true,
                                 false);
  ASSERT_FALSE(contractions.Error()) << contractions.ErrorText();
  std::string line = Repeat("we can't go ", 1500);
  bool limit = false;
  EXPECT_EQ(contractions.Apply(line, true, limit), 1);
  EXPECT_FALSE(limit);
  EXPECT_EQ(line, Repeat("we can not go ", 1500));
}

TEST(CSGrepArrayGrowth, BoundIsTheTextGivenToApply) {
  // Each pattern doubles every character; run in turn they would compound.
  std::vector<std::string> records;
  for (int i = 0; i < 9; ++i) {
    records.push_back(".");
    records.push_back("?0?0");
  }
  const CSGrepArray doubling(records, true, false);
  const std::string given = Repeat("abcdefghij", 4);
  std::string text = given;
  bool limit = false;
  EXPECT_EQ(doubling.Apply(text, true, limit), 0);
  EXPECT_TRUE(limit);
  EXPECT_EQ(text, given);  // nothing of a call that hit the bound stays

  // Under the bound every pattern runs.
  text = "ab";
  EXPECT_EQ(doubling.Apply(text, true, limit), 1);
  EXPECT_FALSE(limit);
  EXPECT_EQ(text, std::string(512, 'a') + std::string(512, 'b'));
}

// The first match of a PCRE2 pattern, as slots (start, end) per group;
// empty when nothing matches. PCRE2's own limits are raised so that it
// answers on these texts.
struct Slots {
  bool found = false;
  std::vector<std::pair<size_t, size_t>> groups;
};

Slots PcreMatch(const std::string& pattern, const std::string& text) {
  Slots out;
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), pattern.size(), 0,
                                   &error, &offset, nullptr);
  EXPECT_NE(code, nullptr) << pattern;
  if (code == nullptr) return out;
  pcre2_match_context* context = pcre2_match_context_create(nullptr);
  pcre2_set_heap_limit(context, 4u << 20);  // KiB
  pcre2_set_match_limit(context, 1u << 30);
  pcre2_set_depth_limit(context, 1u << 30);
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                             data, context);
  EXPECT_TRUE(rc > 0 || rc == PCRE2_ERROR_NOMATCH) << pattern << ": PCRE2 error " << rc;
  if (rc > 0) {
    out.found = true;
    const PCRE2_SIZE* v = pcre2_get_ovector_pointer(data);
    for (uint32_t i = 0; i < pcre2_get_ovector_count(data); ++i) {
      out.groups.emplace_back(v[2 * i] == PCRE2_UNSET ? GrepMatch::kNoPosition : v[2 * i],
                              v[2 * i + 1] == PCRE2_UNSET ? GrepMatch::kNoPosition : v[2 * i + 1]);
    }
  }
  pcre2_match_data_free(data);
  pcre2_match_context_free(context);
  pcre2_code_free(code);
  return out;
}

TEST(CSGrepLongText, AgreesWithPcre2) {
  struct Case {
    const char* ours;
    const char* pcre;  // the same pattern in PCRE2's syntax
    std::string text;
  };
  // Long enough that a budget of steps once cut matches short; PCRE2 slows
  // down much on loops over groups much longer than this.
  const std::string runs = Repeat("ab ", 20000);
  const std::string digits = Repeat("12 34 ", 20000);
  const std::vector<Case> cases = {
      // PCRE2 itself takes time quadratic in the a's here.
      {"a[^c]*b", "a[^c]*b", std::string(3000, 'a') + "cab"},
      {"(a|b)*c", "(a|b)*c", runs + "abc"},
      {"(a|b)*c", "(a|b)*c", runs},
      {"(ab|a)(b*)c", "(ab|a)(b*)c", runs + "abbbc"},
      {"([ab] ?)+c", "([ab] ?)+c", runs + "c"},
      {"^(ab ?)*$", "^(ab ?)*$", runs},
      {"^(ab ?)*$", "^(ab ?)*$", runs + "x"},
      {"(a|aa)*(ab|c)c", "(a|aa)*(ab|c)c", std::string(20000, 'a') + "abc"},
      {"b( (a)b)+x", "b( (a)b)+x", "b" + Repeat(" ab", 20000) + "x"},
      {"a.*b", "a.*b", runs + "c"},
      {"(:d:d) (:m)x", "([0-9][0-9]) ([0-9]++)x", digits + "56 78x"},
      {"(:m) (:m)x", "([0-9]++) ([0-9]++)x", digits},
      {"(a|ab)(c|bcd)(d*)", "(a|ab)(c|bcd)(d*)", Repeat("abab", 20000) + "abcd"},
      {"([^ ]+) ([^ ]+)$", "([^ ]+) ([^ ]+)$", runs + "xy"},
      {"(x|y|ab )+$", "(x|y|ab )+$", "c" + runs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ours);
    CSGrep grep(c.ours);
    ASSERT_TRUE(grep.HasProgram()) << c.ours;
    GrepMatch match;
    const bool found = grep.Match(c.text, match);
    const Slots want = PcreMatch(c.pcre, c.text);
    ASSERT_EQ(found, want.found) << c.ours << " on " << c.text.size() << " characters";
    for (size_t g = 0; found && g < want.groups.size() && g < GrepMatch::kSlots; ++g) {
      EXPECT_EQ(match.start[g], want.groups[g].first) << c.ours << " group " << g;
      EXPECT_EQ(match.end[g], want.groups[g].second) << c.ours << " group " << g;
    }
  }
}

}  // namespace
}  // namespace qob
