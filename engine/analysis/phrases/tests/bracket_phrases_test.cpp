// Stage 4: phrases of the user's dictionary with type and semantic
// wildcards, filled with the translations of the words they stand for.
#include <gtest/gtest.h>

#include <string>

#include "phrase_fixture.h"
#include "qob/langdata/language_data.h"
#include "qob/phrases/bracket_phrases.h"

namespace qob::testing {
namespace {

// Sets up a small En-Es pair. The target's settings dictionary gets a text whose listed codes Run
// checks as the type-wildcard list "SS,AA", and whose HU and LL codes are the ones the semantic
// test fills. The pair dictionary gets phrase keys with bracketed or angled wildcards.
class BracketPhraseTest : public ::testing::Test {
 protected:
  // The settings text is imported before ReadSettings runs, so the list the finder reads at
  // construction is the imported one.
  BracketPhraseTest() : pair_("En", "Es") {
    CLanguageData& target = pair_.data->Target();
    ImportDictionary(*pair_.user, *target.Dictionary(CLanguageData::kSettingsDictionary),
                     "SETTINGS", "TIPOSENCOMODIN\nSS,AA\nSEMANTICAENCOMODIN\nHU,LL\n");
    target.ReadSettings();
    // Each wildcard phrase is listed next to a plain entry for its first word. This lets a test
    // check that the start word alone is not taken for the phrase.
    pair_.SetPairDictionary(DictionaryText({
        {"take", "#TVV#E\"tomar\""},
        {"takes", "#TVV#E\"toma\""},
        {"take [SS1] into account", "#TVV#E\"tener en cuenta [SS1]\""},
        {"put [SS1] in [SS2]", "#TVV#E\"poner [SS1] en [SS2]\""},
        {"put", "#TVV#E\"poner\""},
        {"thank <HU1> for", "#TVV#E\"agradecer a <HU1> por\""},
        {"thank", "#TVV#E\"agradecer\""},
        {"spell <LL1> twice", "#TVV#E\"deletrear <LL1> dos veces\""},
        {"spell", "#TVV#E\"deletrear\""},
    }));
  }

  // A sentence whose words carry (type, entry) as the look-up leaves them.
  std::unique_ptr<COracion> Sentence(const std::string& text,
                                     const std::vector<std::pair<std::string, std::string>>& words) {
    // Entry i of `words` goes to the i-th word node, so `words` must not be longer than the
    // sentence; otherwise At throws out_of_range.
    auto sentence = SentenceOf(text);
    for (size_t i = 0; i < words.size(); ++i) {
      At(*sentence, i).Type = words[i].first;
      At(*sentence, i).EntryData = words[i].second;
    }
    return sentence;
  }

  void Run(COracion& sentence) {
    // The finder takes its wildcard list when it is constructed, so the check on the next line
    // proves the settings were read before the search runs.
    CFindBracketPhraseInSentence finder(pair_.user.get(), &sentence, nullptr);
    EXPECT_EQ(finder.TypeWildcardList, "SS,AA");
    finder.Run();
  }

  SmallPair pair_;
};

// Trace: "money" is SS with data "dinero", so it becomes [SS1]. Its data fills [SS1] in "tener en
// cuenta [SS1]". The four words merge into one whose text also shows "dinero", and the phrase's
// type VV comes from "#TVV".
TEST_F(BracketPhraseTest, TypeWildcardTakesTheEvaluatedTranslationOfItsWord) {
  auto s = Sentence("take money into account",
                    {{"VV", "\"tomar\""}, {"SS", "\"dinero\""}, {"PP", ""}, {"SS", "\"cuenta\""}});
  Run(*s);
  ASSERT_EQ(Words(*s), "take dinero into account");
  const CWord& phrase = At(*s, 0);
  EXPECT_EQ(phrase.Root, "take dinero into account");
  EXPECT_EQ(phrase.EntryData, "\"tener en cuenta dinero\"");
  EXPECT_EQ(phrase.Type, "VV");
  EXPECT_TRUE(phrase.LookedUp);
  EXPECT_EQ(pair_.user->TranslatedPhraseCount, 1);
}

// "the" is of type RD, which is not in "SS,AA". No key with a wildcard can match past it, so all
// five words stay apart and nothing is counted.
TEST_F(BracketPhraseTest, WordOfAnUnlistedTypeStopsThePhrase) {
  auto s = Sentence("take the money into account",
                    {{"VV", ""}, {"RD", "\"el\""}, {"SS", "\"dinero\""}, {"PP", ""}, {"SS", ""}});
  Run(*s);
  EXPECT_EQ(Words(*s), "take|the|money|into|account");
  EXPECT_EQ(pair_.user->TranslatedPhraseCount, 0);
}

// Numbering follows word order per code: money becomes [SS1] (dinero) and box becomes [SS2]
// (caja).
TEST_F(BracketPhraseTest, TwoWordsOfOneTypeAreNumberedInOrder) {
  auto s = Sentence("put money in box",
                    {{"VV", ""}, {"SS", "\"dinero\""}, {"PP", ""}, {"SS", "\"caja\""}});
  Run(*s);
  ASSERT_EQ(Words(*s), "put dinero in caja");
  EXPECT_EQ(At(*s, 0).EntryData, "\"poner dinero en caja\"");
}

TEST_F(BracketPhraseTest, EachStartVariantCountsFromTheStartWordAlone) {
  // "takes" is a key of its own, so its text is tried first and counts
  // money once; the root's attempt must still see money as the first SS.
  auto s = Sentence("takes money into account",
                    {{"VV", ""}, {"SS", "\"dinero\""}, {"PP", ""}, {"SS", ""}});
  // Root differs from Text, so both "takes" and "take" are tried as the start word. Only the
  // root's attempt matches a key.
  At(*s, 0).Root = "take";
  Run(*s);
  EXPECT_EQ(Words(*s), "take dinero into account");
}

TEST_F(BracketPhraseTest, SemanticWildcardsAreFilledThroughTheCategory) {
  auto s = Sentence("thank John for", {{"VV", ""}, {"NP", "\"Juan\""}, {"PP", ""}});
  At(*s, 1).Category = "XY;HU";
  Run(*s);
  ASSERT_EQ(Words(*s), "thank <HU1> for");  // marks are filled in the entry only
  EXPECT_EQ(At(*s, 0).EntryData, "\"agradecer a Juan por\"");

  // A letter stands for itself.
  auto letters = Sentence("spell a twice", {{"VV", ""}, {"SS", "\"un\""}, {"DD", ""}});
  // Here the filled value is the word's own text "a", not its entry data "un".
  At(*letters, 1).Category = "LL";
  Run(*letters);
  EXPECT_EQ(At(*letters, 0).EntryData, "\"deletrear a dos veces\"");
}

// The cases show that an unclosed bracket ("[SS1 b", "[SS") and a short one such as "[S]" end
// extraction. Only wildcards found before that point are kept, and wildcards with no blank between
// them are still found.
TEST(BracketWildcards, ExtractStopsAtTheFirstUnclosedWildcard) {
  struct Case {
    std::string text;
    std::string wildcards;
  };
  const Case cases[] = {
      {"put [SS1] in [SS2]", "[SS1] [SS2]"},
      {"[AA1][SS1]", "[AA1] [SS1]"},
      {"a [SS1 b [SS2]", ""},
      {"a [SS1] b [S] c [AA1]", "[SS1]"},
      {"end [SS", ""},
      {"none", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    CFindBracketPhraseInSentence::ExtractWildcards(c.text, found, '[', ']');
    std::string joined;
    // Found wildcards are joined by single blanks to compare them with the expected string.
    for (const std::string& w : found) joined += (joined.empty() ? "" : " ") + w;
    EXPECT_EQ(joined, c.wildcards) << c.text;
  }
}

// One `counts` object is shared by every call, so the second "SS" is numbered 2. "VV" (not in the
// list) and the empty code add no variant.
TEST(BracketWildcards, VariantsAreCountedPerCodeOnlyForListedCodes) {
  CFindBracketPhraseInSentence::WildcardCounts counts;
  std::vector<std::string> v;
  for (const char* code : {"SS", "AA", "SS", "VV", ""}) {
    CFindBracketPhraseInSentence::AddWildcardVariant(v, code, "SS,AA", counts, '[', ']');
  }
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], "[SS1]");
  EXPECT_EQ(v[1], "[AA1]");
  EXPECT_EQ(v[2], "[SS2]");
}

}  // namespace
}  // namespace qob::testing
