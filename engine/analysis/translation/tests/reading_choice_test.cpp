// How word translation chooses among a word's readings: the client's
// meaning number, meanings text, frequency term databases and specialities,
// the words around the word, and the "!!" mark.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lookup_fixture.h"
#include "qob/term_database.h"
#include "qob/translation/translation_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

// A frequency term database that holds a fixed set of keys.
class KeySetDataBase : public CTermDataBase {
 public:
  explicit KeySetDataBase(std::set<std::string> keys) : keys_(std::move(keys)) {}
  // Exact set membership: a text is a key only when it is spelled exactly as stored.
  bool IsKey(const std::string& text) const override { return keys_.count(text) != 0; }

 private:
  std::set<std::string> keys_;
};

// Three readings: the first meaning (general), one of speciality AR, and
// one chosen by the context word banco.
constexpr const char* kThreeReadings = "\"edificio\", @AR\"hogar\"*, @[banco;dinero]\"orilla\"*";

// One row of the table: the word's entry, the client's settings, the sentence, and what the word
// should hold after the pass.
struct ChoiceCase {
  const char* name;
  const char* entry;         // the word's E value
  int32_t chosen;            // its ChosenMeaning
  const char* meanings;      // the client's meanings ("" none)
  const char* specialities;  // the client's specialities ("" none)
  bool by_statistics;        // the statistical mode
  const char* sentence;      // the sentence; its word "word" is translated
  const char* translation;   // expected Translation
  const char* speciality;    // expected Speciality
};

// The rows show the order of the choices (number, then meanings, then specialities, then context),
// with the first meaning as the fallback. A taken reading without a speciality mark reports GG,
// while the fallback leaves the speciality empty.
const ChoiceCase kChoiceCases[] = {
    {"NothingChosenTakesTheFirstMeaning", kThreeReadings, -1, "", "", false, "the word",
     "edificio", ""},
    {"NumberTakesThatReading", kThreeReadings, 2, "", "", false, "the word", "hogar", "AR"},
    {"NumberBeatsSpecialities", kThreeReadings, 2, "", "XY,GG", false, "the word", "hogar",
     "AR"},
    {"NumberBeatsMeanings", kThreeReadings, 1, "orilla", "", false, "the word", "edificio", "GG"},
    {"NumberZeroNamesNone", kThreeReadings, 0, "", "", false, "the word", "edificio", ""},
    {"NumberBeyondTheReadingsIsIgnored", kThreeReadings, 4, "", "", false, "the word",
     "edificio", ""},
    {"MeaningsListTheReading", kThreeReadings, -1, "casa;hogar", "", false, "the word", "hogar",
     "AR"},
    {"MeaningsMustMatchWhole", kThreeReadings, -1, "hoga;hogares", "", false, "the word",
     "edificio", ""},
    {"MeaningsBeatSpecialities", kThreeReadings, -1, "orilla", "AR", false, "the word", "orilla",
     "GG"},
    {"SpecialityTakesItsReading", kThreeReadings, -1, "", "AR", false, "the word", "hogar", "AR"},
    {"SpecialitiesInTheClientsOrder", "\"a\", @MD\"b\", @AR\"c\"", -1, "", "AR,MD", false,
     "the word", "c", "AR"},
    {"UnknownSpecialityChoosesNothing", kThreeReadings, -1, "", "ZZ", false, "the word",
     "edificio", ""},
    {"SpecialityBeatsContext", kThreeReadings, -1, "", "AR", false, "the banco word", "hogar",
     "AR"},
    {"ContextWordInTheSentence", kThreeReadings, -1, "", "", false, "the banco word", "orilla",
     ""},
    {"SecondContextWordCounts", kThreeReadings, -1, "", "", false, "dinero for the word",
     "orilla", ""},
    {"NoContextWordNoChoice", kThreeReadings, -1, "", "", false, "the bank word", "edificio",
     ""},
    {"MarkedReadingNotByNumber", "\"a\", @AR\"b!!\"", 2, "", "", false, "the word", "a", ""},
    {"MarkedReadingByNumberInStatistics", "\"a\", @AR\"b!!\"", 2, "", "", true, "the word",
     "b!!", "AR"},
    {"MarkedReadingNotBySpeciality", "\"a\", @AR\"b!!\"", -1, "", "AR", false, "the word", "a",
     ""},
    {"MarkedReadingSkippedForTheNextOfItsSpeciality", "\"a\", @AR\"b!!\", @AR\"c\"", -1, "",
     "AR", false, "the word", "c", "AR"},
    {"MarkedReadingNotByContext", "\"a\", @[banco]\"b!!\"", -1, "", "", false, "the banco word",
     "a", ""},
    {"MarkedReadingByContextInStatistics", "\"a\", @[banco]\"b!!\"", -1, "", "", true,
     "the banco word", "b!!", ""},
    {"MarkedReadingByMeanings", "\"a\", @AR\"b!!\"", -1, "b!!", "", false, "the word", "b!!",
     "AR"},
};

class ReadingChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ReadingChoiceTest, ChoosesTheReading) {
  const ChoiceCase& c = GetParam();
  SmallPair pair("En", "Es");
  CTranslationUser& user = *pair.user;
  // An empty meanings text is never passed to SetMeanings, while the specialities are set even
  // when empty.
  if (*c.meanings) user.SetMeanings(c.meanings);
  user.SetSpecialities(c.specialities);
  user.ByStatistics = c.by_statistics;

  auto sentence = SentenceOf(c.sentence);
  CWord* word = nullptr;
  // The last word spelled "word" is the one checked; each sentence in the table has exactly one.
  for (WordNode* n = sentence->Words.Head(); n; n = n->Next()) {
    if (n->Word()->Text == "word") word = n->Word();
  }
  ASSERT_NE(word, nullptr);
  word->Type = "SS";
  word->EntryData = c.entry;
  word->ChosenMeaning = c.chosen;
  {
    // The pass lives in its own block so that its destructor restores the types and removes the
    // boundary words before the checks.
    CTranslateWordsInSentence pass(&user, sentence.get(), nullptr, nullptr);
    pass.Run();
  }
  EXPECT_EQ(word->Translation, c.translation);
  EXPECT_EQ(word->OriginalTranslation, c.translation);
  // EntryData is checked as well, because both a taken reading and the fallback leave the meaning
  // there in place of the entry program.
  EXPECT_EQ(word->EntryData, c.translation);
  EXPECT_EQ(word->Speciality, c.speciality);
  EXPECT_TRUE(word->Resolved);
}

// Each instance is named by the row's name field, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Table, ReadingChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A taken reading brings its gender, number and reflexive mark; the
// context choice leaves the speciality empty.
TEST(ReadingChoice, TakenReadingBringsItsFeatures) {
  SmallPair pair("En", "Es");
  // Speciality AR makes the second reading the chosen one, so the features checked below come from
  // it.
  pair.user->SetSpecialities("AR");
  auto sentence = SentenceOf("word");
  CWord& w = *WordAt(*sentence, 0);
  w.Type = "VT";
  w.EntryData = "\"ir\", @AR\"casas\"*$!";
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
  }
  // TakeReading copies gender, number, reference and the reflexive flag from the reading; these
  // are the values this entry gives its second reading.
  EXPECT_EQ(w.Translation, "casas");
  EXPECT_EQ(w.Gender, 1);
  EXPECT_EQ(w.Number, 1);
  EXPECT_TRUE(w.Reflexive);
  EXPECT_EQ(w.Reference, -1);
  // Both readings stay listed after the choice; the first, which has no speciality mark, carries
  // GG.
  ASSERT_EQ(w.Readings.size(), 2u);
  EXPECT_EQ(w.Readings[0]->Meaning, "ir");
  EXPECT_EQ(w.Readings[0]->Speciality, "GG");
}

// The sentence's word lists count as context as well, but only where both
// lists have an entry.
TEST(ReadingChoice, ContextFromTheSentencesWordLists) {
  // Runs twice: once with both lists reaching the context word, once with only the keys reaching
  // it.
  for (const bool both : {true, false}) {
    SmallPair pair("En", "Es");
    auto sentence = SentenceOf("word");
    // Where only the keys reach the second entry, it is out of reach.
    sentence->WordKeys = {"x", both ? "y" : "orillas"};
    // With both lists, texts index 1 holds "orillas" and SentenceHas compares it. Without, the
    // texts list has one entry, so only index 0 of either list is compared and the key "orillas"
    // at index 1 is never seen.
    sentence->WordTexts = both ? std::vector<std::string>{"x", "orillas"}
                               : std::vector<std::string>{"x"};
    CWord& w = *WordAt(*sentence, 0);
    // The second reading is chosen only if "orillas" is found somewhere in the sentence; the
    // sentence's own word is "word".
    w.EntryData = "\"a\", @[orillas]\"b\"";
    {
      CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
      pass.Run();
    }
    EXPECT_EQ(w.Translation, both ? "b" : "a") << both;
  }
}

// One database case: the word's type, the keys of the second database, the client's meanings text
// and the expected translation.
struct FrequencyCase {
  const char* name;
  const char* type;
  std::set<std::string> keys;
  const char* meanings;
  const char* translation;
};

// Every row uses the readings edificio, hogar and orilla, with edificio as the fallback. PP lies
// outside the type list; an empty type lies inside it because an empty string is found in any
// text.
const FrequencyCase kFrequencyCases[] = {
    {"HeldMeaningTaken", "SS", {"orilla"}, "", "orilla"},
    {"FirstReadingHeldWins", "VT", {"orilla", "hogar"}, "", "hogar"},
    {"TypeOutsideTheListNotChosen", "PP", {"orilla"}, "", "edificio"},
    {"EmptyTypeBelongsToTheList", "", {"orilla"}, "", "orilla"},
    {"MeaningsTextFirst", "SS", {"orilla"}, "hogar", "hogar"},
    {"NothingHeld", "SS", {"playa"}, "", "edificio"},
};

class FrequencyChoiceTest : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyChoiceTest, ChoosesByTheDatabases) {
  const FrequencyCase& c = GetParam();
  SmallPair pair("En", "Es");
  // A first database holding only "nada" holds no reading, so each row also shows that later
  // databases are searched.
  pair.user->FrecTermDataBases.push_back(
      std::make_unique<KeySetDataBase>(std::set<std::string>{"nada"}));
  pair.user->FrecTermDataBases.push_back(std::make_unique<KeySetDataBase>(c.keys));
  // Set only in MeaningsTextFirst, where the meanings text picks hogar before the databases, which
  // would give orilla, are asked.
  if (*c.meanings) pair.user->SetMeanings(c.meanings);
  auto sentence = SentenceOf("word");
  CWord& w = *WordAt(*sentence, 0);
  w.Type = c.type;
  w.EntryData = kThreeReadings;
  {
    CTranslateWordsInSentence pass(pair.user.get(), sentence.get(), nullptr, nullptr);
    pass.Run();
  }
  EXPECT_EQ(w.Translation, c.translation);
}

// Instances are named by the row's name field, as in the table above.
INSTANTIATE_TEST_SUITE_P(Table, FrequencyChoiceTest, ::testing::ValuesIn(kFrequencyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qob
