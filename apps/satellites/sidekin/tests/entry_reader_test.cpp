// The assistant's entry reader on translation texts as the dictionary gives
// them, and on the malformed and oversized ones it must refuse.

#include "sidekin/entry_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sidekin {
namespace {

// Every meaning of a group, walked from position 0; *end gets the last result.
std::vector<Meaning> Meanings(const EntryReader& reader, int group, int* end) {
  std::vector<Meaning> out;
  size_t pos = 0;
  Meaning m;
  int r;
  while ((r = reader.NextMeaning(group, &pos, &m)) == kMeaningRead) out.push_back(m);
  *end = r;
  return out;
}

std::string TypeOf(const EntryReader& reader, int group) {
  std::string type;
  EXPECT_TRUE(reader.GetGroupType(group, &type));
  return type;
}

TEST(EntryReaderTest, SingleBodyTakesTheWordsType) {
  EntryReader reader;
  ASSERT_EQ(reader.ParseEntryGroups("\"casa\"", "SS"), 1);
  EXPECT_EQ(TypeOf(reader, 0), "SS");
  int end = 0;
  const auto meanings = Meanings(reader, 0, &end);
  ASSERT_EQ(meanings.size(), 1u);
  EXPECT_EQ(meanings[0].text, "casa");
  EXPECT_EQ(meanings[0].field, "");
  EXPECT_EQ(end, kNoMoreMeanings);
  std::string type;
  EXPECT_FALSE(reader.GetGroupType(1, &type));
  EXPECT_FALSE(reader.GetGroupType(-1, &type));
}

TEST(EntryReaderTest, HeadedGroupAndLastGroupTypedFromTheCombination) {
  EntryReader reader;
  // YF stands for SS and VT: the last group is the verb.
  ASSERT_EQ(reader.ParseEntryGroups("(W=SS)?{\"casa\"$,@XX\"hogar\"}:{\"alojar\"}", "YF"), 2);
  EXPECT_EQ(TypeOf(reader, 0), "SS");
  EXPECT_EQ(TypeOf(reader, 1), "VT");
  int end = 0;
  const auto nouns = Meanings(reader, 0, &end);
  EXPECT_EQ(end, kNoMoreMeanings);
  ASSERT_EQ(nouns.size(), 2u);
  EXPECT_EQ(nouns[0].text, "casa");
  EXPECT_TRUE(nouns[0].dollar);
  EXPECT_FALSE(nouns[0].asterisk || nouns[0].exclamation);
  EXPECT_EQ(nouns[1].text, "hogar");
  EXPECT_EQ(nouns[1].field, "XX");
  EXPECT_FALSE(nouns[1].dollar);
  const auto verbs = Meanings(reader, 1, &end);
  ASSERT_EQ(verbs.size(), 1u);
  EXPECT_EQ(verbs[0].text, "alojar");

  // The suite reads QK back as VT and VA: a headed VT leaves VA.
  ASSERT_EQ(reader.ParseEntryGroups("(W=VT)?{\"alojar\"}:{\"alojarse\"}", "QK"), 2);
  EXPECT_EQ(TypeOf(reader, 1), "VA");
}

TEST(EntryReaderTest, RefusedTexts) {
  const std::string body399 = "\"" + std::string(397, 'a') + "\"";
  const std::string body400 = "\"" + std::string(398, 'a') + "\"";
  const std::string body5000 = "\"" + std::string(4998, 'a') + "\"";
  const std::string group = "(W=SS)?{\"a\"}:";
  struct Case {
    const char* name;
    std::string text;
    std::string type;
    int groups;
  } cases[] = {
      {"two codes left for the last group", "(W=SS)?{\"casa\"}:{\"alojar\"}", "ZB", 0},
      {"one blank before ?{", "(W=SS) ?{\"casa\"}:{\"alojar\"}", "YF", 2},
      {"two blanks before ?{", "(W=SS)  ?{\"casa\"}:{\"alojar\"}", "YF", 0},
      // XB is SS, AA and VT or VI; the suite stores it for all four groups,
      // so two verbs left open make the last group ambiguous.
      {"XB with three headed groups", "(W=SS)?{\"a\"}:(W=AA)?{\"b\"}:(W=VI)?{\"c\"}:{\"d\"}", "XB", 4},
      {"XB with the verbs left open", "(W=SS)?{\"a\"}:(W=AA)?{\"b\"}:{\"d\"}", "XB", 0},
      {"headed code not in the type", "(W=AA)?{\"casa\"}:{\"alojar\"}", "YF", 0},
      {"five groups", group + group + group + group + "{\"a\"}", "SS", 0},
      {"six groups", group + group + group + group + group + "{\"a\"}", "SS", 0},
      {"body of 399", body399, "SS", 1},
      {"body of 400", body400, "SS", 0},
      {"body of 5000", body5000, "SS", 0},
      {"brace inside quotes", "\"a}b\"", "SS", 0},
      {"neither quote nor header", "casa", "SS", 0},
      {"empty text", "", "SS", 0},
      {"unknown type", "\"casa\"", "Q?", 0},
      {"text after a single body", "\"casa\"}", "SS", 0},
      {"last group not at the end", "(W=SS)?{\"casa\"}:{\"alojar\"}x", "YF", 0},
      {"headed group without colon", "(W=SS)?{\"casa\"}{\"alojar\"}", "YF", 0},
      {"body between groups without braces", "(W=SS)?{\"casa\"}:\"alojar\"", "YF", 0},
      {"headed groups only", "(W=SS)?{\"casa\"}:", "YF", 0},
      {"short header at the end", "(W=SS)?", "YF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryReader reader;
    EXPECT_EQ(reader.ParseEntryGroups(c.text, c.type), c.groups);
    for (int g = 0; g < reader.GroupCount(); ++g) {
      EXPECT_LT(reader.Body(g).size(), kGroupBodyLimit);
    }
  }
}

TEST(EntryReaderTest, FiveGroupsAreTheLimit) {
  // A repeated headed code counts once, so five groups fit a two-code type.
  const std::string group = "(W=SS)?{\"a\"}:";
  EntryReader reader;
  EXPECT_EQ(reader.ParseEntryGroups(group + group + group + "(W=SS)?{\"b\"}:{\"v\"}", "YF"), 5);
  EXPECT_EQ(reader.ParseEntryGroups(group + group + group + group + "(W=SS)?{\"b\"}:{\"v\"}", "YF"), 0);
}

TEST(EntryReaderTest, NextMeaningFlagsLimitsAndIndexes) {
  struct Case {
    const char* body;
    bool asterisk, dollar, exclamation;
    const char* rest;  // the body from the position after the meaning
  } cases[] = {
      {"\"a\"", false, false, false, ""},
      {"\"a\"*$!", true, true, true, ""},
      {"\"a\"!*", true, false, true, ""},
      {"\"a\"$,@XX\"b\"", false, true, false, "@XX\"b\""},
      {"\"a\"$$$$", false, true, false, "$"},
      {"\"a\",,", false, false, false, ","},
      {"\"a\"-,cmd", false, false, false, "-,cmd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EntryReader reader;
    ASSERT_EQ(reader.ParseEntryGroups(c.body, "SS"), 1);
    size_t pos = 0;
    Meaning m;
    m.asterisk = m.dollar = m.exclamation = true;
    ASSERT_EQ(reader.NextMeaning(0, &pos, &m), kMeaningRead);
    EXPECT_EQ(m.text, "a");
    EXPECT_EQ(m.asterisk, c.asterisk);
    EXPECT_EQ(m.dollar, c.dollar);
    EXPECT_EQ(m.exclamation, c.exclamation);
    EXPECT_EQ(reader.Body(0).substr(pos), c.rest);
    // What follows is no further meaning: -2 and the position stays.
    if (std::string_view(c.rest).substr(0, 1) != "@") {
      const size_t before = pos;
      EXPECT_EQ(reader.NextMeaning(0, &pos, &m), kNoMoreMeanings);
      EXPECT_EQ(pos, before);
    }
  }

  EntryReader reader;
  const std::string m79(79, 'm');
  ASSERT_EQ(reader.ParseEntryGroups("\"" + m79 + "\",@XX\"" + m79 + "x\"", "SS"), 1);
  size_t pos = 0;
  Meaning m;
  ASSERT_EQ(reader.NextMeaning(0, &pos, &m), kMeaningRead);
  EXPECT_EQ(m.text, m79);
  EXPECT_EQ(reader.NextMeaning(0, &pos, &m), kMeaningUnreadable);  // 80 characters
  EXPECT_EQ(m.text.size(), kMaxMeaningLength);

  pos = 0;
  EXPECT_EQ(reader.NextMeaning(1, &pos, &m), kMeaningUnreadable);
  EXPECT_EQ(reader.NextMeaning(-1, &pos, &m), kMeaningUnreadable);
  // An empty meaning is a meaning.
  ASSERT_EQ(reader.ParseEntryGroups("\"a\",@XX\"\"", "SS"), 1);
  pos = 0;
  ASSERT_EQ(reader.NextMeaning(0, &pos, &m), kMeaningRead);
  ASSERT_EQ(reader.NextMeaning(0, &pos, &m), kMeaningRead);
  EXPECT_EQ(m.text, "");
  EXPECT_EQ(m.field, "XX");
  EXPECT_EQ(reader.NextMeaning(0, &pos, &m), kNoMoreMeanings);
  ASSERT_EQ(reader.ParseEntryGroups("\"a\"\"\"@XX\"", "SS"), 0);  // odd quotes
}

TEST(EntryReaderTest, FailedParseKeepsStoredGroupsButCountsNone) {
  EntryReader reader;
  ASSERT_EQ(reader.ParseEntryGroups("(W=SS)?{\"casa\"}:{\"alojar\"}", "ZB"), 0);
  // The groups read before the failure stay; GetGroupType still answers
  // for them, which is why callers trust only a successful count.
  EXPECT_EQ(reader.GroupCount(), 2);
  ASSERT_EQ(reader.ParseEntryGroups("nothing", "SS"), 0);
  EXPECT_EQ(reader.GroupCount(), 0);
}

}  // namespace
}  // namespace sidekin
