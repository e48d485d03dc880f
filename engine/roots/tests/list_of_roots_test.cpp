/*
 * Tests CFindRootWordInDic and CListOfRoots using small tables parsed in the fixture, a root
 * dictionary in a temporary directory, and a StemoraFunctions table of free functions that read
 * canned analyses through the global g_fake. A test sets fake_.analyses or give_handle, builds a
 * RootWord whose text, key and root are equal, and runs FindRoots, or runs Fill and CListOfRoots
 * one step at a time. The checks cover merging, type choice, narrowing by transitivity, entry
 * text, and which word fields each failure leaves untouched.
 */
#include "qob/roots/list_of_roots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"

namespace qob {
namespace {

// ---- a stand-in for the word reduction library: one canned handle ----

struct FakeAnalysis {
  std::string type, root, prefix, direct, indirect;
  // Each analysis defaults to person 2 and 0 for every other feature.
  int mood = 0, time = 0, person = 2, number = 0, gender = 0, degree = 0;
};

struct FakeStemora {
  std::vector<FakeAnalysis> analyses;
  bool give_handle = true;
  // These fields hold the arguments of the last ReduceWord call.
  std::string last_slot, last_word;
  CHugeDic* last_dictionary = nullptr;
  // Counts DestroyHandle calls made with kHandle.
  int destroyed = 0;
};
// The getters are plain function pointers with no context, so they reach the test's state only
// through this global. It is set in SetUp and cleared in TearDown.
FakeStemora* g_fake = nullptr;
constexpr StmHandle kHandle = 77;

// Returns null for any handle other than kHandle and for an index outside the vector, so text
// getters then return null and number getters return -1.
const FakeAnalysis* At(StmHandle h, int i) {
  if (h != kHandle || i < 0 || static_cast<size_t>(i) >= g_fake->analyses.size()) return nullptr;
  return &g_fake->analyses[static_cast<size_t>(i)];
}
StmHandle FakeReduce(const char* slot, StmDictionary* dictionary, const char* word) {
  g_fake->last_slot = slot;
  g_fake->last_word = word;
  g_fake->last_dictionary = dictionary;
  // Returning 0 when give_handle is false is how the tests make reduction fail.
  return g_fake->give_handle ? kHandle : 0;
}
// The bool converts to 0 or 1, so only kHandle is counted.
void FakeDestroy(StmHandle h) { g_fake->destroyed += h == kHandle; }
int FakeCount(StmHandle h) { return h == kHandle ? static_cast<int>(g_fake->analyses.size()) : -1; }
#define FAKE_TEXT(Name, field) \
  const char* Name(StmHandle h, int i) { return At(h, i) ? At(h, i)->field.c_str() : nullptr; }
#define FAKE_NUMBER(Name, field) \
  int Name(StmHandle h, int i) { return At(h, i) ? At(h, i)->field : -1; }
FAKE_TEXT(FakeRoot, root)
FAKE_TEXT(FakeType, type)
FAKE_TEXT(FakePrefix, prefix)
FAKE_TEXT(FakeDirect, direct)
FAKE_TEXT(FakeIndirect, indirect)
FAKE_NUMBER(FakeMood, mood)
FAKE_NUMBER(FakeTime, time)
FAKE_NUMBER(FakePerson, person)
FAKE_NUMBER(FakeNumber, number)
FAKE_NUMBER(FakeGender, gender)
FAKE_NUMBER(FakeDegree, degree)

StemoraFunctions FakeFunctions() {
  // All fourteen slots are filled so IsComplete holds; one test nulls a slot to break it.
  StemoraFunctions f;
  f.ReduceWord = FakeReduce;
  f.DestroyHandle = FakeDestroy;
  f.TypeCount = FakeCount;
  f.ElementRoot = FakeRoot;
  f.ElementType = FakeType;
  f.ElementPreffix = FakePrefix;
  f.ElementMood = FakeMood;
  f.ElementTime = FakeTime;
  f.ElementPerson = FakePerson;
  f.ElementNumber = FakeNumber;
  f.ElementGender = FakeGender;
  f.ElementDegree = FakeDegree;
  f.ElementDirect = FakeDirect;
  f.ElementIndirect = FakeIndirect;
  return f;
}

// Gender, degree and every text other than type and root stay at their defaults.
FakeAnalysis Verb(const char* root, int mood, int time, int person, int number,
                  const char* type = "VV") {
  FakeAnalysis a;
  a.type = type;
  a.root = root;
  a.mood = mood;
  a.time = time;
  a.person = person;
  a.number = number;
  return a;
}
FakeAnalysis Nominal(const char* root, const char* type, int number = 0) {
  FakeAnalysis a;
  a.type = type;
  a.root = root;
  a.number = number;
  return a;
}

// The tables of the examples, and a root dictionary with a few entries.
class RootListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come first, because any reduction made with functions_ reads g_fake.
    g_fake = &fake_;
    std::string error;
    // Choice tables exist for sizes 1 to 5, and none for 6. The "SS -> SSS" row yields a
    // three-letter result type for the failure test, and the order of rows within a table matters
    // when several could match.
    ASSERT_TRUE(tables_.Parse(
        "merge 2\n"
        "VV p=0 m=4 ; VV p=2 m=4 -> VV p=0 m=4\n"
        "VV p=2 m=1 ; VV p=2 m=4 -> VV p=2 m=14\n"
        "choice 1\n"
        "DD -> DD\n"
        "SS n=1 -> SS n=1 pl=1\n"
        "VV p=2 m=14 -> VV p=2 m=14\n"
        "VV p=0 m=4 -> VV p=0 m=4\n"
        "VV p=1 m=1 -> VV p=1 m=1\n"
        "VV m=1 -> VV m=1\n"
        "VV n=1 m=1 -> VV n=1 m=1\n"
        "SS -> SSS g=1 n=1 p=0 t=2 m=3\n"  // a result type of three letters
        "choice 2\n"
        "SS n=1 ; VV p=1 m=1 -> SV p=1 m=1 pl=1\n"
        "SS ; VV m=1 -> UL m=1\n"
        "choice 3\n"
        "SS ; AA ; VV -> ZB\n"
        "choice 4\n"
        "SS ; AA ; VV t=1 m=1 ; VV m=6 -> QB\n"
        "choice 5\n"
        "SS ; SS ; SS ; SS ; SS -> SS\n",
        "test tables", &error))
        << error;
    // The dictionary lives in its own temporary directory, which TearDown removes.
    ASSERT_TRUE(platform::system::MakePrivateTempDirectory("roots-test", dir_, &error)) << error;
    dictionary_ = std::make_unique<CHugeDic>(dir_ + "/root.lxb", 0, CHugeDic::kDefaultPartSize);
    ASSERT_NE(dictionary_->MainHandle, 0);
    // Each value holds the entry text after "#E" and the type after "#T". "notype" has no "#T"
    // field, and rojo's text is itself conditional.
    for (const auto& [key, data] : std::vector<std::pair<std::string, std::string>>{
             {"bien", "#Ewell#TDD"},
             {"casa", "#Ehouse#TSS"},
             {"casar", "#Eto marry#TVT"},
             {"cantar", "#Eto sing#TVT"},
             {"llegar", "#Eto arrive#TVI"},
             {"andar", "#Eto walk#TXG"},
             {"notype", "#Esomething"},
             {"rojo", "#E(W=SS)?{red one}:{red}#TXJ"},
         }) {
      ASSERT_EQ(dictionary_->AddEntry(key, data), 1);
    }
  }
  void TearDown() override {
    // The dictionary is destroyed before its directory is removed; g_fake is then cleared so no
    // later call reads this fixture.
    dictionary_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    g_fake = nullptr;
  }

  // Reduces `word` (its Text, Key and Root) with the fake's analyses.
  bool FindRoots(RootWord& word) {
    // Slot 0 reaches ReduceWord as the string "0". The pronouns are copied out before the finder
    // goes out of scope.
    CFindRootWordInDic finder(functions_, tables_, dictionary_.get(), 0, word);
    const bool found = finder.FindRoots();
    direct_ = finder.DirectPronoun;
    indirect_ = finder.IndirectPronoun;
    return found;
  }
  static RootWord Word(const char* text) {
    RootWord word;
    word.Text = word.Key = word.Root = text;
    return word;
  }

  FakeStemora fake_;
  StemoraFunctions functions_ = FakeFunctions();
  RootTables tables_;
  std::string dir_;
  std::unique_ptr<CHugeDic> dictionary_;
  std::string direct_, indirect_;
};

// destroyed == 1 shows the handle was released exactly once.
TEST_F(RootListTest, OneAdverbAnalysisKeepsItsTypeAndReadsItsRootsEntry) {
  fake_.analyses = {Nominal("bien", "DD")};
  RootWord word = Word("bien");
  ASSERT_TRUE(FindRoots(word));
  EXPECT_EQ(word.Type, "DD");
  EXPECT_EQ(word.Root, "bien");
  EXPECT_EQ(word.EntryData, "well");
  EXPECT_EQ(fake_.last_slot, "0");
  EXPECT_EQ(fake_.last_word, "bien");
  EXPECT_EQ(fake_.last_dictionary, dictionary_.get());
  EXPECT_EQ(fake_.destroyed, 1);
}

TEST_F(RootListTest, TwoVerbAnalysesMergeIntoAGroupedMood) {
  // Third person of the indicative and of the subjunctive: one form.
  fake_.analyses = {Verb("cantar", 1, 0, 2, 0), Verb("cantar", 4, 0, 2, 0)};
  RootWord word = Word("cante");
  std::vector<RootAnalysis> list;
  {
    CFindRootWordInDic finder(functions_, tables_, dictionary_.get(), 0, word);
    ASSERT_TRUE(finder.Fill());
    list = finder.Analyses();
  }
  // The constructor merges the list in place: the two analyses match the second merge 2 entry and
  // become one record with mood 14.
  CListOfRoots roots(tables_, dictionary_.get(), list, word);
  ASSERT_EQ(roots.Count(), 1);
  EXPECT_EQ(list[0].Mood, 14);
  EXPECT_EQ(list[0].Root, "cantar");
  // The merged record then matches choice 1 "VV p=2 m=14".
  ASSERT_TRUE(roots.Choose());
  EXPECT_EQ(word.Mood, 14);
  EXPECT_EQ(word.Person, 2);
  EXPECT_EQ(word.Type, "VT");  // cantar is transitive
  EXPECT_EQ(word.EntryData, "to sing");
}

TEST_F(RootListTest, MergingRunsFromEachPositionInOrder) {
  std::vector<RootAnalysis> list(5);
  const int moods[] = {1, 4, 4, 4, 1};
  const int persons[] = {2, 0, 2, 2, 2};
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].Type = "VV";
    list[i].Mood = moods[i];
    list[i].Person = persons[i];
    list[i].Root = "r" + std::to_string(i);
  }
  RootWord word = Word("x");
  CListOfRoots roots(tables_, dictionary_.get(), list, word);
  // (m1 p2, m4 p0) matches nothing; (m4 p0, m4 p2) at 1 merges with the root
  // of its second record; then (m4 p2, m1 p2) at 2 matches nothing.
  ASSERT_EQ(roots.Count(), 4);
  EXPECT_EQ(list[1].Mood, 4);
  EXPECT_EQ(list[1].Person, 0);
  EXPECT_EQ(list[1].Root, "r2");
  EXPECT_EQ(list[2].Root, "r3");
  EXPECT_EQ(list[3].Root, "r4");
}

TEST_F(RootListTest, TwoRootsGiveAConditionalEntryText) {
  fake_.analyses = {Nominal("casa", "SS", 1), Verb("casar", 1, 0, 1, 0)};
  RootWord word = Word("casas");
  ASSERT_TRUE(FindRoots(word));
  // The evaluator later takes "house" when the word's type is a noun type,
  // else "to marry".
  EXPECT_EQ(word.EntryData, "(W=SS)?{house}:{to marry}");
  EXPECT_EQ(word.Root, "casa");
  EXPECT_EQ(word.Type, "YF");  // SV narrowed: casar is transitive
  EXPECT_EQ(word.Person, 1);
  EXPECT_EQ(word.Mood, 1);
  EXPECT_TRUE(word.PluralMark);
}

TEST_F(RootListTest, TransitivityOfTheChosenType) {
  struct Case {
    const char* what;
    std::vector<FakeAnalysis> analyses;
    const char* type;
  };
  const Case cases[] = {
      {"transitive verb", {Verb("cantar", 1, 0, 1, 0)}, "VT"},
      {"intransitive verb", {Verb("llegar", 1, 0, 1, 0)}, "VI"},
      {"third person, transitive", {Verb("cantar", 1, 0, 2, 0)}, "HT"},
      {"third person plural, intransitive", {Verb("llegar", 1, 0, 2, 1)}, "HI"},
      {"a type in both lists counts as transitive", {Verb("andar", 1, 0, 1, 0)}, "VT"},
      {"no row for the chosen type", {Nominal("casa", "SS", 1)}, "SS"},
      {"roots of both kinds leave the type",
       {Nominal("cantar", "SS"), Verb("llegar", 1, 0, 2, 0)}, "UL"},
      {"a root without a type field takes no part",
       {Nominal("notype", "SS"), Verb("llegar", 1, 0, 2, 0)}, "UG"},
      {"a root without an entry takes no part",
       {Nominal("nowhere", "SS"), Verb("cantar", 1, 0, 2, 0)}, "UF"},
  };
  // Each case gets fresh analyses and a fresh word, so no result carries over.
  for (const Case& c : cases) {
    fake_.analyses = c.analyses;
    RootWord word = Word("w");
    EXPECT_TRUE(FindRoots(word)) << c.what;
    EXPECT_EQ(word.Type, c.type) << c.what;
  }
}

TEST_F(RootListTest, FailuresChangeOnlyWhatTheChoiceReached) {
  // No handle.
  fake_.give_handle = false;
  // This word is reused for the next three cases, so Type and EntryData staying "" shows that none
  // of them set anything.
  RootWord word = Word("x");
  EXPECT_FALSE(FindRoots(word));
  EXPECT_EQ(word.Type, "");
  fake_.give_handle = true;

  // No analysis, and six analyses: no table.
  fake_.analyses = {};
  EXPECT_FALSE(FindRoots(word));
  // Six analyses exceed the largest choice table the fixture gives.
  fake_.analyses.assign(6, Nominal("casa", "SS"));
  EXPECT_FALSE(FindRoots(word));

  // No matching entry.
  fake_.analyses = {Nominal("casa", "AA")};
  EXPECT_FALSE(FindRoots(word));
  EXPECT_EQ(word.Type, "");
  EXPECT_EQ(word.EntryData, "");

  // A result type that is not two letters: the features are set, the entry
  // is not read.
  fake_.analyses = {Nominal("casa", "SS")};
  word = Word("casa");
  // With n=0, "SS n=1" does not match, so the "SS -> SSS g=1 n=1 p=0 t=2 m=3" row is chosen.
  EXPECT_FALSE(FindRoots(word));
  EXPECT_EQ(word.Type, "SSS");
  EXPECT_EQ(word.Gender, 0);  // the analysis's: rows compare no gender
  EXPECT_EQ(word.Number, 1);
  EXPECT_EQ(word.Person, 0);
  EXPECT_EQ(word.Tense, 2);
  EXPECT_EQ(word.Mood, 3);
  EXPECT_EQ(word.EntryData, "");

  // More than three distinct roots.
  fake_.analyses = {Nominal("a", "SS"), Nominal("b", "SS"), Nominal("c", "SS"),
                    Nominal("d", "SS"), Nominal("e", "SS")};
  word = Word("x");
  // The five-row choice entry still sets Type to SS, but no entry text is built.
  EXPECT_FALSE(FindRoots(word));
  EXPECT_EQ(word.Type, "SS");
  EXPECT_EQ(word.EntryData, "");

  // A table of functions with one missing.
  functions_.ElementDegree = nullptr;
  fake_.analyses = {Nominal("bien", "DD")};
  // With one slot null the table is incomplete, so the same analysis that succeeded in the first
  // test now fails.
  EXPECT_FALSE(FindRoots(word));
}

TEST_F(RootListTest, FillingSkipsAnalysesBeyondTheRecordLimits) {
  FakeAnalysis long_root = Nominal("", "SS");
  long_root.root = std::string(100, 'r');
  FakeAnalysis longest_root = Nominal("", "SS");
  longest_root.root = std::string(99, 'r');
  FakeAnalysis long_prefix = Nominal("casa", "SS");
  long_prefix.prefix = std::string(50, 'p');
  FakeAnalysis longest_prefix = Nominal("casa", "SS");
  longest_prefix.prefix = std::string(49, 'p');
  FakeAnalysis long_type = Nominal("casa", "VST");
  // Traced against the limits: a 100-letter root, a 50-letter prefix and the three-letter type are
  // dropped, while the 99-letter root and the 49-letter prefix are kept.
  fake_.analyses = {long_root, longest_root, long_prefix, longest_prefix, long_type};
  RootWord word = Word("x");
  CFindRootWordInDic finder(functions_, tables_, dictionary_.get(), 1, word);
  ASSERT_TRUE(finder.Fill());
  ASSERT_EQ(finder.Analyses().size(), 2u);
  EXPECT_EQ(finder.Analyses()[0].Root.size(), 99u);
  EXPECT_EQ(finder.Analyses()[1].Prefix.size(), 49u);
  // Slot 1 reaches ReduceWord as "1", and the handle is still destroyed after filling.
  EXPECT_EQ(fake_.last_slot, "1");
  EXPECT_EQ(fake_.destroyed, 1);
}

TEST_F(RootListTest, FillingTakesPronounsAndCompoundRoots) {
  FakeAnalysis first = Verb("dar", 2, 0, 1, 0);
  first.direct = "lo";
  first.indirect = "me";
  FakeAnalysis second = Verb("dar", 2, 0, 1, 0);
  second.direct = "la";
  FakeAnalysis compound = Nominal("Arbeit|Platz", "SS");
  fake_.analyses = {first, second, compound};
  RootWord word = Word("x");
  CFindRootWordInDic finder(functions_, tables_, dictionary_.get(), 0, word);
  ASSERT_TRUE(finder.Fill());
  EXPECT_EQ(finder.DirectPronoun, "la");  // the last non-empty one
  EXPECT_EQ(finder.IndirectPronoun, "me");
  // The root containing '|' becomes the word's root during Fill.
  EXPECT_EQ(word.Root, "Arbeit|Platz");
  ASSERT_EQ(finder.Analyses().size(), 3u);
  EXPECT_EQ(finder.Analyses()[0].Mood, 2);
  EXPECT_EQ(finder.Analyses()[0].Person, 1);
}

TEST_F(RootListTest, OneCompoundRootKeepsTheWordsRoot) {
  fake_.analyses = {Nominal("Arbeit|Platz", "SS", 1)};
  RootWord word = Word("Arbeitsplaetze");
  word.EntryData = "before";
  ASSERT_TRUE(FindRoots(word));
  EXPECT_EQ(word.Root, "Arbeit|Platz");
  // With a single compound root, the entry is not read, so the earlier entry data survives.
  EXPECT_EQ(word.EntryData, "before");
  EXPECT_EQ(word.Type, "SS");
}

// Rows compare no gender, so the word keeps the gender its analyses agree
// on (a feminine one marks its meaning feminine), merged runs included;
// analyses that differ leave the row's gender.
TEST_F(RootListTest, GenderComesFromTheAnalysesThatAgree) {
  auto nominal = [](const char* root, const char* type, int number, int gender) {
    FakeAnalysis a = Nominal(root, type, number);
    a.gender = gender;
    return a;
  };
  auto verb = [](int mood, int person, int gender) {
    FakeAnalysis a = Verb("cantar", mood, 0, person, 0);
    a.gender = gender;
    return a;
  };
  struct Case {
    const char* what;
    std::vector<FakeAnalysis> analyses;
    int gender;
    bool feminine_mark;
  };
  // In the last case the genders are 1, 1, 1, 1 and 2; since they do not all agree, the word gets
  // gender 0 and no feminine mark.
  const Case cases[] = {
      {"one feminine plural noun", {nominal("casa", "SS", 1, 1)}, 1, true},
      {"one masculine noun", {nominal("casa", "SS", 1, 0)}, 0, false},
      {"a merged feminine run", {verb(1, 2, 1), verb(4, 2, 1)}, 1, true},
      {"a merged run that differs", {verb(1, 2, 1), verb(4, 2, 0)}, 0, false},
      {"five analyses that differ",
       {nominal("casa", "SS", 0, 1), nominal("casa", "SS", 0, 1), nominal("casa", "SS", 0, 1),
        nominal("casa", "SS", 0, 1), nominal("casa", "SS", 0, 2)},
       0, false},
  };
  for (const Case& c : cases) {
    fake_.analyses = c.analyses;
    RootWord word = Word("x");
    EXPECT_TRUE(FindRoots(word)) << c.what;
    EXPECT_EQ(word.Gender, c.gender) << c.what;
    EXPECT_EQ(word.FeminineMark, c.feminine_mark) << c.what;
  }
}

}  // namespace
}  // namespace qob
