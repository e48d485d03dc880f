// Stages 9, 10 and 11: names from the user's dictionary as written, single
// names of the proper-noun dictionary, and runs of capitalised words.
#include <gtest/gtest.h>

#include <string>

#include "phrase_fixture.h"
#include "qob/phrases/proper_nouns.h"

namespace qob::testing {
namespace {

class ProperNounTest : public ::testing::Test {
 protected:
  ProperNounTest() : pair_("En", "Es") {}
  SmallPair pair_;
};

TEST_F(ProperNounTest, Stage9MergesAnEntryOnlyInItsExactLetterCase) {
  pair_.SetPairDictionary(DictionaryText({{"New York", "#TNP#E\"Nueva York\""},
                                          {"new", "#TAA#E\"nuevo\""}}));
  struct Case {
    const char* sentence;
    const char* words;
    const char* type;  // of the first word afterwards
  };
  const Case cases[] = {
      {"New York is big", "New York|is|big", "NP"},
      {"in New York 's streets", "in|New York|'s|streets", "GW"},
      {"new york is big", "new|york|is|big", ""},
      {"NEW YORK is big", "NEW|YORK|is|big", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    auto s = SentenceOf(c.sentence);
    if (std::string(c.sentence).find("'s") != std::string::npos) At(*s, 3).Type = "GW";
    {
      CFindPhraseInProperNounDictionary stage(pair_.user.get(), s.get(),
                                              &pair_.user->UserDictionary(), false, false);
      stage.Run();
    }
    EXPECT_EQ(Words(*s), c.words);
    const CWord& name = At(*s, std::string(c.words).starts_with("in|") ? 1 : 0);
    EXPECT_EQ(name.Type, c.type);
    if (std::string(c.type).empty()) continue;
    EXPECT_EQ(name.Translation, "New York");  // as written, not the entry's meaning
    EXPECT_EQ(name.Key, "New York");
    EXPECT_TRUE(name.LookedUp);
    EXPECT_TRUE(name.Resolved);
  }
  EXPECT_EQ(pair_.user->TranslatedPhraseCount, 0);  // names are not counted as phrases
}

TEST_F(ProperNounTest, Stage10MarksAListedNameThatHasNoEntryYet) {
  ImportDictionary(*pair_.user, *pair_.data->SourceDictionary(7), "PNOUN",
                   DictionaryText({{"Paris", "#TNP"}, {"Berlin", "#TNP#E\"Berl\xEDn\""}}));
  struct Case {
    const char* text;
    const char* root;
    const char* entry;
    bool no_lookup;
    bool marked;        // ProperNounText set and Resolved
    const char* after;  // EntryData afterwards
  };
  const Case cases[] = {
      {"Paris", "Paris", "", false, true, ""},
      {"Paris", "paris", "", false, false, ""},
      {"Paris", "Paris", "\"Par\xEDs\"", false, false, "\"Par\xEDs\""},
      {"Paris", "Paris", "", true, false, ""},
      {"Rome", "Rome", "", false, false, ""},
      // A listed name with data takes its entry instead.
      {"Berlin", "Berlin", "", false, false, "\"Berl\xEDn\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.root + " " + c.entry);
    auto s = SentenceOf(c.text);
    CWord& w = At(*s, 0);
    w.Root = c.root;
    w.EntryData = c.entry;
    w.NoLookup = c.no_lookup;
    {
      CFindProperNounWordInProperNounDic stage(pair_.user.get(), s.get(), nullptr, false, false);
      stage.Run();
    }
    EXPECT_EQ(w.ProperNounText, c.marked ? c.text : "");
    EXPECT_EQ(w.Resolved, c.marked);
    EXPECT_EQ(w.EntryData, c.after);
  }
}

// The sentence of `text` with each word's type from `types` (blank-separated,
// "-" for an empty type), as the look-up leaves them.
std::unique_ptr<COracion> Typed(const std::string& text, const std::string& types) {
  auto s = SentenceOf(text);
  auto t = SentenceOf(types);
  for (size_t i = 0; i < s->Words.Count(); ++i) {
    const std::string& type = At(*t, i).Text;
    At(*s, i).Type = type == "-" ? "" : type;
  }
  return s;
}

TEST_F(ProperNounTest, Stage11MergesRunsOfCapitalisedWords) {
  struct Case {
    const char* sentence;
    const char* types;
    const char* words;
  };
  const Case cases[] = {
      {"see John Smith now", "VV NP NP DD", "see|John Smith|now"},
      {"the Bank Of England rules", "RD SS OF NP VV", "the|Bank Of England|rules"},
      // A trailing capitalised function word leaves the run.
      {"ask John Smith And me", "VV NP NP CC OO", "ask|John Smith|And|me"},
      // Numbers and roman numerals stay inside.
      {"king Louis XIV died", "SS NP NN VV", "king|Louis XIV|died"},
      // A single capital word is not merged; the word that ended its run
      // is not a start either.
      {"see Paris The Hague Court", "VV NP RD NP SS", "see|Paris|The|Hague Court"},
      // An article (a stop type) ends a run.
      {"see Paris The", "VV NP RD", "see|Paris|The"},
      // Small words do not start or join runs.
      {"see john smith", "VV SS SS", "see|john|smith"},
      {"see John -", "VV NP -", "see|John|-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    auto s = Typed(c.sentence, c.types);
    {
      CFindProperNounPhraseInSentence stage(pair_.user.get(), s.get());
      stage.Run();
    }
    EXPECT_EQ(Words(*s), c.words);
  }
}

TEST_F(ProperNounTest, Stage11LeavesTitleCaseAndCapitalSentencesAlone) {
  for (int flag : {0, 1}) {
    auto s = Typed("see John Smith now", "VV NP NP DD");
    if (flag == 0) s->TitleCase = true;
    if (flag == 1) s->AllUpperCase = 1;
    {
      CFindProperNounPhraseInSentence stage(pair_.user.get(), s.get());
      stage.Run();
    }
    EXPECT_EQ(Words(*s), "see|John|Smith|now");
  }
}

TEST_F(ProperNounTest, Stage11NameWordAndItsCountAcrossSentences) {
  CHugeDic* counts = pair_.user->ProperNounScanList();
  ASSERT_NE(counts, nullptr);
  for (int sentence = 1; sentence <= 2; ++sentence) {
    auto s = Typed("see John Smith now", "VV NP NP DD");
    At(*s, 1).LeadingText = "{\\b ";
    At(*s, 2).TrailingText = "}";
    At(*s, 1).Translation = "Juan";
    {
      CFindProperNounPhraseInSentence stage(pair_.user.get(), s.get());
      stage.SetDictionary(counts);
      stage.Run();
    }
    const CWord& name = At(*s, 1);
    EXPECT_EQ(name.Text, "John Smith");
    EXPECT_EQ(name.Key, "john smith");
    EXPECT_EQ(name.Root, "john smith");
    EXPECT_EQ(name.OriginalTranslation, "John Smith");
    EXPECT_EQ(name.Type, "NP");
    EXPECT_EQ(name.TokenClass, 24);
    EXPECT_EQ(name.CaseClass, 0);
    EXPECT_FALSE(name.LookedUp);
    EXPECT_EQ(name.LeadingText, "{\\b ");
    EXPECT_EQ(name.TrailingText, "}");
    std::string data;
    ASSERT_TRUE(counts->Lookup("John Smith", data));
    EXPECT_EQ(data, std::to_string(sentence));
  }
}

TEST_F(ProperNounTest, RecordProperNounCountsLoweredOnRequest) {
  CHugeDic* counts = pair_.user->ProperNounScanList();
  ASSERT_NE(counts, nullptr);
  counts->AddEntry("acme", "41 times");
  auto s = SentenceOf("x");
  CFindProperNounPhraseInSentence stage(pair_.user.get(), s.get(), counts);
  stage.RecordProperNoun("ACME", true);
  std::string data;
  ASSERT_TRUE(counts->Lookup("acme", data));
  EXPECT_EQ(data, "42");
  EXPECT_EQ(counts->Find("ACME"), 0);
}

}  // namespace
}  // namespace qob::testing
