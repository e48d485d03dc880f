// The analysis of one word (known words, irregular and regular forms, the
// clean-ups) and the steps of a reduction: German on the bundled data and
// the conjugation library; the other cases, which count calls or need
// forms a language does not have, on a table of forms standing in for it.
#include "word_analysis.h"

#include <gtest/gtest.h>

#include "lexibase/lexibase.h"
#include "bundled_languages.h"
#include "reduction.h"
#include "table_conjugator.h"

namespace stemora {
namespace {

using test::Entries;
using test::InlineDictionary;
using test::SlotEntries;
using test::TableConjugator;

// A compact view of an analysis: "root TYPE m<mood> t<time> p<person>
// n<number> g<gender> d<degree>", with "+prefix", "/indirect/direct" when set.
std::string Show(const CType& t) {
  std::string out = t.Root + " " + t.Type + " m" + std::to_string(t.Mood) + " t" +
                    std::to_string(t.Time) + " p" + std::to_string(t.Person) + " n" +
                    std::to_string(t.Number) + " g" + std::to_string(t.Gender) + " d" +
                    std::to_string(t.Degree);
  if (!t.Preffix.empty()) out += " +" + t.Preffix;
  if (!t.Direct.empty() || !t.Indirect.empty()) out += " /" + t.Indirect + "/" + t.Direct;
  return out;
}

std::vector<std::string> Show(const CHandleData* handle) {
  std::vector<std::string> out;
  if (handle == nullptr) return out;
  for (const CType& t : handle->Types) out.push_back(Show(t));
  return out;
}

using Shown = std::vector<std::string>;

// One language slot, its root dictionary and its forms.
class AnalysisTest : public ::testing::Test {
 protected:
  void Open(int slot, const SlotEntries& entries, const Entries& roots) {
    slot_number_ = slot;
    slot_ = test::OpenInlineSlot(slot, entries);
    roots_ = std::make_unique<InlineDictionary>(roots);
  }
  // The analyses of AnalyseWord alone.
  Shown Analyse(const std::string& word) {
    CHandleData handle(roots_->get(), slot_number_, word);
    ReductionContext context{*slot_, forms_};
    const int result = AnalyseWord(context, handle);
    EXPECT_EQ(result == 1, !handle.Types.empty()) << word;
    EXPECT_EQ(forms_.open_users, 0);
    return Show(&handle);
  }
  // The analyses of the whole reduction.
  Shown Reduce(const std::string& word) {
    auto handle = ReduceWord(*slot_, slot_number_, roots_->get(), word, forms_);
    EXPECT_EQ(forms_.open_users, 0);
    if (handle != nullptr) {
      EXPECT_FALSE(handle->Types.empty()) << word;
    }
    return Show(handle.get());
  }

  int slot_number_ = 0;
  std::unique_ptr<CStmDicRef> slot_;
  std::unique_ptr<InlineDictionary> roots_;
  TableConjugator forms_;
};

TEST(CategorySelectionTest, AdjectiveAndVerbTypesOfCodes) {
  struct Case {
    const char* code;
    const char* adjective;
    const char* verb;
  };
  const Case cases[] = {
      {"AA", "AA", ""}, {"AI", "AI", ""}, {"XQ", "AA", "VV"}, {"MG", "AO", ""}, {"AO", "AO", ""},
      {"OO", "OO", ""}, {"RD", "RD", ""}, {"VA", "", "VA"},   {"QJ", "", "VV"}, {"BE", "", "BE"},
      {"HA", "", "HA"}, {"SS", "", ""},   {"ST", "", "VV"},  // "ST" occurs in "VST"
      {"", "AO", "VV"},                                      // the empty code is in every list
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdjectiveTypeOf(c.code), c.adjective) << c.code;
    EXPECT_EQ(VerbTypeOf(c.code), c.verb) << c.code;
  }
  for (const char* category : {"VV", "VA", "BE", "HA"}) EXPECT_TRUE(IsVerbCategory(category));
  for (const char* category : {"SS", "AA", "V", "VVV", ""}) EXPECT_FALSE(IsVerbCategory(category));
}

TEST(LongestAffixTest, KeysAreTriedFromTheWholeTextDown) {
  struct Case {
    bool suffix;
    const char* text;
    const char* key;  // "": none found
    const char* data;
  };
  const Case cases[] = {
      {true, "houses", "es", "2"},
      {true, "s", "s", "1"},
      {true, "house", "", ""},
      {true, "", "", ""},
      {false, "underwent", "under", "4"},
      {false, "undo", "un", "3"},
      {false, "house", "", ""},
  };
  InlineDictionary dic({{"s", "1"}, {"es", "2"}, {"un", "3"}, {"under", "4"}});
  // The same keys with other data: kept answers are per dictionary.
  InlineDictionary other({{"s", "1b"}, {"es", "2b"}, {"un", "3b"}, {"under", "4b"}});
  KeptAnswers kept;
  // Directly, then through the kept answers twice: filling them, then
  // answering from them.
  for (KeptAnswers* through : {static_cast<KeptAnswers*>(nullptr), &kept, &kept}) {
    for (const Case& c : cases) {
      std::string key, data;
      const bool found = c.suffix ? FindLongestSuffix(dic.dic(), c.text, key, data, through)
                                  : FindLongestPrefix(dic.dic(), c.text, key, data, through);
      EXPECT_EQ(found, *c.key != 0) << c.text;
      EXPECT_EQ(key, c.key) << c.text;
      EXPECT_EQ(data, c.data) << c.text;
      const bool other_found = c.suffix
                                   ? FindLongestSuffix(other.dic(), c.text, key, data, through)
                                   : FindLongestPrefix(other.dic(), c.text, key, data, through);
      EXPECT_EQ(other_found, *c.key != 0) << c.text;
      EXPECT_EQ(data, *c.key ? std::string(c.data) + "b" : std::string(c.data)) << c.text;
    }
  }
}

TEST(KeptAnswersTest, StaysWithinItsBoundAndAMissLeavesTheDataAlone) {
  InlineDictionary dic({{"a", "1"}, {"b", "2"}});
  KeptAnswers kept;
  std::string data = "before";
  for (size_t i = 0; i <= KeptAnswers::kMaxKeys; ++i) {
    EXPECT_EQ(kept.Lookup(dic.dic(), "k" + std::to_string(i), data), 0);
  }
  EXPECT_EQ(data, "before");
  EXPECT_LE(kept.Size(), KeptAnswers::kMaxKeys);
  EXPECT_EQ(kept.Lookup(dic.dic(), "a", data), 1);
  EXPECT_EQ(data, "1");
  kept.Clear();
  EXPECT_EQ(kept.Size(), 0u);
}

TEST_F(AnalysisTest, KnownWordsByTheirCategory) {
  Open(kSpanishSlot, {},
       {{"casa", "#TSS"}, {"bien", "#TDD"}, {"raro", "#E\"odd\""}, {"stop", "#TST"}});
  // A noun: the word itself, default features, no form generated.
  EXPECT_EQ(Analyse("casa"), (Shown{"casa SS m0 t0 p2 n0 g0 d0"}));
  EXPECT_EQ(Analyse("bien"), (Shown{"bien DD m0 t0 p2 n0 g0 d0"}));
  // No usable code: a member of every list.
  EXPECT_EQ(Analyse("raro"), (Shown{"raro SS m0 t0 p2 n0 g0 d0", "raro AO m0 t0 p2 n0 g0 d0",
                                    "raro VV m0 t0 p2 n0 g0 d0", "raro DD m0 t0 p2 n0 g0 d0"}));
  // "ST" is a verb code.
  EXPECT_EQ(Analyse("stop"), (Shown{"stop VV m0 t0 p2 n0 g0 d0"}));
  EXPECT_EQ(forms_.users_opened, 0);
}

TEST_F(AnalysisTest, KnownAdjectivesAreAnalysedOutsideEnglish) {
  const SlotEntries entries = {Entries{}, Entries{}, Entries{}, Entries{{"a", "o"}}, Entries{}};
  forms_.Concord("blanco", 1, 0, 0, "blanca");
  Open(kSpanishSlot, entries, {{"blanca", "#TAA"}, {"blanco", "#TAA"}});
  EXPECT_EQ(Analyse("blanca"), (Shown{"blanco AA m0 t0 p2 n0 g1 d0"}));
  EXPECT_EQ(Analyse("blanco"), (Shown{"blanco AA m0 t0 p2 n0 g0 d0"}));

  Open(kEnglishSlot, entries, {{"blanca", "#TAA"}, {"blanco", "#TAA"}});
  forms_.users_opened = 0;
  EXPECT_EQ(Analyse("blanca"), (Shown{"blanca AA m0 t0 p2 n0 g0 d0"}));
  EXPECT_EQ(forms_.users_opened, 0);
}

TEST_F(AnalysisTest, IrregularFormsNeedTheRootsCategory) {
  const SlotEntries entries = {Entries{{"men", "man"}, {"better", "good"}}, Entries{{"went", "go"}},
                               Entries{}, Entries{}, Entries{}};
  forms_.rows = {{1, 1, 0}};
  forms_.Verb("go", 1, 1, {"went", "went", "went", "went", "went", "went"});
  forms_.Concord("man", 0, 1, 0, "men");
  forms_.Concord("good", 0, 0, 1, "better");
  Open(kEnglishSlot, entries, {{"man", "#TSS"}, {"good", "#TAA"}, {"go", "#TVI"}});
  EXPECT_EQ(Analyse("men"), (Shown{"man SS m0 t0 p2 n1 g0 d0"}));
  EXPECT_EQ(Analyse("better"), (Shown{"good AA m0 t0 p2 n0 g0 d1"}));
  // Six persons of the past tense, one analysis after the clean-up.
  EXPECT_EQ(Analyse("went"), (Shown{"go VV m1 t1 p2 n0 g0 d0"}));
}

TEST_F(AnalysisTest, RegularFormsTryShorterEndingsAndNeverOneLetterRoots) {
  const SlotEntries entries = {Entries{}, Entries{}, Entries{},
                               Entries{{"s", ""}, {"es", ""}, {"as", "a,o"}}, Entries{}};
  forms_.Concord("cafe", 0, 1, 0, "cafes");
  forms_.Concord("a", 0, 1, 0, "as");
  Open(kSpanishSlot, entries, {{"cafe", "#TSS"}, {"a", "#TSS"}, {"caf", "#TAA"}});
  // "es" gives "caf", an adjective root with no such form; "s" gives "cafe".
  EXPECT_EQ(Analyse("cafes"), (Shown{"cafe SS m0 t0 p2 n1 g0 d0"}));
  EXPECT_EQ(Analyse("as"), Shown{});
}

TEST_F(AnalysisTest, EnglishPastTenseBecomesOneAnalysis) {
  const SlotEntries entries = {Entries{}, Entries{}, Entries{{"ed", ",e"}}, Entries{}, Entries{}};
  forms_.rows = {{1, 0, 0}, {1, 1, 0}, {5, 0, 0}, {6, 0, 0}};
  forms_.Verb("walk", 1, 0, {"walk", "walk", "walks", "walk", "walk", "walk"});
  forms_.Verb("walk", 1, 1, {"walked", "walked", "walked", "walked", "walked", "walked"});
  forms_.NonPersonal("walk", 6, "walked");
  Open(kEnglishSlot, entries, {{"walk", "#TVI"}});
  EXPECT_EQ(Analyse("walked"), (Shown{"walk VV m1 t1 p2 n0 g0 d0", "walk VV m6 t0 p2 n0 g0 d0"}));
}

// The bundled German slot and the conjugation library's German.
TEST(GermanAnalysisTest, InfinitiveDropsFiniteReadingsAndGeIsTriedLast) {
  InlineDictionary roots(Entries{{"machen", "#TVT"}, {"arbeiten", "#TVI"}});
  const auto analyse = [&](const std::string& word) {
    CHandleData handle(roots.get(), kGermanSlot, word);
    ReductionContext context{test::BundledSlot(kGermanSlot), Verbforge()};
    // Analysed first: the two sides of one comparison are evaluated in an
    // order the compiler chooses.
    const int result = AnalyseWord(context, handle);
    EXPECT_EQ(result == 1, !handle.Types.empty()) << word;
    return Show(&handle);
  };
  // The infinitive is also the first and third plural of three moods.
  EXPECT_EQ(analyse("machen"), (Shown{"machen VV m0 t0 p2 n0 g0 d0"}));
  // Present and imperative readings stay when there is no infinitive one.
  EXPECT_EQ(analyse("macht"), (Shown{"machen VV m1 t0 p1 n1 g0 d0", "machen VV m1 t0 p2 n0 g0 d0",
                                     "machen VV m2 t0 p1 n1 g0 d0"}));
  // Found only without "ge", compared with the whole word.
  EXPECT_EQ(analyse("gemacht"), (Shown{"machen VV m6 t0 p2 n0 g0 d0"}));
  EXPECT_EQ(analyse("gearbeitet"), (Shown{"arbeiten VV m6 t0 p2 n0 g0 d0"}));
  // A weak verb's Konjunktiv II is its past tense.
  EXPECT_EQ(analyse("arbeitete"),
            (Shown{"arbeiten VV m1 t1 p0 n0 g0 d0", "arbeiten VV m1 t1 p2 n0 g0 d0",
                   "arbeiten VV m4 t3 p0 n0 g0 d0", "arbeiten VV m4 t3 p2 n0 g0 d0"}));
}

TEST_F(AnalysisTest, MarkerFormatRootDictionary) {
  const SlotEntries entries = {Entries{}, Entries{}, Entries{}, Entries{{"s", ""}}, Entries{}};
  forms_.Concord("cat", 0, 1, 0, "cats");
  Open(kEnglishSlot, entries, {});
  ASSERT_EQ(LbSetProperty(roots_->dic().MainHandle, qob::CHugeDic::kPropertyPlainMark, "DW"), 1);
  roots_->Add("cat", "#A\"gato\"");
  roots_->Add("quickly", "#F\"r\xE1pido\"");
  EXPECT_EQ(Reduce("cats"), (Shown{"cat SS m0 t0 p2 n1 g0 d0"}));
  EXPECT_EQ(Reduce("quickly"), (Shown{"quickly DD m0 t0 p2 n0 g0 d0"}));
}

TEST_F(AnalysisTest, PrefixStepRecordsThePrefix) {
  const SlotEntries entries = {Entries{}, Entries{{"wrote", "write"}}, Entries{}, Entries{},
                               Entries{{"re", "again"}, {"rew", "nothing"}, {"w", "x"}}};
  forms_.rows = {{1, 1, 0}};
  forms_.Verb("write", 1, 1, {"wrote", "wrote", "wrote", "wrote", "wrote", "wrote"});
  Open(kEnglishSlot, entries, {{"write", "#TVT"}});
  // The longest prefix "rew" leaves "rote", which does not analyse; then "re".
  EXPECT_EQ(Reduce("rewrote"), (Shown{"write VV m1 t1 p2 n0 g0 d0 +re"}));
  EXPECT_EQ(Reduce("wrote"), (Shown{"write VV m1 t1 p2 n0 g0 d0"}));
  EXPECT_EQ(Reduce("rewritten"), Shown{});
}

TEST_F(AnalysisTest, NothingFoundGivesNoHandle) {
  Open(kSpanishSlot, test::SampleEntries(), {{"casa", "#TSS"}});
  EXPECT_EQ(Reduce("zzz"), Shown{});
  EXPECT_EQ(Reduce(""), Shown{});
  // Without a root dictionary nothing can be confirmed.
  EXPECT_EQ(ReduceWord(*slot_, kSpanishSlot, nullptr, "casa", forms_), nullptr);
  EXPECT_NE(ReduceWord(*slot_, kSpanishSlot, roots_->get(), "casa", forms_), nullptr);
}

}  // namespace
}  // namespace stemora
