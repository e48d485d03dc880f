/*
 * Exercises the language identifier CGetLanguage and the model class CFrequencyDicc. Most tests
 * run Identify against MemoryModels, an in-memory ModelSource whose open counters show whether the
 * syllable stage ran. The fixture fills each language's maps through Words and Syllables before
 * each call. The identifier splits text into lower-case words and scores each word in each
 * candidate's word model, and Decide picks a language or -1. Unknown words go to the syllable
 * models only when that decision fails. The last tests use real files in a temporary folder or in
 * the bundled data folder, and check how an unreadable model is rebuilt from its text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lingoport/frequency_dicc.h"
#include "lingoport/get_language.h"
#include "memory_models.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using testing::MemoryModel;
using testing::MemoryModels;

// Three candidates (Es, En, It) over in-memory models.
class LanguageIdentificationTest : public ::testing::Test {
 protected:
  // Mask 0x7 sets bits 0 to 2, so the candidates are indices 0, 1 and 2 of models_, which Identify
  // below passes as the source of models.
  void SetUp() override { identifier_.Configure("models", 0x7); }

  // Creates the candidate's word model on first use. A candidate never touched stays unset, and
  // MemoryModels::Open returns null for it.
  MemoryModel& Words(size_t language) {
    if (!models_.words[language]) models_.words[language].emplace();
    return *models_.words[language];
  }
  MemoryModel& Syllables(size_t language) {
    if (!models_.syllables[language]) models_.syllables[language].emplace();
    return *models_.syllables[language];
  }
  int32_t Identify(const std::string& text) { return identifier_.Identify(text, models_); }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Sorted because directory_iterator gives no fixed order, so the lists compare equal whatever
  // order the file system returns.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_.path())) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  CGetLanguage identifier_;
  MemoryModels models_{3};
  platform::system::testing::TempFolder folder_;
};

// Space, punctuation, quotes, brackets, braces, tab and newline all end a word, and upper case is
// lowered, including byte 0xC9, which becomes 0xE9. A text made only of separators gives no words.
TEST_F(LanguageIdentificationTest, SplitsWordsAtSeparatorsInLowerCase) {
  EXPECT_EQ(
      CGetLanguage::SplitWords("El (Gato), \"come\" [pan];\nY\tQU\xC9 'no'*x{y}:z."),
      (std::vector<std::string>{"el", "gato", "come", "pan", "y", "qu\xE9", "no", "x", "y", "z"}));
  EXPECT_TRUE(CGetLanguage::SplitWords(" .,;:*(){}[]\"' ").empty());
}

struct DecideCase {
  const char* name;
  std::vector<std::vector<uint32_t>> scores;  // rows: languages
  int32_t row;
};

// Each word is won by the language with the single greatest score, the most wins decide, and equal
// wins fall to the count of non-zero scores. In "most wins", En takes word 1 (2 > 1) and word 2 (7
// > 1) against Es's word 0, so the result is row 1. In "equal wins and known words", Es and En win
// one word each and know two each, so the result is -1.
TEST_F(LanguageIdentificationTest, DecidesByWonWordsThenByKnownWords) {
  const DecideCase cases[] = {
      {"unique winner", {{5, 9, 0}, {3, 1, 0}, {0, 0, 1}}, 0},
      {"most wins", {{5, 1, 0}, {3, 2, 7}, {0, 0, 1}}, 1},
      {"equal wins, one knows more words", {{5, 1, 1}, {3, 2, 0}, {0, 0, 0}}, 0},
      {"equal wins and known words", {{5, 1}, {3, 2}, {0, 0}}, -1},
      {"shared greatest score wins nothing", {{4, 0}, {4, 0}, {0, 0}}, -1},
      {"shared score, one knows more", {{4, 2}, {4, 0}, {0, 0}}, 0},
      {"nothing known", {{0, 0}, {0, 0}, {0, 0}}, -1},
      {"no words", {{}, {}, {}}, -1},
  };
  for (const DecideCase& c : cases) {
    // The column count comes from row 0, so "no words" builds a table with three rows and no
    // columns.
    ScoreTable table(c.scores.size(), c.scores[0].size());
    for (size_t l = 0; l < c.scores.size(); ++l) {
      for (size_t w = 0; w < c.scores[l].size(); ++w) table.At(l, w) = c.scores[l][w];
    }
    EXPECT_EQ(CGetLanguage::Decide(table), c.row) << c.name;
  }
}

TEST_F(LanguageIdentificationTest, UniqueWinnerAndTieBreakByKnownWords) {
  Words(0).words = {{"el", 100}, {"gato", 20}, {"come", 10}};
  Words(1).words = {{"come", 30}, {"the", 100}};
  Words(2).words = {{"gato", 20}, {"il", 90}};
  // "el" goes to Es alone, "gato" ties Es and It at 20 so nobody wins it, and "come" goes to En
  // (30 > 10). That is one win each, and Es knows three words against one.
  EXPECT_EQ(Identify("El gato come"), 0);
  // Es wins "el", En wins "the": one win each; Es knows "gato" as well.
  EXPECT_EQ(Identify("el the gato"), 0);
  // One win each and two known words each: undecided.
  Words(1).words["gato"] = 5;
  // It keeps a model that knows nothing, so it scores 0 on every word.
  Words(2).words.clear();
  EXPECT_EQ(Identify("el the gato gato"), 0);  // Es wins gato twice (20 > 5)
  Words(1).words["gato"] = 20;
  EXPECT_EQ(Identify("el the gato"), -1);
}

TEST_F(LanguageIdentificationTest, SyllablesCountOnlyAfterTheFirstDecisionFailed) {
  Words(0).words = {{"el", 100}};
  Words(1).words = {{"the", 100}};
  // Keys are a syllable and its position. "mota", with "mo" at 2 and "ta" at 1, matches both of
  // En's entries but only Es's entry worth 1.
  Syllables(1).syllables = {{{"mo", 2}, 50}, {{"ta", 1}, 50}};
  Syllables(0).syllables = {{{"ta", 1}, 1}};
  // "el" decides for Es: the syllable models are never opened.
  EXPECT_EQ(Identify("el mota"), 0);
  EXPECT_EQ(models_.syllable_opens, 0);
  // A tie of known words: "mota", known to no word model, goes to En.
  EXPECT_EQ(Identify("el the mota"), 1);
  // Three opens for three candidates: It has no syllable model, yet Open counts the attempt before
  // it returns null.
  EXPECT_EQ(models_.syllable_opens, 3);
  // The position counts: "tamo" has "ta" at 2 and "mo" at 1.
  EXPECT_EQ(Identify("el the tamo"), -1);
}

TEST_F(LanguageIdentificationTest, EveryWordKnownButUndecidedSkipsTheSyllables) {
  Words(0).words = {{"el", 100}};
  Words(1).words = {{"the", 100}};
  Syllables(0).syllables = {{{"el", 1}, 1000}};
  // Both words are known to some model, so the tie stands at -1 and Es's syllable entry for "el"
  // is never read.
  EXPECT_EQ(Identify("el the"), -1);
  EXPECT_EQ(models_.syllable_opens, 0);
}

TEST_F(LanguageIdentificationTest, TextsOfNoWordsOrTooLong) {
  Words(1).words = {{"a", 10}, {"b", 20}};
  EXPECT_EQ(Identify(""), 0);  // the first candidate
  EXPECT_EQ(Identify(" ,;. ()"), -1);

  // 1500 characters exceed the 1000 limit, so the text must be cut at a blank, and the only blank
  // sits at 1200.
  std::string text(1500, 'b');
  text[1200] = ' ';
  EXPECT_EQ(Identify(text), -1);  // no blank at 1 to 1000
  text[0] = ' ';
  EXPECT_EQ(Identify(text), -1);  // a blank at 0 does not count

  // A blank at 1000: the first 1000 characters are used, "a" among them.
  text.assign(1500, 'x');
  text.replace(0, 2, "a ");
  text[1000] = ' ';
  std::string_view cut;
  ASSERT_TRUE(CGetLanguage::CutText(text, cut));
  EXPECT_EQ(cut.size(), 1000u);
  // The cut keeps "a", which only En knows (frequency 10), and a run of x that no model knows.
  EXPECT_EQ(Identify(text), 1);
  // A text of exactly 1000 characters is not cut.
  text.assign(1000, 'x');
  EXPECT_TRUE(CGetLanguage::CutText(text, cut));
  EXPECT_EQ(cut.size(), 1000u);
}

TEST_F(LanguageIdentificationTest, NoCandidatesGiveMinusOne) {
  CGetLanguage none;
  none.Configure("models", 0);
  // With mask 0, even the empty text, which gave candidate 0 above, yields -1.
  EXPECT_EQ(none.Identify("", models_), -1);
  CGetLanguage no_folder;
  // An empty folder names no model files, so even all languages give -1.
  no_folder.Configure("", CGetLanguage::kAllLanguages);
  EXPECT_EQ(no_folder.Identify("casa"), -1);
}

TEST_F(LanguageIdentificationTest, ConfiguresCandidatesAndModelPaths) {
  CGetLanguage all;
  all.Configure("/models/", 0xFFFFFFFF);
  // Only five languages exist, so bits above 4 of the all-ones mask add nothing. Index 0 is Es and
  // index 4 is Fr, as the first and last paths show.
  EXPECT_EQ(all.Languages(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(all.WordModelPaths().front(), "/models/FWordEs.dic");
  EXPECT_EQ(all.SyllableModelPaths().back(), "/models/FSyllFr.dic");
  CGetLanguage windows;
  windows.Configure("C:\\Dicts", 0x8);
  // The separator added here is a backslash, matching the folder's own; 0x8 is bit 3 and selects
  // De alone.
  EXPECT_EQ(windows.WordModelPaths(), (std::vector<std::string>{"C:\\Dicts\\FWordDe.dic"}));
}

TEST_F(LanguageIdentificationTest, ReadsSyllableEntries) {
  struct Case {
    const char* data;
    int32_t position;
    uint32_t value;
  };
  // Entries that do not parse, a negative value or an empty text give 0. A value past the int32
  // range stops at 0x7FFFFFFF, and "01" reads as position 1.
  const Case cases[] = {
      {"1:40,2:7", 1, 40}, {"1:40,2:7", 2, 7}, {"1:40,2:7", 3, 0},
      {"2,5:1,9", 1, 9},   {"1:40:2", 2, 0},   {"1:40,2", 2, 0},
      {"", 1, 0},          {"1:-5", 1, 0},     {"1:99999999999", 1, 0x7FFFFFFFu},
      {"01:3", 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SyllableValueOfData(c.data, c.position), c.value) << c.data << " @" << c.position;
  }
}

// ---- model files ----

TEST_F(LanguageIdentificationTest, UnreadableModelWithItsTextIsRebuiltThroughATemporaryFile) {
  const std::string model = folder_.path() + "/FWordEs.dic";
  Write(model, "not a dictionary");
  // The text alternates a word line and a frequency line.
  Write(model + ".Txt", "casa\n25\nperro\n7\n");
  CFrequencyDicc dicc;
  // The broken model is rebuilt from the .Txt text into a temporary file that then replaces it,
  // and opening succeeds on the rebuilt data.
  ASSERT_TRUE(dicc.OpenModel(model));
  EXPECT_EQ(dicc.WordFrequency("casa"), 25u);
  EXPECT_EQ(dicc.WordFrequency("perro"), 7u);
  EXPECT_EQ(dicc.WordFrequency("gato"), 0u);
  dicc.Close();
  // Only the model and its text remain: the temporary file was renamed.
  EXPECT_EQ(Names(), (std::vector<std::string>{"FWordEs.dic", "FWordEs.dic.Txt"}));
  CFrequencyDicc again;
  // The rebuilt file opens on its own a second time, without needing the text.
  EXPECT_TRUE(again.OpenModel(model));
}

TEST_F(LanguageIdentificationTest, UnreadableModelWithoutTextIsLeftAndScoresZero) {
  const std::string model = folder_.path() + "/FWordEs.dic";
  Write(model, "not a dictionary");
  CFrequencyDicc dicc;
  // With no text beside it, opening fails and the file is not touched.
  EXPECT_FALSE(dicc.OpenModel(model));
  EXPECT_EQ(Read(model), "not a dictionary");
  EXPECT_EQ(Names(), (std::vector<std::string>{"FWordEs.dic"}));

  // A text that does not import leaves the model as it was, and no file.
  Write(model + ".Txt", "key without data\n");
  EXPECT_FALSE(dicc.OpenModel(model));
  EXPECT_EQ(Read(model), "not a dictionary");
  EXPECT_EQ(Names(), (std::vector<std::string>{"FWordEs.dic", "FWordEs.dic.Txt"}));

  // The language of that model scores 0; the others still decide.
  const std::string en = folder_.path() + "/FWordEn.dic";
  // En has an empty model file beside a text it can be rebuilt from.
  Write(en + ".Txt", "the\n9\n");
  Write(en, "");
  Write(folder_.path() + "/FSyllEn.dic", "");
  CGetLanguage identifier;
  identifier.Configure(folder_.path(), 0x3);
  EXPECT_TRUE(identifier.HasModels());
  // "the" is won by En alone. Es, whose model did not open, scores 0 on "casa".
  EXPECT_EQ(identifier.Identify("the casa"), 1);
  EXPECT_EQ(Read(model), "not a dictionary");
}

// The bundled models tell a paragraph of each language.
TEST_F(LanguageIdentificationTest, BundledModelsIdentifyAParagraphOfEachLanguage) {
  // QOB_TEST_BINARY_DIR comes from the build. The ASSERT stops the test, showing the folder path,
  // when the models are absent.
  const std::string folder = std::string(QOB_TEST_BINARY_DIR) + "/data";
  CGetLanguage identifier;
  identifier.Configure(folder, CGetLanguage::kAllLanguages);
  ASSERT_TRUE(identifier.HasModels()) << folder;
  struct Case {
    const char* text;
    int32_t language;
  };
  const Case cases[] = {
      {"Cuando llegamos a la ciudad, el hermano de mi madre nos estaba esperando en la "
       "puerta de su casa. Nos dijo que hab\xED"
       "a preparado una comida para toda la familia.",
       0},
      {"When we arrived in the city, my mother's brother was waiting for us at the door of "
       "his house. He said that he had made dinner for the whole family.",
       1},
      {"Quando siamo arrivati in citt\xE0, il fratello di mia madre ci aspettava davanti alla "
       "porta di casa sua. Ci ha detto che aveva preparato la cena per tutta la famiglia.",
       2},
      {"Als wir in der Stadt ankamen, wartete der Bruder meiner Mutter vor der T\xFCr seines "
       "Hauses auf uns. Er sagte, dass er f\xFCr die ganze Familie gekocht hatte.",
       3},
      {"Quand nous sommes arriv\xE9s dans la ville, le fr\xE8re de ma m\xE8re nous attendait "
       "devant la porte de sa maison. Il nous a dit qu'il avait pr\xE9par\xE9 le d\xEEner pour "
       "toute la famille.",
       4},
  };
  for (const Case& c : cases) EXPECT_EQ(identifier.Identify(c.text), c.language) << c.text;
  // Words no model knows are told by their syllables.
  EXPECT_EQ(identifier.Identify("cantaremos bailaremos"), 0);
}

}  // namespace
}  // namespace lingoport
