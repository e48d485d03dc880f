// Word order: pattern letters, the permutation an entry gives, runs of
// letters looked up longest first, bad entries counted as not found, long
// runs, and the pump around every try.
#include "qob/insertion/word_order.h"

#include <gtest/gtest.h>

#include <map>

#include "insertion_fixture.h"
#include "platform/system/pump.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TestPair;
using testing::TextsOf;
using testing::WordAt;

using Entries = std::map<std::string, std::string>;

// A sentence of words w1 .. wn whose pattern letters are `letters`.
std::unique_ptr<COracion> Lettered(const std::string& letters) {
  std::string tokens;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i) tokens += ' ';
    tokens += "w" + std::to_string(i + 1);
  }
  auto s = SentenceOf(tokens);
  for (size_t i = 0; i < letters.size(); ++i) WordAt(*s, i)->Pattern = letters[i];
  return s;
}

InterchangeLookup LookupIn(const Entries& entries, std::vector<std::string>* tried = nullptr) {
  return [&entries, tried](const std::string& key, std::string& data) {
    if (tried) tried->push_back(key);
    auto it = entries.find(key);
    if (it == entries.end()) return false;
    data = it->second;
    return true;
  };
}

TEST(InterchangeData, IsAPermutationOfTheKeysPositions) {
  struct Case {
    const char* data;
    size_t n;
    bool ok;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      {"21", 2, true, {1, 0}},
      {"312", 3, true, {2, 0, 1}},
      {"21x", 2, true, {1, 0}},  // characters after the key's length are not read
      {"123456789:", 10, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"2", 2, false, {}},    // shorter than the key
      {"31", 2, false, {}},   // a position outside the run
      {"01", 2, false, {}},
      {"11", 2, false, {}},   // one position twice
      {"", 2, false, {}},
      {"\xB1\x31", 2, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> order;
    EXPECT_EQ(ParseInterchangeData(c.data, c.n, order), c.ok) << c.data;
    if (c.ok) {
      EXPECT_EQ(order, c.order) << c.data;
    }
  }
}

TEST(Interchange, RunsAreLookedUpLongestFirstAndPermuted) {
  struct Case {
    const char* letters;
    Entries entries;
    const char* after;
  };
  const Case cases[] = {
      {"ABC", {{"AB", "21"}}, "w2 w1 w3"},
      {"ABC", {{"BC", "21"}}, "w1 w3 w2"},
      {"ABC", {{"ABC", "312"}, {"AB", "21"}}, "w3 w1 w2"},
      // The rest of a run after a permutation starts a run of its own.
      {"ABAB", {{"AB", "21"}}, "w2 w1 w4 w3"},
      // A blank letter ends a run.
      {"A B", {{"AB", "21"}}, "w1 w2 w3"},
      {"AB C", {{"AB", "21"}, {"BC", "21"}}, "w2 w1 w3 w4"},
      // A run of one letter is never looked up.
      {"A", {{"A", "1"}}, "w1"},
      // Bad data counts as not found: nothing of it is applied.
      {"AB", {{"AB", "2"}}, "w1 w2"},
      {"AB", {{"AB", "31"}}, "w1 w2"},
      {"AB", {{"AB", "11"}}, "w1 w2"},
      // ... and the shorter keys are tried next.
      {"ABC", {{"ABC", "113"}, {"AB", "21"}}, "w2 w1 w3"},
      {"ABC", {{"ABC", "41"}, {"BC", "21"}}, "w1 w3 w2"},
  };
  for (const Case& c : cases) {
    auto s = Lettered(c.letters);
    ApplyInterChangePatterns(*s, LookupIn(c.entries));
    EXPECT_EQ(TextsOf(*s), c.after) << c.letters;
  }
}

TEST(Interchange, TriesEveryShorterKeyThenTheNextStart) {
  auto s = Lettered("ABC");
  std::vector<std::string> tried;
  const Entries none;
  ApplyInterChangePatterns(*s, LookupIn(none, &tried));
  EXPECT_EQ(tried, (std::vector<std::string>{"ABC", "AB", "BC"}));
  EXPECT_EQ(TextsOf(*s), "w1 w2 w3");
}

TEST(Interchange, WordsKeepTheirFieldsAndTheBoundaryWordsGo) {
  auto s = Lettered("AB");
  WordAt(*s, 0)->Type = "SS";
  WordAt(*s, 1)->Type = "AA";
  WordAt(*s, 1)->Translation = "red";
  const Entries entries{{"AB", "21"}};
  ApplyInterChangePatterns(*s, LookupIn(entries));
  ASSERT_EQ(s->Words.Count(), 2u);
  EXPECT_EQ(WordAt(*s, 0)->Type, "AA");
  EXPECT_EQ(WordAt(*s, 0)->Translation, "red");
  EXPECT_EQ(WordAt(*s, 1)->Type, "SS");
}

TEST(Interchange, EmptyNodesEndARun) {
  auto s = Lettered("ABC");
  s->Words.InsertAfter(s->Words.Head(), nullptr);  // w1 - w2 w3
  const Entries entries{{"AB", "21"}, {"BC", "21"}};
  ApplyInterChangePatterns(*s, LookupIn(entries));
  EXPECT_EQ(TextsOf(*s), "w1 - w3 w2");
}

// Entries of a reversing permutation for keys of `n` letters "A".
std::pair<std::string, std::string> Reversal(size_t n) {
  std::string data;
  for (size_t i = n; i > 0; --i) data += static_cast<char>('0' + i);
  return {std::string(n, 'A'), data};
}

TEST(Interchange, AtMostFiftyWordsArePermutedAtOnce) {
  auto s = Lettered(std::string(51, 'A'));
  Entries only_long{Reversal(51)};
  ApplyInterChangePatterns(*s, LookupIn(only_long));
  EXPECT_EQ(WordAt(*s, 0)->Text, "w1");
  EXPECT_EQ(WordAt(*s, 50)->Text, "w51");

  Entries both{Reversal(51), Reversal(50)};
  ApplyInterChangePatterns(*s, LookupIn(both));
  EXPECT_EQ(WordAt(*s, 0)->Text, "w50");
  EXPECT_EQ(WordAt(*s, 49)->Text, "w1");
  EXPECT_EQ(WordAt(*s, 50)->Text, "w51");
}

TEST(Interchange, RunsLongerThanAnyKeyAreScannedToTheirEnd) {
  // 300 lettered words in one run: every pair is swapped.
  auto s = Lettered(std::string(300, 'A'));
  const Entries entries{{"AA", "21"}};
  ApplyInterChangePatterns(*s, LookupIn(entries));
  ASSERT_EQ(s->Words.Count(), 300u);
  for (size_t i = 0; i < 300; i += 2) {
    ASSERT_EQ(WordAt(*s, i)->Text, "w" + std::to_string(i + 2)) << i;
    ASSERT_EQ(WordAt(*s, i + 1)->Text, "w" + std::to_string(i + 1)) << i;
  }
}

TEST(Interchange, MessagesArePumpedBeforeEachTryAndAfterEachWord) {
  std::vector<std::string> events;
  const auto previous =
      platform::system::SetPumpHook([&events] { events.push_back("P"); });
  auto s = Lettered("ABC");
  const Entries none;
  ApplyInterChangePatterns(*s, [&events](const std::string& key, std::string&) {
    events.push_back(key);
    return false;
  });
  platform::system::SetPumpHook(previous);
  // Every try right after a pump; one pump more for each of the five words
  // scanned (the boundary words included).
  size_t pumps = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i] == "P") {
      ++pumps;
    } else {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(events[i - 1], "P") << events[i];
    }
  }
  EXPECT_EQ(pumps, 3u + 5u);
}

TEST(Interchange, PatternLettersComeFromTheSourceLanguage) {
  TestPair pair;
  pair.SetSourceDictionary(1, "SS\nA noun\nAA\nB\nVV\n\n");
  pair.SetPairDictionary(1, "AB\n21\n");
  auto s = SentenceOf("casa/SS roja/AA come/VV bien/DD");
  WordAt(*s, 3)->Pattern = 'Z';  // not in the dictionary: keeps its letter
  CFillInterChangePattern fill(pair.user.get(), s.get());
  fill.Run();
  EXPECT_EQ(WordAt(*s, 0)->Pattern, 'A');
  EXPECT_EQ(WordAt(*s, 1)->Pattern, 'B');
  EXPECT_EQ(WordAt(*s, 2)->Pattern, ' ');  // empty data
  EXPECT_EQ(WordAt(*s, 3)->Pattern, 'Z');

  ApplyInterChangePatterns(*s, pair.data->PairDictionary(1));
  EXPECT_EQ(TextsOf(*s), "roja casa come bien");

  // Without a dictionary only the boundary words come and go.
  ApplyInterChangePatterns(*s, static_cast<CHugeDic*>(nullptr));
  EXPECT_EQ(TextsOf(*s), "roja casa come bien");
}

}  // namespace
}  // namespace qob
