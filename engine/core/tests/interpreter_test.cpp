// The stage interpreter and the translation modes: each mode's list in
// order, the pump after every stage, the stop flag, the signature skip, the
// runners' own decisions, and the busy guard against calls from the pump.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/stages/stage_rules.h"
#include "qob/stages/translate_mode.h"
#include "pair_test_util.h"
#include "stage_runners.h"
#include "stage_test_util.h"

namespace qob {
namespace {

using testing::ListMode;
using testing::Recording;
using testing::TraceScope;
using testing::WordsOf;

using Codes = std::vector<uint16_t>;

// Code 13 notifies once after each of its four groups of passes, then the
// interpreter notifies once more.
Codes Expand(const Codes& list) {
  Codes out;
  for (uint16_t c : list) {
    const int times = c == 13 ? 5 : 1;
    for (int i = 0; i < times; ++i) out.push_back(c);
  }
  return out;
}

const Codes kTranslateSentence = {0, 5, 42, 41, 3, 2, 8, 5, 10, 4, 4, 7, 9, 5, 1, 2, 1, 3, 9, 1,
                                  13, 1, 13, 15, 13, 13, 16, 17, 18, 19, 20, 21, 22, 3, 16, 23,
                                  24, 25, 26, 27, 29, 30};
const Codes kUntilSimpleType = {0, 5, 42, 41, 3, 2, 8, 5, 10, 4, 4, 7, 9, 5, 1, 2, 1, 3, 9, 1,
                                13, 1, 13, 38};
const Codes kFillingCompound = {0, 3, 2, 48};

class InterpreterTest : public ::testing::Test {
 protected:
  InterpreterTest() : user_(testing::MakeTestPairData()) {}

  // Sets the sentence and runs `mode` with recording modes.
  Codes RunMode(uint16_t mode, const std::string& text = "el/RD perro/SS come/VT") {
    user_.SetUserSentence(text);
    TraceScope trace;
    RunTranslationMode<Recording>(user_, mode);
    return testing::CurrentTrace().codes;
  }

  CTranslationUser user_;
};

TEST_F(InterpreterTest, EachModeRunsItsListInOrder) {
  const std::map<uint16_t, Codes> lists = {
      {0, kTranslateSentence},
      {4, kTranslateSentence},  // no n-gram statistics: mode 0 runs instead
      {5, {0, 3, 2, 8, 10, 7, 36}},
      {6, {0, 3, 2, 10, 8, 4, 7, 9, 2, 1, 47, 29}},
      {7, {34}},
      {8, {0, 3, 2, 8, 10, 4, 7, 37}},
      {9, {0, 3, 2, 38}},
      {10, {0, 3, 2, 1, 40}},
      {11, {35}},
      {12, {44}},
      {13, {45}},
      {14, [] {
         Codes both = kUntilSimpleType;  // then mode 15 on the same user
         both.insert(both.end(), kFillingCompound.begin(), kFillingCompound.end());
         return both;
       }()},
      {15, kFillingCompound},
      {1, {}},
      {2, {}},
      {3, {}},
      {16, {}},
      {0xFFFF, {}},
  };
  for (const auto& [mode, list] : lists) {
    EXPECT_EQ(RunMode(mode), Expand(list)) << "mode " << mode;
  }
}

TEST_F(InterpreterTest, OtherModeClassesHaveTheirLists) {
  struct Row {
    const char* name;
    std::function<void(COracion*)> run;
    Codes list;
  };
  const std::vector<Row> rows = {
      {"eval", [&](COracion* s) { Recording<CTranslateEvalSentence>(&user_, s).Translate(); },
       {15, 13, 13, 16, 17, 18, 19, 20, 21, 22, 3, 16, 23, 24, 25, 26, 27, 29, 31}},
      {"root", [&](COracion* s) { Recording<CFindRootWordInGeneralDic>(&user_, s).Translate(); },
       {3}},
      {"primary",
       [&](COracion* s) {
         Recording<CTranslateToFindPrimaryGramaticalType>(&user_, s).Translate();
       },
       {0, 3, 4, 4, 2, 10, 9}},
      {"grammar",
       [&](COracion* s) { Recording<CScanGrammarTypeInSentence>(&user_, s).Translate(); },
       {0, 3, 2, 8, 10, 4, 7, 38}},
      {"comodin",
       [&](COracion* s) {
         Recording<CGenerateComodinInTMT>(&user_, s, user_.ScanList()).Translate();
       },
       {0, 41, 6, 3, 42, 2, 8, 6, 10, 4, 7, 9, 6}},
  };
  for (const Row& row : rows) {
    COracion s("uno dos");
    testing::AddWords(s, "uno/SS dos/SS");  // the eval list works on words already made
    TraceScope trace;
    row.run(&s);
    EXPECT_EQ(testing::CurrentTrace().codes, Expand(row.list)) << row.name;
  }
}

TEST_F(InterpreterTest, PumpsAfterEveryStageAndIgnoresUnknownCodes) {
  user_.SetUserSentence("uno dos");
  TraceScope trace;
  Recording<ListMode> mode(&user_, user_.Sentence(), Codes{0, 5, 2, 49, 3, 300, 48, 16});
  mode.Translate();
  // The preparation pumps three times (empty, contractions, tokenizer); then
  // each stage is notified and followed by one pump, unknown codes too.
  const std::vector<std::string> expected = {"P",   "P", "P",  "S0",   "P", "S5", "P",
                                             "S2",  "P", "S49", "P",   "S3", "P", "S300",
                                             "P",   "S48", "P", "S16", "P"};
  EXPECT_EQ(testing::CurrentTrace().events, expected);
}

TEST_F(InterpreterTest, StopFlagEndsTheRunButResultsStillReachTheDocument) {
  user_.SetUserSentence("uno dos");
  TraceScope trace;
  testing::CurrentTrace().on_stage = [](CTranslation& mode, uint16_t code) {
    if (code == 41) mode.Sentence->Stop = true;
  };
  RunTranslationMode<Recording>(user_, 0);
  EXPECT_EQ(testing::CurrentTrace().codes, (Codes{0, 5, 42, 41}));
  EXPECT_EQ(user_.DocTranslatedByteCount, 7);  // appended after the stop
}

TEST_F(InterpreterTest, SentenceWithoutWordsRunsNoStage) {
  EXPECT_TRUE(RunMode(0, "").empty());
  EXPECT_TRUE(RunMode(0, "   ").empty());
}

TEST(StageRules, UntranslatableSentenceRule) {
  struct Row {
    size_t seen, not_found;
    bool give_up;
  };
  const Row rows[] = {
      {10, 6, true},   // u = 60
      {10, 5, false},  // u = 50
      {7, 4, true},    // u = 57 with more than 6 words
      {6, 3, false},   // u = 50
      {5, 3, true},    // u = 60 with 5 words
      {4, 2, false},   // u = 50
      {3, 2, true},    // u = 66 with 3 words
      {4, 3, true},    // u = 75
      {2, 1, false},   // u = 50
      {2, 2, true},    // u = 100
      {1, 1, true},    // u = 100
      {1, 0, false},
      {0, 0, false},   // nothing seen: go on
      {0, 5, false},
      {100, 59, true}, // u = 59 with more than 6 words
      {100, 50, false},
      // Past 65,535 words the share is the same as for a short sentence.
      {100000, 70000, true},
      {65536, 65536, true},
      {200000, 100000, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(IsSentenceUntranslatable(r.seen, r.not_found), r.give_up)
        << r.seen << " seen, " << r.not_found << " not found";
  }
  COracion s("tres palabras raras");
  s.TranslatedText = "x";
  EXPECT_FALSE(GiveUpUntranslatable(s, 10, 5));
  EXPECT_EQ(s.TranslatedText, "x");
  EXPECT_FALSE(s.Stop);
  EXPECT_TRUE(GiveUpUntranslatable(s, 3, 2));
  EXPECT_EQ(s.TranslatedText, "tres palabras raras");
  EXPECT_TRUE(s.Stop);
}

TEST(StageRules, CapitalsFixKeepsRtfControlWords) {
  std::string text = "hola \\b0 mundo\\f0 x \\fs20 adi\xF3s";
  ApplyCapitalsFix(text);
  EXPECT_EQ(text, "HOLA \\b0 MUNDO\\f0X \\fs20 ADI\xD3S");
}

TEST(StageRules, CapitalsFixLeavesKeptTextsAsWritten) {
  struct Case {
    const char* text;
    std::vector<std::string> kept;
    const char* expected;
  };
  const Case cases[] = {
      {"visita https://a.org/Doc hoy", {"https://a.org/Doc"}, "VISITA https://a.org/Doc HOY"},
      {"el iPhone y el iPhone", {"iPhone"}, "EL iPhone Y EL iPhone"},
      {"iPhone", {"iPhone"}, "iPhone"},
      {"a x@Y.com b", {"x@Y.com", ""}, "A x@Y.com B"},
      // The longer text wins where a shorter one lies inside it.
      {"Doc y /srv/Doc", {"/srv/Doc", "Doc"}, "Doc Y /srv/Doc"},
      {"no kept text here", {"absent"}, "NO KEPT TEXT HERE"},
      {"\\b0 iPod\\f0 x", {"iPod"}, "\\b0 iPod\\f0X"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ApplyCapitalsFix(text, c.kept);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST_F(InterpreterTest, SentenceFlagsOfCodeZero) {
  struct Row {
    const char* text;
    bool question;
    int all_upper;
    int first_capital;
  };
  for (const Row& r : {Row{"Hola amigo ?", true, 0, 1}, Row{"hola amigo .", false, 0, 0},
                       Row{"hola que/GS", true, 0, 0}, Row{"HOLA AMIGO", false, 1, 0}}) {
    user_.SetUserSentence(r.text);
    TraceScope trace;
    Recording<ListMode>(&user_, user_.Sentence(), Codes{0}).Translate();
    const COracion& s = *user_.Sentence();
    EXPECT_EQ(s.Question, r.question) << r.text;
    EXPECT_EQ(s.AllUpperCase, r.all_upper) << r.text;
    EXPECT_EQ(s.FirstCapital, r.first_capital) << r.text;
  }
}

TEST_F(InterpreterTest, SingleFoWordSkipsTheMarkedCodesOnceItsSignatureIsRecorded) {
  // Code 14 (marked) records the look-up signature; code 1 records the
  // signature the skip tests.
  for (const auto& [text, signature] :
       std::vector<std::pair<std::string, std::string>>{{"Madrid/FO", ""}, {"casa/SS", "SS "}}) {
    user_.SetUserSentence(text);
    TraceScope trace;
    Recording<ListMode>(&user_, user_.Sentence(), Codes{1, 14}).Translate();
    EXPECT_EQ(user_.LookupSignature, signature) << text;
    // Code 1 filled the word lists (before the skip could apply).
    EXPECT_EQ(user_.Sentence()->WordTexts.size(), 1u);
  }
  // Before any signature is recorded, a marked code runs even for "FO ".
  user_.SetUserSentence("Madrid/FO");
  TraceScope trace;
  Recording<ListMode>(&user_, user_.Sentence(), Codes{14}).Translate();
  EXPECT_EQ(user_.LookupSignature, "FO ");
}

TEST_F(InterpreterTest, SignaturesOfTheRunnersReachTheUser) {
  RunMode(0, "el/RD perro/SS");
  EXPECT_EQ(user_.LookupSignature, "RD SS ");
  EXPECT_EQ(user_.TypeChoiceSignature, "RD SS ");
  EXPECT_EQ(user_.AssemblySignature, "RD SS ");
  EXPECT_EQ(user_.Sentence()->WordTexts, (std::vector<std::string>{"el", "perro"}));
  EXPECT_FALSE(user_.ByStatistics);
}

TEST_F(InterpreterTest, ModeFourDoesNotDuplicateWords) {
  // The statistical list ends with code 33, which puts the kept copy of the
  // sentence back in place: the words are replaced, not appended.
  user_.SetUserSentence("el/RD perro/SS come/VT");
  TraceScope trace;
  Recording<CTranslateSentenceByStatistics> mode(&user_, user_.Sentence(), nullptr);
  mode.Translate();
  EXPECT_EQ(testing::CurrentTrace().codes.back(), 33);
  EXPECT_EQ(WordsOf(*user_.Sentence()), "el perro come");
}

TEST_F(InterpreterTest, ModeTwelveCopiesTheSentencesNgramCounts) {
  user_.SetUserSentence("uno dos");
  TraceScope trace;
  testing::CurrentTrace().on_stage = [](CTranslation& mode, uint16_t) {
    mode.Sentence->SetNgramTotal(7);
    mode.Sentence->SetNgramMatched(3);
  };
  RunTranslationMode<Recording>(user_, 12);
  EXPECT_EQ(user_.NgramTotal, 7);
  EXPECT_EQ(user_.NgramMatched, 3);
}

TEST_F(InterpreterTest, ModeFivePrunesKnownProperNouns) {
  CHugeDic* list = user_.ProperNounScanList();
  ASSERT_NE(list, nullptr);
  // The user's dictionary knows "Madrid".
  ASSERT_EQ(user_.UserDictionary().Create(user_.Folder().PathOf("USER.DCC"), 2,
                                          CHugeDic::kDefaultPartSize),
            1);
  user_.UserDictionary().AddEntry("Madrid", "#TNP");
  list->AddEntry("Lyon", "#F1");
  list->AddEntry("Madrid", "#F1");

  // A scan that adds nothing prunes nothing.
  RunMode(5, "Madrid/NP");
  EXPECT_EQ(list->GetCount(), 2);

  // The scanning stage (code 36) records two more names.
  user_.SetUserSentence("Madrid/NP");
  TraceScope trace;
  testing::CurrentTrace().on_stage = [](CTranslation& mode, uint16_t code) {
    if (code != 36) return;
    mode.WorkDictionary->AddEntry("Madrid", "#F2");
    mode.WorkDictionary->AddEntry("Paris", "#F1");
    mode.WorkDictionary->AddEntry("Ma", "#F1");
  };
  RunTranslationMode<Recording>(user_, 5);
  std::vector<std::string> keys;
  for (int ok = list->First(); ok; ok = list->Next()) {
    std::string key, data;
    list->ReadCurrentEntry(key, data);
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Lyon", "Ma", "Paris"}));
}

// The busy guard: calls made from the message pump while a mode runs for a
// user must not change that user's sentence or free what the mode holds.
class ReentrancyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto process =
        std::make_unique<CTranslationProcess>(testing::MakeTestPairData());
    ASSERT_TRUE(process->CreateDefaultUser());
    pair_ = HandleRegistry::Get().AddPair(std::move(process));
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
  }
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
    EXPECT_EQ(HandleRegistry::Get().PairCount(), 0u);
  }

  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

TEST_F(ReentrancyTest, CallsFromThePumpCannotReplaceOrFreeWhatARunningModeUses) {
  CTranslationUser* u = HandleRegistry::Get().FindUser(user_);
  CTranslationUser* d = HandleRegistry::Get().FindPair(pair_)->DefaultUser();
  QobSetUserSentence(user_, "uno dos", 0);
  QobSetSentence(pair_, "tres", 0);
  const COracion* sentence = u->Sentence();
  CHugeDic* not_translate = u->NotTranslateList();

  // What the caller's window code does when the engine pumps its messages.
  std::function<void()> on_pump;
  int depth = 0;
  int pumps = 0;
  TraceScope trace([&] {
    ++pumps;
    if (depth++ == 0 && on_pump) on_pump();  // a nested run would pump again
    --depth;
  });

  on_pump = [&] {
    QobSetUserSentence(user_, "otra", 0);
    QobTranslateUserSentence(user_, 0);
    EXPECT_EQ(QobCloseUser(user_), 0);
    QobUserEmptyNotTranslationDic(user_);
    QobUserAddTermDataBaseToList(user_, "a.tdb");
    // Another user (the pair's default user) is free meanwhile.
    QobSetSentence(pair_, "cuatro", 0);
  };
  QobTranslateUserSentence(user_, 0);
  ASSERT_GT(pumps, 0);
  EXPECT_EQ(u->Sentence(), sentence);
  EXPECT_EQ(u->Sentence()->Text, "uno dos");
  EXPECT_EQ(u->NotTranslateList(), not_translate);
  EXPECT_TRUE(u->TermDataBaseFiles.empty());
  EXPECT_EQ(HandleRegistry::Get().FindUser(user_), u);
  EXPECT_EQ(u->DocTranslatedByteCount, 7);  // the nested translation was refused
  EXPECT_EQ(d->Sentence()->Text, "cuatro");

  // The pair's forms reach its default user, busy while its own mode runs.
  CHugeDic* scan = d->ScanList();
  pumps = 0;
  on_pump = [&] {
    QobSetSentence(pair_, "cinco", 0);
    QobEmptyScanList(pair_);
    QobScanWordList(pair_);
    QobCloseTranslate(pair_);
  };
  QobTranslateSentence(pair_, 0);
  ASSERT_GT(pumps, 0);
  EXPECT_NE(HandleRegistry::Get().FindPair(pair_), nullptr);
  EXPECT_EQ(d->Sentence()->Text, "cuatro");
  EXPECT_EQ(d->ScanList(), scan);

  // Once the run is over, the same calls work again.
  on_pump = nullptr;
  QobSetUserSentence(user_, "otra", 0);
  EXPECT_EQ(u->Sentence()->Text, "otra");
  QobEmptyScanList(pair_);
  EXPECT_EQ(QobGetScanWordCant(pair_), 0);
}

}  // namespace
}  // namespace qob
