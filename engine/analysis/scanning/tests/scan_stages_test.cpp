// The scan stages one by one, on sentences the tests build: names in noun
// phrases (39), runs of capitalised words and the names recorded (36), the
// content words (37), the type sequence (38) and the compound type (48).
#include <gtest/gtest.h>

#include <string>

#include "phrase_fixture.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/scanning/scan_stages.h"
#include "scan_fixture.h"

namespace qob::testing {
namespace {

class ScanStagesTest : public ::testing::Test {
 protected:
  ScanStagesTest() : pair_("En", "Es") {}

  // The count (field F) `dictionary` holds for `key`; 0 when absent.
  static int Count(CHugeDic* dictionary, const std::string& key) {
    std::string data, field;
    if (!dictionary->Lookup(key, data) || !GetEntryField(field, data, 'F')) return 0;
    return std::stoi(field);
  }

  CTranslationUser* user() { return pair_.user.get(); }
  SmallPair pair_;
};

// ---- stage 39 ----

TEST_F(ScanStagesTest, NounPhraseNamesAreMergedInsideTheirPhrase) {
  struct Case {
    const char* sentence;
    const char* layout;  // texts, the phrase words with their components
    const char* name;    // the text recorded ("" when none)
    const char* type;    // the name's type
  };
  const Case cases[] = {
      {"the/RD John/NP Smith/NP sleeps/VV", "FS(the John Smith) FV(sleeps)", "John Smith", "NP"},
      // A possessive component is followed by "'s "; the name keeps "GW".
      {"the/RD Peter/GW dog/SS sleeps/VV", "FS(the Peter's dog) FV(sleeps)", "Peter's dog", "GW"},
      {"a/RI Anna/NP Marie/GV dog/SS sleeps/VV", "FS(a Anna Marie's dog) FV(sleeps)",
       "Anna Marie's dog", "NP"},
      // A name that ends in a possessive is itself one.
      {"a/RI Anna/NP Marie/GV sleeps/VV", "FS(a Anna Marie) FV(sleeps)", "Anna Marie", "GW"},
      // A run of one component is never used.
      {"the/RD Paris/NP sleeps/VV", "FS(the Paris) FV(sleeps)", "", ""},
      // Weak words alone make no name; trailing ones are left out.
      {"the/RD Rome/NP of/OF sleeps/VV", "FS(the Rome of) FV(sleeps)", "", ""},
      {"the/RD Big/AA Apple/NP of/OF sleeps/VV", "FS(the Big Apple of) FV(sleeps)",
       "Big Apple", "NP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    CHugeDic* work = user()->ProperNounScanList();
    const int before = work->GetCount();
    auto s = TypedSentence(c.sentence);
    {
      CFindProperNounInNounPhrase stage(user(), s.get(), work);
      stage.Run();
    }
    EXPECT_EQ(Layout(*s, true), c.layout);
    EXPECT_EQ(work->GetCount(), before + (*c.name ? 1 : 0));
    if (*c.name) {
      EXPECT_EQ(Count(work, c.name), 1);
      const CWord& phrase = *s->Words.Head()->Word();
      const CWord& name = *phrase.Components[1];
      EXPECT_EQ(name.Type, c.type);
      EXPECT_EQ(name.Root, c.name);
      EXPECT_EQ(name.Translation, c.name);
      EXPECT_TRUE(name.Resolved);
      EXPECT_FALSE(name.LookedUp);
    }
  }
}

TEST_F(ScanStagesTest, NounPhraseNamesCountAcrossSentencesAndNeedNoDictionary) {
  CHugeDic* work = user()->ProperNounScanList();
  for (int i = 0; i < 2; ++i) {
    auto s = TypedSentence("the/RD John/NP Smith/NP sleeps/VV");
    CFindProperNounInNounPhrase stage(user(), s.get(), work);
    stage.Run();
  }
  EXPECT_EQ(Count(work, "John Smith"), 2);

  // Without a dictionary the name is still merged, and nothing is counted.
  auto s = TypedSentence("the/RD Mary/NP Jones/NP sleeps/VV");
  {
    CFindProperNounInNounPhrase stage(user(), s.get(), nullptr);
    stage.Run();
  }
  EXPECT_EQ(Layout(*s, true), "FS(the Mary Jones) FV(sleeps)");
  EXPECT_EQ(Count(work, "Mary Jones"), 0);
  EXPECT_EQ(Count(&user()->UserDictionary(), "Mary Jones"), 0);

  // A sentence in capitals is split but keeps its words.
  auto upper = TypedSentence("THE/RD MARY/NP JONES/NP");
  upper->AllUpperCase = true;
  {
    CFindProperNounInNounPhrase stage(user(), upper.get(), work);
    stage.Run();
  }
  EXPECT_EQ(Layout(*upper, true), "THE MARY JONES");  // the group reached the boundary
}

// ---- stage 36 ----

TEST_F(ScanStagesTest, CapitalisedRunsBecomeOneName) {
  struct Case {
    const char* sentence;
    bool title_case;
    bool all_upper;
    const char* words;
  };
  const Case cases[] = {
      {"we/OP met/VV John/NP Smith/NP today/DD", false, false, "we|met|John Smith|today"},
      // A closing word at the end of the run leaves it.
      {"we/OP met/VV John/NP Smith/NP And/CC Mary/NP", false, false,
       "we|met|John Smith And Mary"},
      {"we/OP met/VV John/NP Smith/NP And/CC", false, false, "we|met|John Smith|And"},
      // One capitalised word alone is no run; an excluded type starts none.
      {"we/OP met/VV John/NP today/DD", false, false, "we|met|John|today"},
      {"we/OP met/VV The/RD Smiths/NP today/DD", false, false, "we|met|The|Smiths|today"},
      // A sentence in title case or in capitals is left alone.
      {"We/OP Met/VV John/NP Smith/NP", true, false, "We|Met|John|Smith"},
      {"WE/OP MET/VV JOHN/NP SMITH/NP", false, true, "WE|MET|JOHN|SMITH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    auto s = TypedSentence(c.sentence);
    s->TitleCase = c.title_case;
    s->AllUpperCase = c.all_upper;
    {
      CFindWordInFirstUpperTogether stage(user(), s.get(), nullptr, false, false);
      stage.Run();
    }
    EXPECT_EQ(Words(*s), c.words);
  }
  auto s = TypedSentence("we/OP met/VV John/NP Smith/NP");
  {
    CFindWordInFirstUpperTogether stage(user(), s.get(), nullptr, false, false);
    stage.Run();
  }
  const CWord& name = At(*s, 2);
  EXPECT_EQ(name.Type, "NP");
  EXPECT_EQ(name.Key, "John Smith");
  EXPECT_EQ(name.Root, "John Smith");
  EXPECT_EQ(name.Translation, "John Smith");
  EXPECT_EQ(name.TokenClass, 39);
  EXPECT_EQ(name.CaseClass, 0);
}

TEST_F(ScanStagesTest, CapitalisedNamesAreRecordedWithTheirCounts) {
  CHugeDic* work = user()->ProperNounScanList();
  for (int i = 0; i < 2; ++i) {
    auto s = TypedSentence("we/OP met/VV John/NP Smith/NP in/PP paris/NP and/CC Rome/NP");
    s->Words.Head()->Word()->CaseClass = 0;
    {
      CFindWordInFirstUpperTogether stage(user(), s.get(), nullptr, false, false);
      stage.Run();
    }
    CFillProperNounDicWithWordInSentence fill(user(), s.get(), work);
    fill.Run();
    EXPECT_EQ(s->TranslatedText, "John Smith;Rome");
  }
  EXPECT_EQ(Count(work, "John Smith"), 2);
  EXPECT_EQ(Count(work, "Rome"), 2);
  EXPECT_EQ(Count(work, "paris"), 0);  // no capital
  EXPECT_EQ(work->GetCount(), 2);
}

// ---- stages 37, 38 and 48 ----

TEST_F(ScanStagesTest, SemanticScanRecordsTheRootsOfContentWordsOnly) {
  CHugeDic* work = user()->SemanticScanList();
  auto s = TypedSentence("the/RD dogs/SS eat/VV old/AA bones/SS in/PP Paris/NP quickly/DD");
  At(*s, 1).Root = "dog";
  At(*s, 4).Root = "bone";
  At(*s, 6).Root = "Paris";
  At(*s, 7).Type = "DDX";  // not two letters: never recorded
  At(*s, 7).Root = "quick";
  {
    CFindSemanticValueWord stage(user(), s.get(), work, false, false);
    stage.Run();
  }
  EXPECT_EQ(s->TranslatedText, "dog;bone;Paris");
  EXPECT_EQ(Count(work, "dog"), 1);
  EXPECT_EQ(Count(work, "bone"), 1);
  EXPECT_EQ(work->GetCount(), 3);
}

TEST_F(ScanStagesTest, TypeSequenceIsTheTranslatedTextAndIsCounted) {
  CHugeDic* work = user()->TypeScanList();
  for (int i = 0; i < 2; ++i) {
    auto s = TypedSentence("the/RD dog/SS runs/VV");
    s->TranslatedText = "old";
    {
      CMakeGramaticalTypeSentence stage(user(), s.get(), work);
      stage.RunAndRecord();
    }
    EXPECT_EQ(s->TranslatedText, "XX RD SS VV XX");
    EXPECT_EQ(Words(*s), "the|dog|runs");
  }
  EXPECT_EQ(Count(work, "XX RD SS VV XX"), 2);
  EXPECT_EQ(work->GetCount(), 1);
}

TEST_F(ScanStagesTest, CompoundTypeWritesListedTypesAndOtherWordsText) {
  struct Case {
    const char* sentence;
    const char* pattern;
  };
  const Case cases[] = {
      // The boundary words of the stage frame the pattern.
      {"casa/SS de/PP campo/SS", "[XX] [SS] de [SS] [XX]"},
      {"muy/DD grande/AA y/CC rojo/AAX", "[XX] [DD] [AA] y rojo [XX]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    auto s = TypedSentence(c.sentence);
    CFillCompountType stage(user(), s.get(), nullptr);
    EXPECT_EQ(stage.Dictionary, &user()->UserDictionary());
    stage.Run();
    EXPECT_EQ(stage.ResultText(), c.pattern);
  }
  // A word without text gives its root.
  auto s = TypedSentence("x/PP");
  At(*s, 0).Text.clear();
  At(*s, 0).Root = "root";
  CFillCompountType stage(user(), s.get(), nullptr);
  stage.Run();
  EXPECT_EQ(stage.ResultText(), "[XX] root [XX]");
}

}  // namespace
}  // namespace qob::testing
