/*
 * Tests CLanguageData end to end against the built data root and copies of it in temporary
 * folders. It covers loading the bundled languages and applying their patterns, saving data files
 * byte for byte as read, and keeping empty members in place. It also covers refusing truncated
 * files, which dictionaries a load needs and which it only uses when present, and the calls made
 * to the outside libraries over a language's life. Those calls are checked through recording fakes
 * and through the linked conjugation library.
 */
#include "qob/langdata/language_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/archive/stream.h"
#include "platform/system/files.h"
#include "test_support.h"
#include "verbforge/codes.h"

namespace qob {
namespace {

using langdata_test::BuiltDataRoot;
using langdata_test::CopyBuiltData;
using langdata_test::FakeConjugation;
using langdata_test::FakeReduction;
using langdata_test::ReadBytes;
using langdata_test::TempFolder;
using langdata_test::WriteBytes;
using platform::system::PathExists;
using platform::system::RemovePath;

TEST(LanguageData, BundledLanguagesLoadWithTheirSettingsAndPatterns) {
  CLanguageData english("En", BuiltDataRoot());
  ASSERT_TRUE(english.LoadLanguage()) << english.LastError();
  // The language number is the language's id as text: "1" for English here, "0" for Spanish below,
  // and "2" for Italian in the binding test.
  EXPECT_EQ(english.LanguageNumber(), "1");
  // ReadSettings reads the settings from the settings dictionary after the data file; a key the
  // dictionary lacks reads as an empty string.
  EXPECT_EQ(english.GetVerbTypes(), "VT,VI,VR,VA,HT,HI,BE,HA,PT,PI,GT,GI");
  EXPECT_EQ(english.GetGradeTypes(), "AA,DD");
  EXPECT_EQ(english.GetFeminineIfAsteriskTypes(), "");
  std::string entry;
  // Lookup returns 1 on a hit and fills the entry text. OpenDictionary opened the dictionary from
  // EnPNoun.DIC.
  EXPECT_EQ(english.Dictionary(CLanguageData::kProperNounDictionary)->Lookup("London", entry), 1);
  EXPECT_EQ(entry, "#TNP");

  const CSGrepArray* classes = english.PatternArray(CLanguageData::kTokenClassPatterns);
  ASSERT_NE(classes, nullptr);
  const struct {
    const char* token;
    int id;
  } tokens[] = {{"house", 24},   {"123", 8},  {"3.5", 14},    {"  ", 0},
                {"?", 6},        {".", 5},    {"--", 5},      {"U.S.A.", 20},
                {"Mr.", 17},     {"2nd", 21}, {"(a b)", 44},  {"well-known", 50},
                {"o'clock", 24}, {"%", 37},   {"\\par ", 49}, {"x7y", -1}};
  // FindFirstMatch gives the id tied to the first pattern that matches, and -1 when none does, as
  // for "x7y".
  for (const auto& t : tokens) EXPECT_EQ(classes->FindFirstMatch(t.token), t.id) << t.token;

  const CSGrepArray* contractions = english.PatternArray(CLanguageData::kContractionPatterns);
  ASSERT_NE(contractions, nullptr);
  const struct {
    const char* text;
    const char* expected;
  } texts[] = {{"I don't know.", "I do not know ."},
               {"They can't go and won't stay", "They can not go and will not stay"},
               {"I'm sure you're right...", "I am sure you are right ..."},
               {"3.5", "3.5"}};
  for (const auto& t : texts) {
    std::string text = t.text;
    // Apply rewrites the text in place; "3.5" coming back unchanged shows the patterns leave a
    // decimal point alone.
    contractions->Apply(text, true);
    EXPECT_EQ(text, t.expected);
  }

  CLanguageData spanish("Es", BuiltDataRoot());
  ASSERT_TRUE(spanish.LoadLanguage()) << spanish.LastError();
  EXPECT_EQ(spanish.LanguageNumber(), "0");
  EXPECT_EQ(spanish.GetFeminineIfAsteriskTypes(), "SS");
  std::string text = "Al final del camino va al mercado.";
  spanish.PatternArray(CLanguageData::kContractionPatterns)->Apply(text, true);
  EXPECT_EQ(text, "A el final de el camino va a el mercado .");
  EXPECT_EQ(spanish.PatternArray(CLanguageData::kTokenClassPatterns)->FindFirstMatch("3\xBA"), 22);
  // The opening marks are the source sentence's own (class 0, never a
  // word); the closing ones are words.
  EXPECT_EQ(spanish.PatternArray(CLanguageData::kTokenClassPatterns)->FindFirstMatch("\xBF"), 0);
  EXPECT_EQ(spanish.PatternArray(CLanguageData::kTokenClassPatterns)->FindFirstMatch("?"), 6);
}

// Elision and contraction of the bundled Italian, French and German data:
// what the source patterns take apart, and what the detail patterns put
// back together in word-for-word output.
TEST(LanguageData, BundledContractionsAndDetails) {
  const struct {
    const char* code;
    int array;
    const char* text;
    const char* expected;
  } cases[] = {
      {"It", CLanguageData::kContractionPatterns, "l'uomo dell'anno va al mare nella citt\xE0",
       "lo uomo di lo anno va a il mare in la citt\xE0"},
      {"It", CLanguageData::kDetailPatterns, "il albero di il cane a il mare in la casa",
       "l'albero del cane al mare nella casa"},
      {"It", CLanguageData::kContractionPatterns, "quand'ero qui, dov'era lui?",
       "quando ero qui, dove era lui?"},
      {"It", CLanguageData::kDetailPatterns, "Puoi fare mi un favore per aiutare ti domani",
       "Puoi farmi un favore per aiutarti domani"},
      {"It", CLanguageData::kDetailPatterns, "Lei si \xE8 svegliato, lei \xE8 andato via",
       "Lei si \xE8 svegliata, lei \xE8 andata via"},
      {"Fr", CLanguageData::kContractionPatterns, "c'est l'homme qu'il voit du pain",
       "ce est le homme que il voit de le pain"},
      {"Fr", CLanguageData::kDetailPatterns, "le homme de le pays \xE0 le march\xE9 de les amis",
       "l'homme du pays au march\xE9 des amis"},
      {"Fr", CLanguageData::kDetailPatterns, "ma amie m'ai lev\xE9 et ils se ont lev\xE9",
       "mon amie me suis lev\xE9 et ils se sont lev\xE9s"},
      {"Fr", CLanguageData::kDetailPatterns, "Elle s'a r\xE9veill\xE9 t\xF4t.",
       "Elle s'est r\xE9veill\xE9"
       "e t\xF4t."},
      {"Fr", CLanguageData::kDetailPatterns,
       "Jamais j'ai vu \xE7"
       "a.",
       "Je n'ai jamais vu \xE7"
       "a."},
      {"Fr", CLanguageData::kDetailPatterns, "il n'a mang\xE9 jamais", "il n'a jamais mang\xE9"},
      {"De", CLanguageData::kContractionPatterns, "zum Haus im Garten am Tag",
       "zu dem Haus in dem Garten an dem Tag"},
      {"De", CLanguageData::kDetailPatterns, "zu dem Haus in dem Garten", "zum Haus im Garten"},
  };
  // A fresh language is loaded for every case, so each case sees only its own language's arrays.
  for (const auto& c : cases) {
    CLanguageData language(c.code, BuiltDataRoot());
    ASSERT_TRUE(language.LoadLanguage()) << language.LastError();
    std::string text = c.text;
    language.PatternArray(c.array)->Apply(text, true);
    EXPECT_EQ(text, c.expected) << c.code << " " << c.array;
  }
}

TEST(LanguageData, BundledDataFilesRoundTripByteForByte) {
  TempFolder folder;
  for (const char* code : {"En", "Es", "It", "Fr", "De"}) {
    // The path is the one LoadLanguage builds: root, language code, "Data", ".dat".
    const std::string original = BuiltDataRoot() + "/" + code + "Data.dat";
    CLanguageData language(code, BuiltDataRoot());
    ASSERT_TRUE(language.LoadArchive(original)) << language.LastError();
    const std::string copy = folder.File(std::string(code) + ".dat");
    ASSERT_TRUE(language.SaveArchive(copy)) << language.LastError();
    // Equal bytes show that Serialize stores exactly what it loads, in the same member order,
    // including the rule dictionaries' order 2, 0, 1, 3.
    EXPECT_TRUE(ReadBytes(copy) == ReadBytes(original)) << code << " differs";
  }
}

// A language that was never loaded has no pattern arrays and no dictionary
// contents; it saves as empty members and reads back member for member.
TEST(LanguageData, UnloadedLanguageSavesEmptyMembersThatKeepTheirPlaces) {
  TempFolder folder;
  CLanguageData empty("Es", folder.path());
  // Nothing was loaded, so every pattern array is null and SerializeMembers stores an empty array
  // for each.
  ASSERT_TRUE(empty.SaveArchive(folder.File("empty.dat"))) << empty.LastError();
  CLanguageData reloaded("Es", folder.path());
  ASSERT_TRUE(reloaded.LoadArchive(folder.File("empty.dat"))) << reloaded.LastError();
  // Loading creates all arrays before reading, so every one is there and empty.
  for (int i = 0; i < CLanguageData::kPatternArrayCount; ++i) {
    ASSERT_NE(reloaded.PatternArray(i), nullptr);
    EXPECT_EQ(reloaded.PatternArray(i)->GetSize(), 0u);
  }
  ASSERT_TRUE(reloaded.SaveArchive(folder.File("again.dat")));
  // Same bytes again: an empty member stored from a null array is written the same as one stored
  // from a loaded empty array.
  EXPECT_TRUE(ReadBytes(folder.File("again.dat")) == ReadBytes(folder.File("empty.dat")));

  // One dictionary filled among empty ones stays where it was.
  CLanguageData one("Es", folder.path());
  CHugeDic& settings = *one.Dictionary(CLanguageData::kSettingsDictionary);
  // The dictionary file is made in the temporary folder with mode 6, the mode LoadLanguage picks
  // when GetWindowsMajorVersion is above 5.
  ASSERT_EQ(settings.Create(folder.File("settings.DIC"), 6, CHugeDic::kDefaultPartSize), 1);
  ASSERT_EQ(settings.AddEntry("GRADE", "AA"), 1);
  ASSERT_TRUE(one.SaveArchive(folder.File("one.dat")));
  CLanguageData back("Es", folder.path());
  ASSERT_TRUE(back.LoadArchive(folder.File("one.dat"))) << back.LastError();
  // Every dictionary ahead of the settings one reads back with no entries, so none of them took
  // the settings dictionary's place.
  for (int i = 0; i < CLanguageData::kSettingsDictionary; ++i) {
    EXPECT_EQ(back.Dictionary(i)->GetCount(), 0) << i;
  }
  // LoadArchive does not read the settings, so they are read here by hand.
  back.ReadSettings();
  EXPECT_EQ(back.GetGradeTypes(), "AA");
  EXPECT_EQ(back.GetVerbTypes(), "");
}

TEST(LanguageData, DataFileThatEndsEarlyFailsAndKeepsItsArrays) {
  TempFolder folder;
  const std::string bytes = ReadBytes(BuiltDataRoot() + "/EsData.dat");
  ASSERT_GT(bytes.size(), 100u);
  // The cut grows by 1 + size / 8: lengths 0 to 8 one by one, then 10, 12, 14, 16, 19. Every short
  // prefix is tried while the number of cases stays small.
  for (size_t size = 0; size < bytes.size(); size += 1 + size / 8) {
    WriteBytes(folder.File("cut.dat"), bytes.substr(0, size));
    CLanguageData language("Es", folder.path());
    EXPECT_FALSE(language.LoadArchive(folder.File("cut.dat"))) << size;
    // Serialize makes the arrays before reading, so even a file cut to nothing leaves them in
    // place.
    EXPECT_NE(language.PatternArray(0), nullptr) << size;
  }
}

TEST(LanguageData, LoadLanguageNeedsTheProperNounsAndTheDataFile) {
  TempFolder folder;
  CopyBuiltData(folder.path());
  // Proper nouns only as text: imported, and the dictionary file is made.
  RemovePath(folder.File("EsPNoun.DIC"));
  WriteBytes(folder.File("EsPNoun.TXT"), "Pedro\n#TNP\n");
  {
    // A lower-case name still finds the Es files, since paths use CanonicalDataName, while GetName
    // keeps "es" as given.
    CLanguageData language("es", folder.path());
    ASSERT_TRUE(language.LoadLanguage()) << language.LastError();
    // The import made the ".DIC" file under the canonical name, and the file stays after the
    // language is destroyed.
    EXPECT_EQ(language.Dictionary(CLanguageData::kProperNounDictionary)->Name,
              folder.File("EsPNoun.DIC"));
    EXPECT_EQ(language.GetName(), "es");
  }
  EXPECT_TRUE(PathExists(folder.File("EsPNoun.DIC")));

  // No proper nouns at all: false before the data file is read.
  RemovePath(folder.File("EnPNoun.DIC"));
  CLanguageData no_nouns("En", folder.path());
  // OpenDictionary fails, so LoadLanguage returns before LoadArchive and ReadSettings: no pattern
  // array is made and no setting is filled.
  EXPECT_FALSE(no_nouns.LoadLanguage());
  EXPECT_EQ(no_nouns.PatternArray(0), nullptr);
  EXPECT_EQ(no_nouns.GetVerbTypes(), "");

  // No data file: false, and the settings are read from an empty dictionary.
  RemovePath(folder.File("EsData.dat"));
  CLanguageData no_data("Es", folder.path());
  // LoadArchive fails, yet ReadSettings and LoadStatistics still run before the false result comes
  // back.
  EXPECT_FALSE(no_data.LoadLanguage());
  EXPECT_EQ(no_data.GetVerbTypes(), "");
}

// The statistics files are optional: one that is there is opened, one that
// is not leaves its dictionary empty and no file behind, and a damaged one
// or a folder in its place neither fails the load nor reads as entries.
TEST(LanguageData, StatisticsDictionariesOpenOnlyFromFilesThatAreThere) {
  TempFolder folder;
  CopyBuiltData(folder.path());
  {
    CHugeDic ngrams;
    // A real statistics dictionary with one entry sits beside a file that is not a dictionary and
    // a folder with a dictionary's name.
    ASSERT_EQ(ngrams.Create(folder.File("EsStNgram.DIC"), 2, CHugeDic::kDefaultPartSize), 1);
    ASSERT_EQ(ngrams.AddEntry("<ngram>", "3"), 1);
  }
  WriteBytes(folder.File("EsStWords.DIC"), "not a dictionary");
  ASSERT_TRUE(std::filesystem::create_directory(folder.File("EsStTypes.DIC")));
  CLanguageData spanish("Es", folder.path());
  ASSERT_TRUE(spanish.LoadLanguage()) << spanish.LastError();
  std::string data;
  EXPECT_TRUE(spanish.Dictionary(9)->Lookup("<ngram>", data));
  EXPECT_EQ(data, "3");
  // Neither the damaged file nor the folder yields entries. The damaged file fails Open and is
  // closed again, and the folder is skipped before any open.
  for (const int index : {8, 13}) {
    EXPECT_EQ(spanish.Dictionary(index)->GetCount(), 0) << index;
  }
  CLanguageData english("En", folder.path());
  ASSERT_TRUE(english.LoadLanguage()) << english.LastError();
  EXPECT_EQ(english.Dictionary(9)->GetCount(), 0);
  // English has no ngram file, so it is skipped and no empty file is created in its place.
  EXPECT_FALSE(PathExists(folder.File("EnStNgram.DIC")));
}

TEST(LanguageData, BindsTheOutsideLibrariesForItsLifetime) {
  FakeConjugation conjugation;
  FakeReduction reduction;
  {
    LibraryBinding binding{"/data", "Software\\X", &conjugation, &reduction};
    CLanguageData language("It", "/data", &binding);
    // 7 is the handle the fake's OpenUser returns. Both open results are 1, so Release will close
    // the language again.
    EXPECT_EQ(language.ConjugationUser(), 7);
    EXPECT_EQ(language.ConjugationOpenResult(), 1);
    EXPECT_EQ(language.WordReductionOpenResult(), 1);
  }
  // Destroying the language ran Release, which closes the user handle before the language; "2" is
  // Italian's number.
  EXPECT_EQ(conjugation.calls, (std::vector<std::string>{"SetDataPath /data", "Open 2", "OpenUser",
                                                         "CloseUser 7", "Close 2"}));
  EXPECT_EQ(reduction.calls, (std::vector<std::string>{"SetDataPath /data", "Open 2", "Close 2"}));

  // Only a registry path: that is handed over instead.
  conjugation.calls.clear();
  reduction.calls.clear();
  {
    LibraryBinding binding{"", "Software\\X", &conjugation, &reduction};
    CLanguageData language("De", "/data", &binding);
  }
  // (the data path an earlier language set is cleared first)
  const std::vector<std::string> first_calls = {"SetDataPath ", "SetRegPath Software\\X"};
  // Only the first two calls matter here: with no data path, each library gets an empty data path
  // and then the registry path.
  EXPECT_EQ(std::vector<std::string>(conjugation.calls.begin(), conjugation.calls.begin() + 2),
            first_calls);
  EXPECT_EQ(std::vector<std::string>(reduction.calls.begin(), reduction.calls.begin() + 2),
            first_calls);

  // A language the libraries could not open is not closed in them (that
  // would take it from another pair that did open it), and its load fails.
  conjugation.calls.clear();
  reduction.calls.clear();
  conjugation.open_result = 0;
  reduction.open_result = WordReductionLibrary::kUnavailable;
  {
    LibraryBinding binding{BuiltDataRoot(), "", &conjugation, &reduction};
    CLanguageData language("Es", BuiltDataRoot(), &binding);
    // The load fails at the first check, before any file is opened.
    EXPECT_FALSE(language.LoadLanguage());
  }
  // Release still closes the user handle it got, but closes neither language, since neither open
  // returned 1.
  EXPECT_EQ(conjugation.calls, (std::vector<std::string>{"SetDataPath " + BuiltDataRoot(), "Open 0",
                                                         "OpenUser", "CloseUser 7"}));
  EXPECT_EQ(reduction.calls,
            (std::vector<std::string>{"SetDataPath " + BuiltDataRoot(), "Open 0"}));

  // A word reduction library that is absent, or that cannot open the
  // language, stops it: inflected words would go untranslated silently.
  conjugation.open_result = 1;
  LibraryBinding binding{BuiltDataRoot(), "", &conjugation, &reduction};
  for (int result : {WordReductionLibrary::kUnavailable, 0}) {
    reduction.open_result = result;
    // Conjugation opens fine here, so only the word reduction result decides. kUnavailable is what
    // LoadedStemora returns when its module or StmOpen is missing.
    CLanguageData without_reduction("Es", BuiltDataRoot(), &binding);
    EXPECT_FALSE(without_reduction.LoadLanguage()) << result;
  }
  reduction.open_result = 1;
  CLanguageData language("Es", BuiltDataRoot(), &binding);
  // With every open at 1, the load of the bundled Spanish data succeeds.
  EXPECT_TRUE(language.LoadLanguage());
}

TEST(LanguageData, ConjugationWrappersUseTheLanguagesHandle) {
  FakeConjugation conjugation;
  LibraryBinding binding{"", "", &conjugation, nullptr};
  CLanguageData language("En", "", &binding);
  std::string text = "old";
  language.ConjugateVerb(text, "walk", 1, 2, 0, 1, 1, 0);
  // The fake answers every call with "answer". Its record holds the handle 7, English's number 1,
  // the word, and then the numeric arguments in order.
  EXPECT_EQ(text, "answer");
  EXPECT_EQ(conjugation.calls.back(), "ConjugateVerb 7 1 walk 120110");
  // The ConcordWords wrappers A, B and C each put their value in a different one of the three
  // trailing slots, as the records show.
  const struct {
    void (*call)(const CLanguageData&, std::string&);
    const char* expected;
  } cases[] = {
      {[](const CLanguageData& l, std::string& w) { l.DeclineNoun(w, 1, 1, 3); },
       "DeclineNoun 7 1 word 113"},
      {[](const CLanguageData& l, std::string& w) { l.DeclineAdjective(w, 2, 1, 4, 1); },
       "DeclineAdjective 7 1 word 2141"},
      {[](const CLanguageData& l, std::string& w) { l.ConcordWordsA(w, 1); },
       "ConcordWords 7 1 word 100"},
      {[](const CLanguageData& l, std::string& w) { l.ConcordWordsB(w, 1); },
       "ConcordWords 7 1 word 010"},
      {[](const CLanguageData& l, std::string& w) { l.ConcordWordsC(w, 2); },
       "ConcordWords 7 1 word 002"},
  };
  for (const auto& c : cases) {
    std::string word = "word";
    c.call(language, word);
    EXPECT_EQ(word, "answer");
    EXPECT_EQ(conjugation.calls.back(), c.expected);
  }
  // No answer: the text stays as it was.
  conjugation.answer = nullptr;
  std::string kept = "kept";
  language.ConcordWordsB(kept, 1);
  EXPECT_EQ(kept, "kept");
  // No handle: the library is not asked.
  conjugation.user_handle = 0;
  conjugation.answer = "answer";
  // With OpenUser returning 0, the new language holds no handle, so its wrappers return without
  // calling and the record count stays the same.
  CLanguageData without("En", "", &binding);
  const size_t calls = conjugation.calls.size();
  without.ConcordWordsB(kept, 1);
  EXPECT_EQ(kept, "kept");
  EXPECT_EQ(conjugation.calls.size(), calls);
}

TEST(LanguageData, ConjugatesThroughTheLinkedLibraryFromTheDataRoot) {
  // The real linked library, pointed at the built data root, with no word reduction library bound.
  LibraryBinding binding{BuiltDataRoot(), "", &Verbforge(), nullptr};
  CLanguageData spanish("Es", BuiltDataRoot(), &binding);
  ASSERT_EQ(spanish.ConjugationOpenResult(), 1);
  std::string form;
  spanish.ConjugateVerb(form, "hablar", VF_MOOD_INDICATIVE, VF_TIME_PRESENT, VF_PERSON_FIRST,
                        VF_NUMBER_SINGULAR, VF_NEGATION_NONE, VF_FEATURE_SIMPLE);
  EXPECT_EQ(form, "hablo");
  std::string word = "casa";
  spanish.ConcordWordsB(word, 1);
  EXPECT_EQ(word, "casas");

  // A data root without the conjugation data: the language does not load.
  TempFolder folder;
  CopyBuiltData(folder.path());
  LibraryBinding elsewhere{folder.path(), "", &Verbforge(), nullptr};
  CLanguageData english("En", folder.path(), &elsewhere);
  // Open returned 0, so LoadLanguage fails at its first check.
  EXPECT_EQ(english.ConjugationOpenResult(), 0);
  EXPECT_FALSE(english.LoadLanguage());
}

}  // namespace
}  // namespace qob
