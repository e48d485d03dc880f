// The word translation pass (which words it translates, the ordinal types,
// spans, the type restore) and stage 17's "estar".
#include <gtest/gtest.h>

#include <string>

#include "lookup_fixture.h"
#include "qob/translation/translation_stages.h"

namespace qob {
namespace {

using testing::ImportDictionary;
using testing::SentenceOf;
using testing::SmallPair;
using testing::TextsOf;
using testing::WordAt;

// Words already settled are left exactly as they are.
TEST(WordTranslation, SettledWordsAreLeftAlone) {
  SmallPair pair("En", "Es");
  auto sentence = SentenceOf("a b c d e");
  const char* entry = "\"x\", @AR\"y\"";
  for (size_t i = 0; i < 5; ++i) WordAt(*sentence, i)->EntryData = entry;
  WordAt(*sentence, 0)->Resolved = true;
  WordAt(*sentence, 1)->Translation = "kept";
  WordAt(*sentence, 2)->NoLookup = true;
  WordAt(*sentence, 4)->EntryData.clear();  // a word without an entry
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
  }
  for (size_t i = 0; i < 3; ++i) {
    const CWord& w = *WordAt(*sentence, i);
    EXPECT_EQ(w.EntryData, entry) << i;
    EXPECT_TRUE(w.Readings.empty()) << i;
  }
  EXPECT_EQ(WordAt(*sentence, 1)->Translation, "kept");
  EXPECT_FALSE(WordAt(*sentence, 2)->Resolved);

  const CWord& translated = *WordAt(*sentence, 3);
  EXPECT_EQ(translated.Translation, "x");
  EXPECT_EQ(translated.Readings.size(), 2u);
  EXPECT_TRUE(translated.Resolved);

  // A word without an entry keeps its own text, listed as not found.
  const CWord& without_entry = *WordAt(*sentence, 4);
  EXPECT_EQ(without_entry.Translation, without_entry.Text);
  EXPECT_TRUE(without_entry.Resolved);
  EXPECT_EQ(pair.user->NotFoundWords, without_entry.Text);
}

// A malformed entry keeps the meaning it gave before its fault; one that
// gives nothing leaves the word as written, between the not-found marks,
// unless it deleted its word.
TEST(WordTranslation, MalformedEntryKeepsItsWordVisible) {
  SmallPair pair("En", "Es");
  pair.user->BeginNFMark = "<";
  pair.user->EndNFMark = ">";
  auto sentence = SentenceOf("w v d");
  CWord& w = *WordAt(*sentence, 0);
  w.EntryData = "\"x\" , , ?";
  CWord& v = *WordAt(*sentence, 1);
  v.EntryData = "(W=QQQ)?{\"y\"}:{\"z\"}";
  // A program that deletes its word gives no text either, by choice.
  CWord& d = *WordAt(*sentence, 2);
  d.EntryData = "{DEL()}";
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
  }
  EXPECT_EQ(w.Translation, "x");
  EXPECT_TRUE(w.Resolved);
  EXPECT_EQ(v.Translation, "<v>");
  EXPECT_TRUE(v.Resolved);
  EXPECT_TRUE(d.Deleted);
  EXPECT_TRUE(d.Translation.empty());
  EXPECT_EQ(pair.user->NotFoundWords, "v");
}

struct OrdinalCase {
  const char* type;
  const char* evaluated_as;  // TypeBeforeTranslation
  const char* after;         // Type once translated
};

// Ordinal types are translated as their ordinary types, then go back.
TEST(WordTranslation, OrdinalTypesTranslateAsOrdinaryOnes) {
  const OrdinalCase cases[] = {
      {"GV", "NP", "GV"}, {"GW", "SS", "GW"}, {"GB", "ST", "GB"},
      {"NP", "NP", "NP"}, {"SS", "SS", "SS"}, {"", "", ""},
  };
  for (const OrdinalCase& c : cases) {
    SmallPair pair("En", "Es");
    auto sentence = SentenceOf("w");
    CWord& w = *WordAt(*sentence, 0);
    w.Type = c.type;
    w.EntryData = "\"x\"";
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
    EXPECT_EQ(w.TypeBeforeTranslation, c.evaluated_as) << c.type;
    EXPECT_EQ(w.Type, c.after) << c.type;
    EXPECT_EQ(w.Translation, "x");
  }
}

// The program may change the type while the word is translated as its
// ordinary type: the ordinal type follows the type the word has now.
TEST(WordTranslation, OrdinalTypeFollowsTheEvaluatedType) {
  SmallPair pair("En", "Es");
  // The source language's type names (dictionary #1).
  pair.SetSourceDictionary(1, "NP\n#E\"x\"\nSS\n#E\"x\"\nAA\n#E\"x\"\n");
  struct Case {
    const char* entry;
    const char* after;
  };
  for (const Case& c : {Case{"\"x\", SETTIPO(NP)", "GV"}, Case{"\"x\", SETTIPO(AA)", "AA"},
                        Case{"\"x\"", "GW"}}) {
    auto sentence = SentenceOf("w");
    CWord& w = *WordAt(*sentence, 0);
    w.Type = "GW";
    w.EntryData = c.entry;
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
    EXPECT_EQ(w.TypeBeforeTranslation, "SS") << c.entry;
    EXPECT_EQ(w.Type, c.after) << c.entry;
    EXPECT_EQ(w.Translation, "x") << c.entry;
  }
}

// A pass over a span translates the span only, with the boundary words in
// place while it lives.
TEST(WordTranslation, SpanPass) {
  SmallPair pair("En", "Es");
  auto sentence = SentenceOf("a b c d");
  for (size_t i = 0; i < 4; ++i) {
    WordAt(*sentence, i)->EntryData = "\"t" + std::to_string(i) + "\"";
  }
  WordNode* first = sentence->Words.Head()->Next();          // b
  WordNode* end = first->Next()->Next();                      // d (not included)
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), first, end);
    EXPECT_EQ(TextsOf(*sentence), "XXXX a b c d XXXX");
    pass.Run();
  }
  EXPECT_EQ(TextsOf(*sentence), "a b c d");
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "");
  EXPECT_EQ(WordAt(*sentence, 1)->Translation, "t1");
  EXPECT_EQ(WordAt(*sentence, 2)->Translation, "t2");
  EXPECT_EQ(WordAt(*sentence, 3)->Translation, "");
}

// The "T" type changes hold while the pass lives, for the whole sentence;
// its end puts every type back, the span's or not.
TEST(WordTranslation, TypesChangedForTranslationAndRestored) {
  SmallPair pair("En", "Es");
  pair.SetSourceDictionary(0, "TSS\n{AA}\n");
  pair.SetSourceDictionary(1, "AA\n#E\"x\"\nSS\n#E\"x\"\n");
  auto sentence = SentenceOf("a b c");
  for (size_t i = 0; i < 3; ++i) {
    CWord& w = *WordAt(*sentence, i);
    w.Type = i == 2 ? "VT" : "SS";
    w.EntryData = "(W=AA)?{\"adjective\"}:{\"other\"}";
  }
  WordNode* first = sentence->Words.Head();
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), first, first->Next());
    // Behind the boundary word at the head: a, b, c.
    EXPECT_EQ(WordAt(*sentence, 1)->Type, "AA");
    EXPECT_EQ(WordAt(*sentence, 2)->Type, "AA");
    EXPECT_EQ(WordAt(*sentence, 3)->Type, "VT");
    pass.Run();
  }
  const CWord& a = *WordAt(*sentence, 0);
  EXPECT_EQ(a.Translation, "adjective");
  EXPECT_EQ(a.TypeBeforeTranslation, "AA");
  EXPECT_EQ(a.Type, "SS");
  EXPECT_EQ(WordAt(*sentence, 1)->Type, "SS");
  EXPECT_EQ(WordAt(*sentence, 1)->Translation, "");  // outside the span
  EXPECT_EQ(WordAt(*sentence, 2)->Type, "VT");
}

TEST(WordTranslation, RestorePutsSavedTypesBack) {
  auto sentence = SentenceOf("a b");
  WordAt(*sentence, 0)->Type = "VT";
  WordAt(*sentence, 0)->SavedType = "SS";
  WordAt(*sentence, 1)->Type = "AA";
  CRestoreWordType restore(sentence.get());
  restore.Run();
  EXPECT_EQ(WordAt(*sentence, 0)->Type, "SS");
  EXPECT_EQ(WordAt(*sentence, 1)->Type, "AA");
}

// ---- stage 17 ----

struct EstarCase {
  const char* name;
  const char* words;        // "type:translation" tokens ("_" a blank)
  const char* first_after;  // the first word's translation afterwards
};

const EstarCase kEstarCases[] = {
    {"BeWordBecomesEstar", "BE:ser AA:cansado", "estar"},
    {"MarksRemovedBeforeTheLookUp", "BE:ser AA:cansad*o*", "estar"},
    {"AdverbsWalkedOver", "BE:ser DD:muy DN:no AA:cansado", "estar"},
    {"EmptyTypeWalkedOver", "BE:ser :x AA:cansado", "estar"},
    {"FirstPartBeforeABlank", "BE:ser AA:cansado_de", "estar"},
    {"OtherWordInBetween", "BE:ser SS:casa AA:cansado", "ser"},
    {"NotInTheDictionary", "BE:ser AA:alto", "ser"},
    {"OnlyTheFirstPartCounts", "BE:ser AA:muy_cansado", "ser"},
    {"NotABeWord", "VT:tener AA:cansado", "tener"},
    // A run of adverbs that take "estar" after the verb: each finds the
    // same verb (remembered from the word before, not walked again).
    {"RunOfAdverbsAfterTheVerb", "BE:ser DD:muy DD:cansado DD:muy DD:cansado AA:cansado", "estar"},
    // The remembered verb is the nearest one: another word in between
    // stops it.
    {"RunBrokenByAnotherWord", "BE:ser DD:muy SS:casa DD:muy DD:cansado", "ser"},
};

class EstarTest : public ::testing::TestWithParam<EstarCase> {};

TEST_P(EstarTest, Stage17) {
  const EstarCase& c = GetParam();
  SmallPair pair("En", "Es");
  ImportDictionary(*pair.user, *pair.data->TargetDictionary(5), "TWOVERB",
                   "cansado\n#E\"estar\"\n");
  auto sentence = std::make_unique<COracion>(std::string(), 0);
  std::string layout = c.words;
  size_t start = 0;
  while (start < layout.size()) {
    size_t end = layout.find(' ', start);
    if (end == std::string::npos) end = layout.size();
    const std::string token = layout.substr(start, end - start);
    start = end + 1;
    const size_t colon = token.find(':');
    auto w = std::make_unique<CWord>("w");
    w->Type = token.substr(0, colon);
    w->Translation = token.substr(colon + 1);
    for (char& ch : w->Translation) {
      if (ch == '_') ch = ' ';
    }
    sentence->Words.AddTail(std::move(w));
  }
  CTranslateTwoTranslationVerb stage(pair.user.get(), sentence.get());
  stage.Run();
  const CWord& first = *WordAt(*sentence, 0);
  EXPECT_EQ(first.Translation, c.first_after);
  if (std::string(c.first_after) == "estar") {
    EXPECT_EQ(first.OriginalTranslation, "estar");
    EXPECT_TRUE(first.Resolved);
    EXPECT_EQ(first.Reference, 0);
  } else {
    EXPECT_FALSE(first.Resolved);
    EXPECT_EQ(first.Reference, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EstarTest, ::testing::ValuesIn(kEstarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The head of the list ends the walk; a pair without the dictionary changes
// nothing.
TEST(Estar, NothingBeforeTheWordOrNoDictionary) {
  SmallPair pair("En", "Es");
  ImportDictionary(*pair.user, *pair.data->TargetDictionary(5), "TWOVERB",
                   "cansado\n#E\"estar\"\n");
  auto sentence = SentenceOf("w");
  WordAt(*sentence, 0)->Translation = "cansado";
  CTranslateTwoTranslationVerb stage(pair.user.get(), sentence.get());
  stage.Run();
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "cansado");

  CTranslateTwoTranslationVerb without_user(nullptr, sentence.get());
  EXPECT_EQ(without_user.GetDictionary(), nullptr);
  without_user.Run();
}

}  // namespace
}  // namespace qob
