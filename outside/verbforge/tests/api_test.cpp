// The exported C interface of libverbforge.so: languages opened by number,
// user handles, the failure results of bad handles and arguments, the tense
// rows, variants, and finding the exports by name and ordinal.
#include "verbforge/verbforge.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/modules/modules.h"
#include "qob/dictionary/huge_dic.h"
#include "platform/system/registry.h"
#include "test_data.h"

namespace {

using verbforge::testing::Cp;
using verbforge::testing::DataRoot;
using verbforge::testing::U8;

// Opens Spanish and English for one test and closes them again, so every
// test leaves the library's reference counts as it found them.
class VerbforgeApi : public ::testing::Test {
 protected:
  // The data path is set before every open because VfOpen looks for a language's folder under it.
  // A failed ASSERT here ends the test before its body runs, so no test in this fixture runs
  // against a language that did not open.
  void SetUp() override {
    VfSetDataPath(DataRoot().c_str());
    ASSERT_EQ(VfOpen("0"), 1);
    ASSERT_EQ(VfOpen("1"), 1);
    user_ = VfOpenUser();
    ASSERT_NE(user_, 0);
  }
  // There is one VfClose for each VfOpen in SetUp, because opens are counted and a language stays
  // open until its count returns to zero. The user is closed first, while both languages are still
  // open.
  void TearDown() override {
    VfCloseUser(user_);
    VfClose("0");
    VfClose("1");
  }
  // Person and number keep the library's codes: persons 0 to 2 with numbers 0 and 1 name the
  // personal slots, and person 3 with number 2 names the non-personal forms. Negation and feature
  // default to 0, which gives the plain simple form.
  std::string Conj(const char* lang, const char* verb, int mood, int time, int person,
                   int number, int negation = 0, int feature = 0) {
    const char* r = VfUserConjugaVerb(user_, lang, Cp(verb).c_str(), mood, time, person, number,
                                      negation, feature);
    // A null result becomes "<null>" because building a std::string from a null pointer is
    // undefined. It also keeps a failed call apart from "-", which is the library's answer for a
    // form that does not exist.
    return r == nullptr ? "<null>" : U8(r);
  }
  // Stays 0 until SetUp runs; SetUp asserts that VfOpenUser never returns 0, and test 503 expects
  // a call on handle 0 to give null.
  intptr_t user_ = 0;
};

// "-" from a valid call is a result, not a failure. Mood 2, person 0 is the first person singular
// of the imperative, which has no form, yet the call still returns a string.
TEST_F(VerbforgeApi, ConjugatesAndAgreesThroughTheCInterface) {
  EXPECT_EQ(Conj("0", "tener", 1, 0, 0, 0), "tengo");
  EXPECT_EQ(Conj("0", "hablar", 2, 0, 0, 0), "-");
  EXPECT_EQ(Conj("0", "hablar", 1, 0, 2, 0, 0, 1), "ha hablado");
  EXPECT_EQ(Conj("1", "go", 1, 1, 2, 0), "went");
  EXPECT_EQ(Conj("1", "walk", 1, 0, 2, 0, 1, 0), "does not walk");
  // Grouped moods answer with their first mood: "come" as indicative or
  // imperative (12) is the indicative, subjunctive or imperative (7) the
  // subjunctive, imperative or infinitive (13) the imperative.
  EXPECT_EQ(Conj("1", "eat", 12, 0, 2, 0), "eats");
  EXPECT_EQ(Conj("0", "comer", 12, 0, 2, 1), "comen");
  EXPECT_EQ(Conj("0", "comer", 7, 0, 2, 0), "coma");
  EXPECT_EQ(Conj("0", "comer", 13, 0, 1, 0), "come");
  // Mood 17 is outside the codes the library accepts, so it answers "-" rather than null.
  EXPECT_EQ(Conj("0", "comer", 17, 0, 2, 0), "-");
  EXPECT_STREQ(VfUserConcordWords(user_, "0", "blanca", 0, 0, 0, 1, 0), "blancas");
  EXPECT_STREQ(VfUserConcordWords(user_, "0", "la", 0, 0, 0, 1, 0), "las");
  // A word that is already plural, asked for the plural, comes back unchanged.
  EXPECT_STREQ(VfUserConcordWords(user_, "0", "blancas", 0, 0, 0, 1, 0), "blancas");
  EXPECT_STREQ(VfUserConcordWords(user_, "1", "man", 0, 0, 0, 1, 0), "men");
  EXPECT_STREQ(VfUserDeclineNoun(user_, "0", "casa", 0, 1, 1), "casas");
  EXPECT_STREQ(VfUserDeclineAdjective(user_, "0", "blanco", 1, 1, 1, 0), "blancas");
  // Only German provides dictionary 14, so the same request on an open Spanish language gives
  // null.
  EXPECT_EQ(VfGetDictionary("0", 14), nullptr);
}

// Italian and French through the C interface: the short imperatives that
// take attached pronouns, negated and compound forms, agreement.
TEST(VerbforgeApiRomance, ItalianAndFrench) {
  // This test opens Italian and French itself instead of using the fixture, so it must close them
  // and the user it opens at its end to leave the counts balanced.
  VfSetDataPath(DataRoot().c_str());
  ASSERT_EQ(VfOpen("2"), 1);
  ASSERT_EQ(VfOpen("4"), 1);
  const intptr_t user = VfOpenUser();
  auto conj = [&](const char* lang, const char* verb, int mood, int time, int person, int number,
                  int negation, int feature) {
    const char* r = VfUserConjugaVerb(user, lang, Cp(verb).c_str(), mood, time, person, number,
                                      negation, feature);
    return r == nullptr ? std::string("<null>") : U8(r);
  };
  // Second person singular imperatives of these verbs are the short forms, so no regular ending
  // can be assumed for this slot.
  EXPECT_EQ(conj("2", "dare", 2, 0, 1, 0, 0, 0), "da");
  EXPECT_EQ(conj("2", "fare", 2, 0, 1, 0, 0, 0), "fa");
  EXPECT_EQ(conj("2", "dire", 2, 0, 1, 0, 0, 0), "di");
  EXPECT_EQ(conj("2", "stare", 2, 0, 1, 0, 0, 0), "sta");
  EXPECT_EQ(conj("2", "andare", 2, 0, 1, 0, 0, 0), "va");
  // With negation, the second person singular imperative is the infinitive after "non", not the
  // imperative form tested above.
  EXPECT_EQ(conj("2", "parlare", 2, 0, 1, 0, 1, 0), "non parlare");
  EXPECT_EQ(conj("2", "parlare", 1, 0, 2, 0, 0, 1), "ha parlato");
  EXPECT_EQ(conj("2", "andare", 1, 0, 2, 1, 0, 1), "sono andati");
  EXPECT_EQ(conj("4", "parler", 1, 0, 2, 0, 1, 0), "ne parle pas");
  EXPECT_EQ(conj("4", "aimer", 1, 0, 2, 0, 1, 0), "n'aime pas");
  EXPECT_EQ(conj("4", "parler", 1, 0, 2, 0, 1, 1), "n'a pas parlé");
  EXPECT_EQ(conj("4", "aller", 1, 0, 2, 1, 0, 1), "sont allés");
  EXPECT_EQ(conj("4", "parler", 2, 0, 0, 0, 0, 0), "-");
  EXPECT_STREQ(VfUserConcordWords(user, "2", "bianco", 0, 0, 1, 1, 0), "bianche");
  EXPECT_STREQ(VfUserConcordWords(user, "2", "uomo", 0, 0, 0, 1, 0), "uomini");
  EXPECT_EQ(U8(VfUserConcordWords(user, "4", Cp("œil").c_str(), 0, 0, 0, 1, 0)), "yeux");
  EXPECT_STREQ(VfUserConcordWords(user, "4", "le", 0, 0, 1, 0, 0), "la");
  EXPECT_STREQ(VfUserDeclineAdjective(user, "4", "grand", 1, 1, 1, 0), "grandes");
  // Italian and French each have 11 tense rows, Spanish 13, and English and German 8 (tests 486
  // and 467). Code that walks the rows must ask VfTenseCount and not assume a count.
  EXPECT_EQ(VfTenseCount("2"), 11);
  EXPECT_EQ(VfTenseCount("4"), 11);
  EXPECT_EQ(VfGetDictionary("2", 14), nullptr);
  EXPECT_EQ(VfGetDictionary("4", 14), nullptr);
  VfCloseUser(user);
  VfClose("2");
  VfClose("4");
}

// Dictionary 14: the separable verbs of the German data, in the dictionary
// object's layout, owned by the library until the last VfClose of German.
TEST(VerbforgeApiGerman, SeparableVerbDictionary) {
  // German is opened twice, so its count is 2. The dictionary then survives the first close at 448
  // and is gone after the second at 451. The pointer from 436 is not used after that last close.
  VfSetDataPath(DataRoot().c_str());
  ASSERT_EQ(VfOpen("3"), 1);
  ASSERT_EQ(VfOpen("3"), 1);
  auto* dictionary = static_cast<qob::CHugeDic*>(VfGetDictionary("3", 14));
  ASSERT_NE(dictionary, nullptr);
  std::string data;
  // Lookup returns 1 for a separable verb and writes its particle, with a leading ".", into data.
  // It returns 0 for a verb with no particle.
  EXPECT_EQ(dictionary->Lookup("anfangen", data), 1);
  EXPECT_EQ(data, ".an");
  EXPECT_EQ(dictionary->Lookup(Cp("zurückkommen"), data), 1);
  EXPECT_EQ(U8(data), ".zurück");
  EXPECT_EQ(dictionary->Lookup("machen", data), 0);
  EXPECT_EQ(dictionary->Lookup("besuchen", data), 0);
  // A dictionary number other than 14, a language without that dictionary, and a language that is
  // not open all give null.
  EXPECT_EQ(VfGetDictionary("3", 13), nullptr);
  EXPECT_EQ(VfGetDictionary("0", 14), nullptr);
  EXPECT_EQ(VfGetDictionary("9", 14), nullptr);
  VfClose("3");
  EXPECT_EQ(VfGetDictionary("3", 14), dictionary);  // still open once
  EXPECT_EQ(dictionary->Lookup("aufstehen", data), 1);
  VfClose("3");
  EXPECT_EQ(VfGetDictionary("3", 14), nullptr);

  // Through the C interface: the particle after the form, declension.
  ASSERT_EQ(VfOpen("3"), 1);
  const intptr_t user = VfOpenUser();
  // The separated particle follows the finite form, joined by ".", while the participle (mood 6)
  // keeps it attached as "angefangen".
  EXPECT_EQ(U8(VfUserConjugaVerb(user, "3", "anfangen", 1, 0, 2, 0, 0, 0)), "fängt.an");
  EXPECT_STREQ(VfUserConjugaVerb(user, "3", "anfangen", 6, 0, 3, 2, 0, 0), "angefangen");
  // The index call reports how many variants exist through count. Index 0 and index 1 of the
  // plural of "Bank" are different words.
  unsigned short count = 0;
  EXPECT_STREQ(VfUserDeclineNounIndex(user, "3", "Bank", 0, 1, 1, &count, 0), "Banken");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(U8(VfUserDeclineNounIndex(user, "3", "Bank", 0, 1, 1, &count, 1)), "Bänke");
  EXPECT_EQ(U8(VfUserConcordWordsIndex(user, "3", "Bank", 0, 0, 0, 1, 0, &count, 1)), "Bänke");
  EXPECT_STREQ(VfUserDeclineNoun(user, "3", "Haus", 0, 0, 4), "Hauses");
  EXPECT_EQ(U8(VfUserDeclineAdjective(user, "3", Cp("groß").c_str(), 1, 0, 3, 2)), "großen");
  EXPECT_STREQ(VfUserDeclineAdjective(user, "3", "der", 0, 0, 3, 0), "dem");
  EXPECT_EQ(VfTenseCount("3"), 8);
  VfCloseUser(user);
  VfClose("3");
}

TEST_F(VerbforgeApi, VariantsAndTheirCount) {
  // Count starts at 99 so the check at 475 shows that the call really wrote it.
  unsigned short count = 99;
  EXPECT_STREQ(VfUserConcordWordsIndex(user_, "1", "person", 0, 0, 0, 1, 0, &count, 0), "people");
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(VfUserConcordWordsIndex(user_, "1", "person", 0, 0, 0, 1, 0, &count, 1), "persons");
  // An index past the last variant gives "-". With a null count pointer and index -1, the call
  // also gives "-".
  EXPECT_STREQ(VfUserConcordWordsIndex(user_, "1", "person", 0, 0, 0, 1, 0, &count, 2), "-");
  EXPECT_STREQ(VfUserConcordWordsIndex(user_, "1", "person", 0, 0, 0, 1, 0, nullptr, -1), "-");
  count = 0;
  EXPECT_STREQ(VfUserDeclineNounIndex(user_, "0", "club", 0, 1, 1, &count, 1), "clubs");
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(VfUserDeclineNounIndex(user_, "0", "casa", 0, 1, 1, &count, 0), "casas");
  EXPECT_EQ(count, 1);
}

// Row 9 of Spanish is mood 4 with time 2, and its flag is 1. MatchVerb skips flagged rows, so
// "hablare" finds nothing at 570. A row index at or past the count, or below zero, gives -1.
TEST_F(VerbforgeApi, TenseRows) {
  ASSERT_EQ(VfTenseCount("0"), 13);
  EXPECT_EQ(VfTenseMood("0", 0), 0);
  EXPECT_EQ(VfTenseMood("0", 1), 1);
  EXPECT_EQ(VfTenseTime("0", 2), 1);
  EXPECT_EQ(VfTenseMood("0", 9), 4);
  EXPECT_EQ(VfTenseTime("0", 9), 2);
  EXPECT_EQ(VfTenseFlag("0", 9), 1);
  EXPECT_EQ(VfTenseFlag("0", 1), 0);
  EXPECT_EQ(VfTenseMood("0", 13), -1);
  EXPECT_EQ(VfTenseFlag("0", -1), -1);
  ASSERT_EQ(VfTenseCount("1"), 8);
  EXPECT_EQ(VfTenseFlag("1", 3), 1);
  // Italian is not open in this fixture, so its count is 0; a null code also gives 0.
  EXPECT_EQ(VfTenseCount("2"), 0);
  EXPECT_EQ(VfTenseCount(nullptr), 0);
}

// Every call here returns null, not "-". This covers handles 0, -1 and an unknown value, a null
// language or verb, a code of two characters, and a language that is not open.
TEST_F(VerbforgeApi, BadHandlesAndArgumentsGiveNull) {
  EXPECT_EQ(VfUserConjugaVerb(0, "0", "hablar", 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConjugaVerb(-1, "0", "hablar", 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConjugaVerb(user_ + 1000, "0", "hablar", 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConjugaVerb(user_, nullptr, "hablar", 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConjugaVerb(user_, "0", nullptr, 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConjugaVerb(user_, "00", "hablar", 1, 0, 0, 0, 0, 0), nullptr);
  // A language that is not open gives no forms.
  EXPECT_EQ(VfUserConjugaVerb(user_, "2", "parlare", 1, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(VfUserConcordWords(user_, "9", "x", 0, 0, 0, 1, 0), nullptr);
  // A closed handle is not found again, and handles are not reused.
  const intptr_t other = VfOpenUser();
  ASSERT_NE(other, 0);
  EXPECT_NE(other, user_);
  VfCloseUser(other);
  EXPECT_EQ(VfUserConcordWords(other, "0", "la", 0, 0, 0, 1, 0), nullptr);
  EXPECT_NE(VfOpenUser(), other);
  VfCloseUser(other);  // closing twice is harmless
}

// mine is compared only after the second call on the other handle. The check therefore needs each
// handle to keep its own result, so one user's call does not overwrite another's.
TEST_F(VerbforgeApi, ResultsBelongToTheirUser) {
  const intptr_t other = VfOpenUser();
  const char* mine = VfUserConjugaVerb(user_, "0", "ser", 1, 0, 0, 0, 0, 0);
  const char* theirs = VfUserConjugaVerb(other, "0", "ir", 1, 0, 0, 0, 0, 0);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  EXPECT_STREQ(mine, "soy");
  EXPECT_STREQ(theirs, "voy");
  VfCloseUser(other);
}

// Form matching as word reduction does it: every enumerated personal row,
// then the non-personal moods asked with the time of the last such row.
std::vector<std::string> MatchVerb(intptr_t user, const char* lang, const char* verb,
                                   const char* word) {
  // The comparison at 549 is between a std::string and a const char*, so it compares text. Each
  // match is recorded as "mood.time pn".
  std::vector<std::string> found;
  const short rows = VfTenseCount(lang);
  int last_time = 0;
  for (short row = 0; row < rows; ++row) {
    const int mood = VfTenseMood(lang, row);
    // Flagged rows are skipped, and so are the non-personal moods 0, 5 and 6, which are asked once
    // at the end. Skipped rows do not update last_time.
    if (VfTenseFlag(lang, row) == 1 || mood == 0 || mood == 5 || mood == 6) continue;
    const int time = VfTenseTime(lang, row);
    last_time = time;
    for (int p = 0; p < 3; ++p) {
      for (int n = 0; n < 2; ++n) {
        const char* f = VfUserConjugaVerb(user, lang, Cp(verb).c_str(), mood, time, p, n, 0, 0);
        if (f != nullptr && Cp(word) == f) {
          found.push_back(std::to_string(mood) + "." + std::to_string(time) + " " +
                          std::to_string(p) + std::to_string(n));
        }
      }
    }
  }
  // The non-personal moods are asked with person 3 and number 2, and with the time of the last
  // personal row. For hablar, "hablado" matches only mood 6, which gives {"6"} at 569.
  for (int mood : {0, 5, 6}) {
    const char* f = VfUserConjugaVerb(user, lang, Cp(verb).c_str(), mood, last_time, 3, 2, 0, 0);
    if (f != nullptr && Cp(word) == f) found.push_back(std::to_string(mood));
  }
  return found;
}

TEST_F(VerbforgeApi, FormMatchingFindsEveryAnalysis) {
  using V = std::vector<std::string>;
  // "hablamos" is the first person plural (p 0, n 1) of both the present (1.0) and the preterite
  // (1.1), so two analyses come back.
  EXPECT_EQ(MatchVerb(user_, "0", "hablar", "hablamos"), (V{"1.0 01", "1.1 01"}));
  EXPECT_EQ(MatchVerb(user_, "0", "hablar", "hablara"), (V{"4.3 00", "4.3 20"}));
  EXPECT_EQ(MatchVerb(user_, "0", "hablar", "hablad"), (V{"2.0 11"}));
  EXPECT_EQ(MatchVerb(user_, "0", "ser", "sea"), (V{"4.0 00", "4.0 20", "2.0 20"}));
  EXPECT_EQ(MatchVerb(user_, "0", "hablar", "hablado"), (V{"6"}));
  EXPECT_EQ(MatchVerb(user_, "0", "hablar", "hablare"), V{});  // future subjunctive: skipped
  EXPECT_EQ(MatchVerb(user_, "1", "go", "gone"), (V{"6"}));
  EXPECT_EQ(MatchVerb(user_, "1", "go", "goes"), (V{"1.0 20"}));
  EXPECT_EQ(MatchVerb(user_, "1", "be", "were"), (V{"1.1 01", "1.1 10", "1.1 11", "1.1 21"}));
  EXPECT_EQ(MatchVerb(user_, "1", "walk", "walking"), (V{"5"}));
  EXPECT_EQ(MatchVerb(user_, "1", "walk", "walk").size(), 6u);  // 5 present persons and the infinitive
}

// VfTenseCount is used here to test whether a language is open: 8 while one open remains, 0 after
// the last close. Extra closes leave the count at zero.
TEST(VerbforgeApiOpen, ReferencesCountAndMissingDataFails) {
  VfSetDataPath(DataRoot().c_str());
  EXPECT_EQ(VfOpen("1"), 1);
  EXPECT_EQ(VfOpen("1"), 1);
  VfClose("1");
  EXPECT_EQ(VfTenseCount("1"), 8);  // still open once
  VfClose("1");
  EXPECT_EQ(VfTenseCount("1"), 0);
  VfClose("1");  // closing more often than opened is harmless

  EXPECT_EQ(VfOpen("5"), 0);  // no Portuguese data
  EXPECT_EQ(VfOpen("6"), 0);
  EXPECT_EQ(VfOpen(nullptr), 0);
  EXPECT_EQ(VfOpen(""), 0);
  // A path with no data and a null path both make opening fail. This test leaves the data path
  // null, which is harmless because every other test sets the path before its first open.
  VfSetDataPath("/nonexistent");
  EXPECT_EQ(VfOpen("0"), 0);
  VfSetDataPath(nullptr);
  EXPECT_EQ(VfOpen("0"), 0);
}

// Opening only finds a language's folder; its files are read by the first
// call that needs them. A folder whose files do not load still opens, and
// then answers nothing; the language opened again from sound data answers.
TEST(VerbforgeApiOpen, FilesAreReadOnFirstUse) {
  // mkdtemp replaces the XXXXXX suffix in place, so the pattern has to be a writable char array.
  char folder[] = "/tmp/verbforge_lazy_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::filesystem::path root = folder;
  std::filesystem::create_directories(root / "verbforge" / "en");
  // The second line of this file is not a directive. The open still succeeds because opening only
  // finds the folder, but no tense rows or forms can be read.
  std::ofstream(root / "verbforge" / "en" / "language.txt") << "language 1 en\nnot a directive\n";
  VfSetDataPath(root.c_str());
  EXPECT_EQ(VfOpen("1"), 1);
  EXPECT_EQ(VfTenseCount("1"), 0);
  // The same user handle is used before and after the language is closed and opened again, so
  // handles do not depend on a language being open.
  const intptr_t user = VfOpenUser();
  EXPECT_EQ(VfUserConjugaVerb(user, "1", "go", 1, 1, 2, 0, 0, 0), nullptr);
  VfClose("1");
  VfSetDataPath(DataRoot().c_str());
  EXPECT_EQ(VfOpen("1"), 1);
  const char* went = VfUserConjugaVerb(user, "1", "go", 1, 1, 2, 0, 0, 0);
  EXPECT_STREQ(went == nullptr ? "<null>" : went, "went");
  VfCloseUser(user);
  VfClose("1");
  std::filesystem::remove_all(root);
}

// With no data path, the registry's QobRootDir names the data root.
TEST(VerbforgeApiOpen, RegistryPathNamesTheDataRoot) {
  char folder[] = "/tmp/verbforge_registry_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  // With the data path null, VfOpen reads QobRootDir from the key named by VfSetRegPath under this
  // registry root. A key that does not exist makes the open fail.
  platform::system::SetRegistryRoot(folder);
  ASSERT_EQ(platform::system::registry::WriteString(platform::system::Hive::kLocalMachine,
                                                    "Software\\VerbforgeTest", "QobRootDir",
                                                    DataRoot()),
            platform::system::ERROR_SUCCESS);
  VfSetDataPath(nullptr);
  VfSetRegPath("Software\\VerbforgeTest");
  EXPECT_EQ(VfOpen("1"), 1);
  EXPECT_EQ(VfTenseCount("1"), 8);
  VfClose("1");
  VfSetRegPath("Software\\Missing");
  EXPECT_EQ(VfOpen("1"), 0);
  // The registry path and root are cleared before the folder is removed, so later tests do not
  // read a registry that is no longer there.
  VfSetRegPath(nullptr);
  platform::system::SetRegistryRoot("");
  std::system((std::string("rm -rf ") + folder).c_str());
}

TEST(VerbforgeModule, ExportsByNameAndOrdinal) {
  // The export table must hold exactly the 17 entries listed below. Ordinals have gaps, and a
  // missing ordinal such as 3 gives null, so each export must be found by its ordinal and by its
  // name at the same address.
  const platform::modules::Module m = platform::modules::Module::Load("Verbforge");
  ASSERT_TRUE(m.IsLoaded());
  ASSERT_NE(m.Table(), nullptr);
  EXPECT_EQ(m.Table()->count, 17u);
  const std::pair<uint32_t, const char*> named[] = {
      {1, "VfOpen"},           {2, "VfClose"},        {5, "VfTenseCount"},
      {7, "VfTenseMood"},      {8, "VfTenseTime"},    {9, "VfTenseFlag"},
      {28, "VfGetDictionary"}, {32, "VfSetDataPath"}, {36, "VfSetRegPath"},
      {40, "VfOpenUser"},      {41, "VfCloseUser"},   {42, "VfUserConjugaVerb"},
      {43, "VfUserDeclineNoun"}, {44, "VfUserDeclineNounIndex"},
      {45, "VfUserDeclineAdjective"}, {46, "VfUserConcordWords"},
      {47, "VfUserConcordWordsIndex"},
  };
  for (const auto& [ordinal, name] : named) {
    void* by_name = m.Find(name);
    EXPECT_NE(by_name, nullptr) << name;
    EXPECT_EQ(m.Find(ordinal), by_name) << name;
  }
  EXPECT_EQ(m.Find(3u), nullptr);
}

}  // namespace
