// The look-up strategies against small dictionaries: the pair dictionary,
// aliases, suffix rules (one key, or a stem with several endings) and
// prefix rules.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "qob/lookup/root_search.h"

namespace qob {
namespace {

using testing::FakeRootScope;
using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

class StrategiesTest : public ::testing::Test {
 protected:
  StrategiesTest() : pair_("En", "Es") {
    pair_.SetPairDictionary(
        "house\n#TSS#E\"casa\"#CC1#II1#MHOUSING\n"
        "color\n#TSS#E\"color\"\n"
        "happy\n#TAA#E\"feliz\"\n"
        "city\n#TSS#E\"ciudad\"\n"
        "serie\n#TSS#E\"serie\"\n"
        "do\n#TVT#E\"hacer\"\n");
    // Aliases: the other key between two delimiters.
    pair_.SetSourceDictionary(4,
                              "colour\n#TSX#E\"color\"\n"
                              "flavour\n#E\"flavor\"\n"
                              "x\n#E\"\n");
    // Suffix rules: expressions that rebuild a key from the word's root.
    pair_.SetSourceDictionary(3,
                              "ies\n#TSP#ESETKEYSUF(\"ies\",\"y\")\n"
                              "iness\n#ESETKEYSUF(\"iness\",\"i,y\")\n"
                              "s\n#ESETKEYSUF(\"s\",\"\")\n");
    // Prefix rules: expressions that strip the prefix.
    pair_.SetSourceDictionary(2,
                              "un\n#TAN#ESETKEYPREF(\"un\",\"\")\n"
                              "re\n#ESETKEYPREF(\"re\",\"\")\n");
    // The pair's templates for them (a prefix without one is not
    // stripped: see PrefixWithoutTemplateIsNoFind).
    pair_.SetPairDictionary(3,
                            "$un$\n#E\"x\", SETPREFIJO('\"in@@\"')\n"
                            "$re$\n#E\"x\", SETPREFIJO('\"re@@\"')\n");
    sentence_ = SentenceOf("w");
  }

  // A stage over the one-word sentence, whose word is given `root`.
  CWord& Word(const std::string& text) {
    CWord& w = *WordAt(*sentence_, 0);
    w.Text = text;
    w.Key = text;
    w.Root = text;
    return w;
  }

  FakeRootScope roots_;
  SmallPair pair_;
  std::unique_ptr<COracion> sentence_;
};

TEST_F(StrategiesTest, LookupWordParsesTheEntryFields) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  CWord& w = Word("house");
  w.EntryState = 5;
  ASSERT_EQ(scan.LookupWord(w), 1);
  EXPECT_EQ(w.Type, "SS");
  EXPECT_EQ(w.EntryData, "\"casa\"");
  EXPECT_EQ(w.EntryC, "C1");
  EXPECT_EQ(w.EntryI, "I1");
  EXPECT_EQ(w.Category, "HOUSING");
  EXPECT_EQ(w.EntryState, 0);

  CWord& miss = Word("houses");
  miss.EntryData = "kept";
  EXPECT_EQ(scan.LookupWord(miss), 0);
  EXPECT_EQ(miss.EntryData, "kept");
}

TEST_F(StrategiesTest, AliasLeadsToTheOtherKeyAndKeepsItsType) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();
  struct Case {
    const char* word;
    int found;
    const char* root;
    const char* type;
  };
  const Case cases[] = {
      {"colour", 1, "color", "SX"},  // the alias entry's type wins
      {"flavour", 0, "flavor", ""},  // the other key is not in the pair dictionary
      {"x", 0, "", ""},              // a one-character E value leaves no key
      {"house", 0, "house", ""},     // not an alias: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CWord& w = Word(c.word);
    w.Type.clear();
    EXPECT_EQ(scan.LookupByAlias(w), c.found);
    EXPECT_EQ(w.Root, c.root);
    EXPECT_EQ(w.Type, c.type);
  }
  (void)node;
}

TEST_F(StrategiesTest, SuffixRulesRebuildTheKey) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();

  // One candidate key; the rule's type replaces the entry's.
  CWord& cities = Word("cities");
  ASSERT_EQ(scan.LookupByLanguageSuffix(cities, node), 1);
  EXPECT_EQ(cities.Root, "city");
  EXPECT_EQ(cities.Type, "SP");
  EXPECT_EQ(cities.EntryData, "\"ciudad\"");

  // stem,ending,ending ("happ,i,y"): happi misses, happy is found; the
  // suffix is what follows the stem in the word.
  CWord& happiness = Word("happiness");
  ASSERT_EQ(scan.LookupByLanguageSuffix(happiness, node), 1);
  EXPECT_EQ(happiness.Root, "happy");
  EXPECT_EQ(happiness.Type, "AA");
  EXPECT_EQ(happiness.Suffix, "iness");

  // The longest rule ("ies": sery) misses; shorter endings are tried in
  // turn ("s": serie).
  CWord& series = Word("series");
  ASSERT_EQ(scan.LookupByLanguageSuffix(series, node), 1);
  EXPECT_EQ(series.Root, "serie");
}

TEST_F(StrategiesTest, SuffixMissRestoresTheWord) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();
  for (const char* text : {"berries", "zzz", "", "q"}) {
    SCOPED_TRACE(text);
    CWord& w = Word(text);
    w.Text = std::string(text) + "!";
    w.Type = "VT";
    w.Suffix = "old";
    w.SuffixTranslation = "old";
    w.EntryData = "old";
    EXPECT_EQ(scan.LookupByLanguageSuffix(w, node), 0);
    EXPECT_EQ(w.Root, text);
    EXPECT_EQ(w.Translation, "");  // left to a later strategy or the last resort
    EXPECT_TRUE(w.Type.empty());
    EXPECT_TRUE(w.Suffix.empty());
    EXPECT_TRUE(w.SuffixTranslation.empty());
    EXPECT_TRUE(w.EntryData.empty());
  }
}

TEST_F(StrategiesTest, PrefixWithoutTemplateIsNoFind) {
  // A pair that cannot translate the prefix: "unhappy" as "happy" alone
  // would turn its meaning round, so the word stays unfound.
  pair_.SetPairDictionary(3, "$re$\n#E\"x\", SETPREFIJO('\"re@@\"')\n$un$\n#E\"x\"\n");
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();
  CWord& unhappy = Word("unhappy");
  EXPECT_EQ(scan.LookupByLanguagePrefix(unhappy, node), 0);
  EXPECT_EQ(unhappy.Root, "unhappy");
  EXPECT_TRUE(unhappy.Prefix.empty());
  CWord& recities = Word("recities");
  EXPECT_EQ(scan.LookupByLanguagePrefix(recities, node), 1);
  EXPECT_FALSE(PairTranslatesPrefix(pair_.user.get(), "un"));
  EXPECT_TRUE(PairTranslatesPrefix(pair_.user.get(), "re"));
  EXPECT_FALSE(PairTranslatesPrefix(nullptr, "re"));
}

TEST_F(StrategiesTest, PrefixRulesStripThePrefix) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();

  CWord& unhappy = Word("unhappy");
  ASSERT_EQ(scan.LookupByLanguagePrefix(unhappy, node), 1);
  EXPECT_EQ(unhappy.Root, "happy");
  EXPECT_EQ(unhappy.Prefix, "un");
  EXPECT_EQ(unhappy.Type, "AN");  // the prefix rule's type

  // The rest found through the suffix rules: the prefix is what the prefix
  // rule took off, not what the length of the rebuilt key suggests.
  CWord& recities = Word("recities");
  ASSERT_EQ(scan.LookupByLanguagePrefix(recities, node), 1);
  EXPECT_EQ(recities.Root, "city");
  EXPECT_EQ(recities.Prefix, "re");

  // The rest found through an alias.
  CWord& recolour = Word("recolour");
  ASSERT_EQ(scan.LookupByLanguagePrefix(recolour, node), 1);
  EXPECT_EQ(recolour.Root, "color");
  EXPECT_EQ(recolour.Prefix, "re");

  CWord& miss = Word("rezzz");
  miss.PrefixTranslation = "old";
  EXPECT_EQ(scan.LookupByLanguagePrefix(miss, node), 0);
  EXPECT_EQ(miss.Root, "rezzz");
  EXPECT_EQ(miss.Translation, "");
  EXPECT_TRUE(miss.Prefix.empty());
  EXPECT_TRUE(miss.PrefixTranslation.empty());
  EXPECT_TRUE(miss.Type.empty());
}

TEST_F(StrategiesTest, LookupAllTriesEveryStrategyInOrder) {
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();
  roots_.search.table["did"] = {true, "do", "\"hacer\"", "VT", 0, "", ""};

  CWord& direct = Word("house");
  EXPECT_EQ(scan.LookupAll(direct, node), 1);
  EXPECT_EQ(roots_.search.calls, 0);

  CWord& reduced = Word("did");
  EXPECT_EQ(scan.LookupAll(reduced, node), 1);
  EXPECT_EQ(reduced.Root, "do");
  EXPECT_EQ(roots_.search.calls, 1);

  // The text as written, when the root was another form.
  CWord& text = Word("house");
  text.Root = "housing";
  EXPECT_EQ(scan.LookupAll(text, node), 1);
  EXPECT_EQ(text.Root, "house");

  CWord& prefixed = Word("unhappy");
  EXPECT_EQ(scan.LookupAll(prefixed, node), 1);
  EXPECT_EQ(prefixed.Prefix, "un");

  CWord& none = Word("qqq");
  EXPECT_EQ(scan.LookupAll(none, node), 0);
}

// The pair's own affix dictionaries: the longest ending (#3) or beginning
// (#2) of the root that is a key; its entry is parsed and run for the word.
TEST_F(StrategiesTest, PairAffixLookups) {
  pair_.SetPairDictionary(3,
                          "ness\n#TSS#E\"dad\"\n"
                          "ly\n#TDD#E\"mente\",SETFEMENINO()\n");
  pair_.SetPairDictionary(2,
                          "anti\n#TAA#E\"anti\"\n"
                          "over\n#TVT#E(ISW(W,\"overdo\"))?{\"sobre\"}:{\"demasiado\"}\n");
  CScanWordsInDictionary scan(pair_.user.get(), sentence_.get());
  WordNode* node = sentence_->Words.Head();
  struct Case {
    const char* word;
    bool suffix;
    int found;
    const char* entry;  // EntryData afterwards
    const char* type;   // Type afterwards
  };
  const Case cases[] = {
      {"kindness", true, 1, "dad", "SS"},
      {"quickly", true, 1, "mente", "DD"},
      {"house", true, 0, "", ""},
      {"antiwar", false, 1, "anti", "AA"},
      {"overdo", false, 1, "sobre", "VT"},
      {"house", false, 0, "", ""},
  };
  for (const Case& c : cases) {
    CWord& w = Word(c.word);
    w.Type.clear();
    w.EntryData.clear();
    w.Resolved = false;
    const int found = c.suffix ? scan.LookupBySuffix(w, node) : scan.LookupByPrefix(w, node);
    EXPECT_EQ(found, c.found) << c.word;
    EXPECT_EQ(w.EntryData, c.entry) << c.word;
    EXPECT_EQ(w.Type, c.type) << c.word;
    EXPECT_EQ(w.Resolved, c.found == 1) << c.word;
    EXPECT_EQ(w.Root, c.word) << c.word;
  }
  // A root longer than any key is not searched piece by piece.
  CWord& longer = Word(std::string(CScanWordsInDictionary::kMaxSearchedKey + 1, 'x') + "ness");
  EXPECT_EQ(scan.LookupBySuffix(longer, node), 0);
  EXPECT_EQ(scan.LookupByLanguageSuffix(longer, node), 0);
}

}  // namespace
}  // namespace qob
