// The longest-phrase search shared by every phrase finder, over fixture
// dictionaries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "phrase_fixture.h"
#include "qob/phrases/find_phrases.h"

namespace qob::testing {
namespace {

class PhraseSearchTest : public ::testing::Test {
 protected:
  PhraseSearchTest() : pair_("En", "Es") {}

  // Runs one search pass over `text` with a phrase dictionary of `keys`.
  std::unique_ptr<COracion> Run(const std::vector<std::string>& keys, const std::string& text) {
    Entries entries;
    for (const std::string& key : keys) entries.emplace_back(key, "#TSS");
    phrases_ = MakeDictionary(*pair_.user, "PHRASES", entries);
    auto sentence = SentenceOf(text);
    CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
    finder.Run();
    return sentence;
  }

  // Runs one search pass over `text`, which is itself the only (verb)
  // phrase key, after `prepare` has set the words' features.
  std::unique_ptr<COracion> RunVerbPhrase(const char* text,
                                          const std::function<void(COracion&)>& prepare) {
    phrases_ = MakeDictionary(*pair_.user, "PHRASES", {{text, "#TVV"}});
    auto sentence = SentenceOf(text);
    prepare(*sentence);
    CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
    finder.Run();
    return sentence;
  }

  SmallPair pair_;
  std::unique_ptr<CHugeDic> phrases_;
};

struct SearchCase {
  std::vector<std::string> keys;
  std::string sentence;
  std::string words;  // the words afterwards, "|"-separated
  int phrases;        // TranslatedPhraseCount afterwards
};

TEST_F(PhraseSearchTest, MergesTheLongestExactKeyOnly) {
  const SearchCase cases[] = {
      {{"hot dog"}, "a hot dog stand", "a|hot dog|stand", 1},
      {{"in spite", "in spite of"}, "in spite of it", "in spite of|it", 1},
      {{"in spite", "in spite of"}, "in spite it", "in spite|it", 1},
      // Only longer keys begin with the words: no phrase.
      {{"hot dog stand"}, "a hot dog", "a|hot|dog", 0},
      {{"hot dog stand"}, "a hot dog stall", "a|hot|dog|stall", 0},
      // The key is found after a partial candidate that no key completes.
      {{"in spite of", "in spite of all things"}, "in spite of all", "in spite of|all", 1},
      // The capitalised first word matches through its Key.
      {{"hot dog"}, "Hot dog", "hot dog", 1},
      // Two phrases in one sentence, the second starting right after the first.
      {{"hot dog", "in spite of"}, "in spite of hot dog", "in spite of|hot dog", 2},
      {{"hot dog"}, "hot", "hot", 0},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.sentence);
    pair_.user->ClearSentenceResults();
    auto sentence = Run(c.keys, c.sentence);
    EXPECT_EQ(Words(*sentence), c.words);
    EXPECT_EQ(pair_.user->TranslatedPhraseCount, c.phrases);
  }
}

TEST_F(PhraseSearchTest, PhraseWordTakesTheKeyAndTheUserDictionaryEntry) {
  pair_.SetPairDictionary("hot dog\n#TSS#E\"perrito caliente\"\n");
  auto sentence = Run({"hot dog", "in spite of"}, "a hot dog in spite of");
  ASSERT_EQ(Words(*sentence), "a|hot dog|in spite of");
  const CWord& dog = At(*sentence, 1);
  EXPECT_EQ(dog.Key, "hot dog");
  EXPECT_EQ(dog.Root, "hot dog");
  EXPECT_EQ(dog.Type, "SS");
  EXPECT_EQ(dog.EntryData, "\"perrito caliente\"");
  EXPECT_FALSE(dog.Resolved);
  // Not in the user's dictionary: the miss leaves the phrase's data empty.
  const CWord& spite = At(*sentence, 2);
  EXPECT_EQ(spite.EntryData, "");
  EXPECT_EQ(spite.Type, "");
  EXPECT_EQ(pair_.user->TranslatedPhrases, "hot dog;in spite of");
  EXPECT_EQ(pair_.user->TranslatedPhraseCount, 2);
}

TEST_F(PhraseSearchTest, PhraseNextToASignOfTypeGGIsNotMerged) {
  for (int gg : {0, 3}) {
    SCOPED_TRACE(gg);
    phrases_ = MakeDictionary(*pair_.user, "PHRASES", {{"hot dog", "#TSS"}});
    auto sentence = SentenceOf("x hot dog y");
    At(*sentence, gg).Type = "GG";
    {
      CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
      finder.Run();
    }
    EXPECT_EQ(Words(*sentence), "x|hot|dog|y");
  }
}

TEST_F(PhraseSearchTest, PhraseNextToAQuotationMarkIsMerged) {
  struct QuoteCase {
    const char* mark;
    int at;
  };
  const QuoteCase cases[] = {{"\"", 0},   {"\"", 3},   {"\xAB", 0}, {"\xBB", 3},
                             {"\x84", 0}, {"\x93", 0}, {"\x94", 3}, {"(", 0}};
  for (const QuoteCase& c : cases) {
    SCOPED_TRACE(c.mark);
    phrases_ = MakeDictionary(*pair_.user, "PHRASES", {{"hot dog", "#TSS"}});
    auto sentence = SentenceOf("x hot dog y");
    At(*sentence, c.at).Type = "GG";
    At(*sentence, c.at).Text = c.mark;
    {
      CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
      finder.Run();
    }
    // A bracket keeps the words apart.
    EXPECT_EQ(Words(*sentence).find("hot dog") != std::string::npos, c.mark[0] != '(');
  }
}

TEST_F(PhraseSearchTest, MergedWordKeepsTheTextsAroundItsWordsAndCollectsFeatures) {
  phrases_ = MakeDictionary(*pair_.user, "PHRASES", {{"give up", "#TVV"}, {"x", "#TSS"}});
  pair_.SetPairDictionary("give up\n#TVT#E\"renunciar\"\n");
  auto sentence = SentenceOf("to give up now");
  CWord& give = At(*sentence, 1);
  give.LeadingText = "{\\b ";
  give.TrailingText = "";
  give.Type = "VP";
  give.Mood = 4;
  give.Tense = 1;
  give.Person = 0;
  give.CaseClass = 0;
  CWord& up = At(*sentence, 2);
  up.TrailingText = "}";
  up.PendingText = "\\par ";
  up.PluralMark = true;
  up.AttachedText = "aside";
  up.AttachedKind = 1;
  {
    CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
    finder.Run();
  }
  ASSERT_EQ(Words(*sentence), "to|give up|now");
  const CWord& phrase = At(*sentence, 1);
  EXPECT_EQ(phrase.LeadingText, "{\\b ");
  EXPECT_EQ(phrase.TrailingText, "}");
  EXPECT_EQ(phrase.PendingText, "\\par ");
  EXPECT_EQ(phrase.AttachedText, "aside");
  EXPECT_EQ(phrase.AttachedKind, 1);
  // The entry's verb type gives way to the verb type of the words.
  EXPECT_EQ(phrase.Type, "VP");
  EXPECT_EQ(phrase.Mood, 4);
  EXPECT_EQ(phrase.Tense, 1);
  EXPECT_EQ(phrase.Person, 0);
  EXPECT_EQ(phrase.CaseClass, 0);
  EXPECT_TRUE(phrase.PluralMark);
  EXPECT_FALSE(phrase.NoLookup);
}

// A phrase of a pronoun and its verb ("se ferment") takes the verb's
// number; a phrase with no verb keeps the number of its first word.
TEST_F(PhraseSearchTest, MergedWordTakesTheNumberOfItsVerb) {
  struct Case {
    const char* text;
    const char* second_type;
    int32_t first_number, second_number, expected;
  };
  const Case cases[] = {
      {"se ferment", "VT", 0, 1, 1},
      {"se ferme", "VI", 1, 0, 0},
      {"se levaient", "HT", 0, 1, 1},
      {"pommes terre", "SS", 1, 0, 1},
  };
  for (const Case& c : cases) {
    auto sentence = RunVerbPhrase(c.text, [&](COracion& s) {
      At(s, 0).Number = c.first_number;
      At(s, 1).Type = c.second_type;
      At(s, 1).Number = c.second_number;
    });
    ASSERT_EQ(Words(*sentence), c.text);
    EXPECT_EQ(At(*sentence, 0).Number, c.expected) << c.text;
  }
}

// A phrase opened by the verb to be takes that verb's tense; the past of a
// later word counts only where no such verb opens it.
TEST_F(PhraseSearchTest, PhraseOpenedByTheVerbToBeTakesItsTense) {
  struct Case {
    const char* text;
    const char* first_type;
    int32_t first_tense, second_tense, expected;
  };
  const Case cases[] = {
      {"is called", "BE", 0, 1, 0},
      {"was called", "BE", 1, 1, 1},
      {"gave up", "VT", 1, 0, 1},
      {"give up", "VT", 0, 1, 1},
  };
  for (const Case& c : cases) {
    auto sentence = RunVerbPhrase(c.text, [&](COracion& s) {
      At(s, 0).Type = c.first_type;
      At(s, 0).Tense = c.first_tense;
      At(s, 1).Tense = c.second_tense;
    });
    ASSERT_EQ(Words(*sentence), c.text);
    EXPECT_EQ(At(*sentence, 0).Tense, c.expected) << c.text;
  }
}

TEST_F(PhraseSearchTest, AnotherFormOfAVerbOpensOnlyAVerbPhrase) {
  struct FormCase {
    const char* entry;  // the phrase's entry in the phrase dictionary
    const char* type;   // the type the look-up gave "came"
    const char* words;  // the words afterwards
  };
  const FormCase cases[] = {
      {"#TJJ", "VI", "he|came|on|foot"},
      {"#TVI", "VI", "he|come on|foot"},
      {"#TVV", "VI", "he|come on|foot"},
      // A reading that is no verb's takes part through its root.
      {"#TJJ", "SS", "he|come on|foot"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.type);
    phrases_ = MakeDictionary(*pair_.user, "PHRASES", {{"come on", c.entry}});
    auto sentence = SentenceOf("he came on foot");
    CWord& came = At(*sentence, 1);
    came.Root = "come";
    came.Type = c.type;
    {
      CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), phrases_.get());
      finder.Run();
    }
    EXPECT_EQ(Words(*sentence), c.words);
  }
}

TEST_F(PhraseSearchTest, EmptyOrMissingDictionaryChangesNothing) {
  auto sentence = SentenceOf("hot dog");
  CHugeDic empty;
  {
    CFindPhrasesInSentence finder(pair_.user.get(), sentence.get(), &empty);
    finder.Run();
  }
  EXPECT_EQ(Words(*sentence), "hot|dog");
  {
    CFindPhrasesInSentence finder(nullptr, sentence.get(), nullptr);
    finder.Run();
  }
  EXPECT_EQ(Words(*sentence), "hot|dog");
}

}  // namespace
}  // namespace qob::testing
