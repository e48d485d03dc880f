// N-gram scoring: the windows of a prepared text, the dictionaries each
// scorer reads, the counts it leaves in the sentence, and the recording of
// a sentence's n-grams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup_fixture.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/language_data.h"
#include "qob/statistics/ngram_scoring.h"

namespace qob::testing {
namespace {

class NgramScoringTest : public ::testing::Test {
 protected:
  NgramScoringTest() : pair_("En", "Es"), sentence_(SentenceOf("x")) {}

  // Target (or source) language dictionary #index := `text` (key and data
  // lines).
  void SetLanguageDictionary(bool target, int index, std::string_view text) {
    CHugeDic* dictionary =
        target ? pair_.data->TargetDictionary(index) : pair_.data->SourceDictionary(index);
    ImportDictionary(*pair_.user, *dictionary, (target ? "T" : "S") + std::to_string(index),
                     text);
  }
  // A scorer on the test's sentence.
  CEvalByNgram Eval() { return CEvalByNgram(pair_.user.get(), sentence_.get()); }

  SmallPair pair_;
  std::unique_ptr<COracion> sentence_;
};

TEST_F(NgramScoringTest, WindowsOfThePreparedText) {
  struct Case {
    const char* text;
    const char* dictionary;  // #9 of the target, key and data lines
    const char* logged;      // the hits logged into TranslatedText
    uint32_t tried;
  };
  const Case cases[] = {
      {"a b", "xxxx a b\n1\na b xxxx\n1\n", "|xxxx a b|a b xxxx", 2},
      {"word", "xxxx word xxxx\n1\n", "|xxxx word xxxx", 1},
      {"In 1999 The", "xxxx in NN\n1\nin NN the\n1\nNN the xxxx\n1\n",
       "|xxxx in NN|in NN the|NN the xxxx", 3},
      {"a well-known b",
       "xxxx a well\n1\na well -\n1\nwell - known\n1\n- known b\n1\nknown b xxxx\n1\n",
       "|xxxx a well|a well -|well - known|- known b|known b xxxx", 5},
      {"(a) b, c", "xxxx a b\n1\na b c\n1\nb c xxxx\n1\n", "|xxxx a b|a b c|b c xxxx", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetLanguageDictionary(true, 9, c.dictionary);
    sentence_->TranslatedText.clear();
    CEvalByNgram eval = Eval();
    const std::string text = c.text;
    eval.ScoreWords(&text, true);
    EXPECT_EQ(sentence_->TranslatedText, c.logged);
    EXPECT_EQ(eval.Tried, c.tried);
    EXPECT_EQ(eval.Hits, c.tried);
    EXPECT_EQ(sentence_->NgramTotal, static_cast<int32_t>(c.tried));
    EXPECT_EQ(sentence_->Score, 100);
  }
}

TEST_F(NgramScoringTest, EndingsOrderAndScores) {
  // "<suffix>" 5: "translation" takes part as "ation"; "<ngram>" 2.
  SetLanguageDictionary(true, 9, "<ngram>\n2\n<suffix>\n5\nxxxx ation\n7\nation good\n1\n");
  const std::string text = "translation good";
  CEvalByNgram eval = Eval();
  eval.EvaluateSentence(&text, true);
  EXPECT_EQ(eval.Order, 2);
  EXPECT_EQ(sentence_->TranslatedText, "|xxxx ation|ation good");
  EXPECT_EQ(eval.Tried, 3u);
  EXPECT_EQ(eval.Hits, 2u);
  EXPECT_EQ(sentence_->Score, 66);

  CEvalByNgram seven = Eval();
  seven.Tried = 9;
  seven.Hits = 7;
  EXPECT_EQ(seven.GetScore(), 77u);
  EXPECT_EQ(Eval().GetScore(), 0u);
}

TEST_F(NgramScoringTest, AnEmptyDictionaryTriesEveryWindowAndFindsNone) {
  sentence_->TranslatedText = "one two three four five six seven eight nine ten";
  CEvalByNgram eval = Eval();
  eval.EvaluateSentence(nullptr, true);  // no text: the translation, nothing logged
  EXPECT_EQ(sentence_->NgramTotal, 10);
  EXPECT_EQ(sentence_->NgramMatched, 0);
  EXPECT_EQ(sentence_->Score, 0);
  EXPECT_EQ(sentence_->TranslatedText, "one two three four five six seven eight nine ten");
}

TEST_F(NgramScoringTest, ConditionalFrequenciesAndTypeCodes) {
  // f1 from #8 (up to the first "," or ";"), f2 from #9; data without
  // either reads as 0.
  SetLanguageDictionary(true, 8, "xxxx\n50,x\nthe\n200;\ncat\n7\n");
  SetLanguageDictionary(true, 9, "xxxx the cat\n10;\nthe cat xxxx\n30,\n");
  const std::string text = "The cat";
  CEvalByNgram eval = Eval();
  eval.ScoreConditional(&text);
  EXPECT_EQ(eval.Tried, 2u);
  EXPECT_EQ(eval.Hits, 2u);
  EXPECT_EQ(eval.Total, 10u * 100 / 50 + 30u * 100 / 200);
  EXPECT_EQ(sentence_->NgramMatched, 2);

  // Type codes: framed by "XX", split at blanks, counted in the object.
  SetLanguageDictionary(false, 13, "<ngram>\n2\nXX RD\n1\nSS XX\n1\n");
  sentence_->Score = -1;
  CEvalByNgram types = Eval();
  types.ScoreText("RD SS");
  EXPECT_EQ(types.Tried, 3u);
  EXPECT_EQ(types.Hits, 2u);
  EXPECT_EQ(sentence_->Score, -1);  // the sentence is not written
}

TEST_F(NgramScoringTest, RecordingCountsEveryOrderInTheUsersDictionaries) {
  for (int i = 0; i < 2; ++i) {
    CNGramSentence ngrams(pair_.user.get(), sentence_.get());
    ngrams.RecordSentence("The well-known cat", false);
  }
  CNGramSentence ngrams(pair_.user.get(), sentence_.get());
  ngrams.RecordSentence("A dog, 12", false);
  struct Case {
    int order;
    const char* key;
    const char* data;
  };
  const Case cases[] = {
      {1, "xxxx", "0006"},
      {1, "well", "0002"},
      {1, "-", "0002"},
      {1, "12", "0001"},
      {2, "dog ,", "0001"},  // a comma after a word is a token of its own
      {3, "the well -", "0002"},
      {6, "xxxx the well - known cat", "0002"},
      {7, "xxxx the well - known cat xxxx", "0002"},
      {8, "xxxx the well - known cat xxxx", ""},  // only 7 tokens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::string data;
    pair_.user->NgramDictionary(c.order)->Lookup(c.key, data);
    EXPECT_EQ(data, c.data);
  }
}

}  // namespace
}  // namespace qob::testing
