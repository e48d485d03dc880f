#include "databuilder/data_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/system/files.h"
#include "platform/system/process.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/language_data.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

std::string SourceRoot() { return std::string(QOB_TEST_SOURCE_DIR) + "/data"; }

std::string BuildRoot() { return QOB_TEST_BINARY_DIR; }

class TempFolder {
 public:
  TempFolder() {
    EXPECT_TRUE(platform::system::MakePrivateTempDirectory("qob-builder-test-", path_));
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::system::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

void Append(const std::string& path, const std::string& text) {
  std::string bytes;
  platform::system::ReadWholeFile(path, bytes);
  ASSERT_TRUE(platform::system::WriteFileAtomic(path, bytes + text));
}

int LineCount(const std::string& path) {
  const std::string bytes = Read(path);
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The data files of a folder, by name.
std::map<std::string, std::string> DataFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && (name.ends_with(".dat") || name.ends_with(".DIC") || name.ends_with(".dic"))) {
      files[name] = Read(entry.path().string());
    }
  }
  return files;
}

// A copy of the language and pair sources, to damage.
void CopySources(const std::string& folder) {
  for (const char* name : {"en", "es", "en2es", "es2en", "spell"}) {
    fs::copy(SourceRoot() + "/" + name, folder + "/" + name, fs::copy_options::recursive);
  }
}

// The build tree's data came from the builder program in a process of its
// own: a build here that gives the same bytes is a second run of the same
// sources (building twice here would only double the slowest test).
TEST(DataBuilder, SameSourcesGiveTheSameBytes) {
  TempFolder first;
  DataBuilder a(SourceRoot(), first.path());
  ASSERT_TRUE(a.BuildAll()) << (a.Errors().empty() ? "" : a.Errors()[0].ToString());
  const auto files = DataFiles(first.path());
  std::vector<std::string> expected;
  for (const std::string code : {"En", "Es", "It", "Fr", "De"}) {
    expected.push_back(code + "Data.dat");
    expected.push_back(code + "PNoun.DIC");
    expected.push_back("FWord" + code + ".dic");  // language identification models
    expected.push_back("FSyll" + code + ".dic");
  }
  for (const std::string pair :
       {"En2Es", "Es2En", "It2Es", "Es2It", "Fr2Es", "Es2Fr", "It2De", "De2It", "En2It", "It2En",
        "En2Fr", "Fr2En", "It2Fr", "Fr2It"}) {
    expected.push_back(pair + ".dat");
    expected.push_back(pair + ".DIC");
  }
  expected.push_back("SpEn2EsMedic.dic");  // from en2es/speciality-Medic.txt
  expected.push_back("SpEs2EnMedic.dic");  // from es2en/speciality-Medic.txt
  EXPECT_EQ(files.size(), expected.size());
  for (const std::string& name : expected) EXPECT_EQ(files.count(name), 1u) << name;
  const auto built = DataFiles(BuildRoot() + "/data");
  for (const auto& [name, bytes] : files) {
    // Compared as a flag: a difference in binary files prints nothing useful.
    EXPECT_TRUE(built.count(name) && built.at(name) == bytes)
        << name << " differs between this build and the build tree's";
  }
}

TEST(DataBuilder, BadSourceLinesAreReportedWithFileAndLine) {
  const struct {
    const char* what;
    const char* file;    // below the copied sources
    const char* append;  // appended to it
    bool pair;
    int line_after_end;   // reported line, counted from the old end (0: whole file)
    const char* message;  // start of the message
  } cases[] = {
      {"pattern that does not compile", "en/tokenclass.re", "24\n^(open$\n", false, 2,
       "the pattern does not compile"},
      {"id that is not a number", "en/tokenclass.re", "twenty\n^x$\n", false, 1,
       "id line \"twenty\" is not a number"},
      {"record cut short", "en/contraction.re", "lonely\n", false, 1, "record cut short"},
      {"unknown settings key", "en/settings.txt", "VERB\nVT\n", false, 1,
       "unknown settings key \"VERB\""},
      {"key without data", "en/pnoun.txt", "Dangling\n", false, 1,
       "key \"Dangling\" has no data line"},
      {"rule file with a syntax error", "en/command.cmd", "\n\nKEYWORD(de) ]\n", false, 3, ""},
      {"pair entry that is no entry text", "en2es/dictionary.txt", "zzqxtest\nvaca\n", true, 2,
       "the data does not begin with a field"},
      {"speciality entry that is no entry text", "en2es/speciality-Medic.txt", "zzqx\nvaca\n",
       true, 2, "the data does not begin with a field"},
  };
  for (const auto& c : cases) {
    TempFolder sources, output;
    CopySources(sources.path());
    const std::string file = sources.File(c.file);
    const int old_lines = platform::system::PathExists(file) ? LineCount(file) : 0;
    Append(file, c.append);
    DataBuilder builder(sources.path(), output.path());
    EXPECT_FALSE(c.pair ? builder.BuildPair("En2Es") : builder.BuildLanguage("En")) << c.what;
    ASSERT_FALSE(builder.Errors().empty()) << c.what;
    const SourceError& error = builder.Errors()[0];
    EXPECT_EQ(error.file, file) << c.what;
    EXPECT_EQ(error.line, old_lines + c.line_after_end) << c.what << ": " << error.ToString();
    EXPECT_TRUE(error.message.starts_with(c.message)) << c.what << ": " << error.ToString();
    // Nothing of a faulty language or pair is written.
    EXPECT_TRUE(DataFiles(output.path()).empty()) << c.what;
  }
}

TEST(DataBuilder, RequiredSourcesAndNames) {
  TempFolder sources, output;
  CopySources(sources.path());
  platform::system::RemovePath(sources.File("es/settings.txt"));
  DataBuilder builder(sources.path(), output.path());
  EXPECT_FALSE(builder.BuildLanguage("es"));
  ASSERT_EQ(builder.Errors().size(), 1u);
  EXPECT_EQ(builder.Errors()[0].file, sources.File("es/settings.txt"));
  EXPECT_FALSE(builder.BuildLanguage("Pt"));
  EXPECT_FALSE(builder.BuildPair("Es-En"));
  // Another language still builds; names are taken in any letter case.
  EXPECT_TRUE(builder.BuildLanguage("EN"));
  EXPECT_TRUE(builder.BuildPair("es2EN"));
  const auto files = DataFiles(output.path());
  EXPECT_EQ(files.count("EnData.dat"), 1u);
  EXPECT_EQ(files.count("Es2En.dat"), 1u);
  EXPECT_EQ(files.count("EsData.dat"), 0u);
}

// The statistics texts become the dictionaries the language loads as #8,
// #9 and #13, keyed as the scorers read a translation; two runs agree.
TEST(DataBuilder, NgramTextsBecomeTheStatisticsTheLanguageLoads) {
  TempFolder sources, first, second;
  CopySources(sources.path());
  Append(sources.File("es/ngram.txt"),
         "El gato come pescado.\nEl gato come en 1999, bien-hecho.\n\n");
  Append(sources.File("es/typengram.txt"), "AA SS VT\n");
  for (const std::string& folder : {first.path(), second.path()}) {
    DataBuilder builder(sources.path(), folder);
    ASSERT_TRUE(builder.BuildLanguage("es"))
        << (builder.Errors().empty() ? "" : builder.Errors()[0].ToString());
  }
  const auto files = DataFiles(first.path());
  EXPECT_TRUE(files == DataFiles(second.path()));
  for (const char* name : {"EsStWords.DIC", "EsStNgram.DIC", "EsStTypes.DIC"}) {
    EXPECT_EQ(files.count(name), 1u) << name;
  }

  qob::CLanguageData spanish("Es", first.path());
  ASSERT_TRUE(spanish.LoadLanguage()) << spanish.LastError();
  struct Case {
    int dictionary;
    const char* key;
    const char* data;  // "" when absent
  };
  const Case cases[] = {
      {8, "gato", "2;"},
      {8, "NN", "1;"},
      {8, "xxxx", ""},  // the edges are no words
      {9, "<ngram>", "3"},
      {9, "<suffix>", "5"},
      {9, "xxxx el gato", "2;"},
      {9, "gato come cado.", "1;"},  // cut to the last five characters
      {9, "en NN bien", "1;"},
      {9, "bien - echo.", "1;"},
      {13, "<ngram>", "3"},
      {13, "XX AA SS", "1;"},
      {13, "SS VT XX", "1;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::string data;
    spanish.Dictionary(c.dictionary)->Lookup(c.key, data);
    EXPECT_EQ(data, c.data);
  }
}

// Without the texts nothing is made, and a language without the files
// loads with empty statistics.
TEST(DataBuilder, WithoutNgramTextsTheStatisticsStayEmpty) {
  TempFolder sources, output;
  CopySources(sources.path());
  DataBuilder builder(sources.path(), output.path());
  ASSERT_TRUE(builder.BuildLanguage("en"));
  EXPECT_EQ(DataFiles(output.path()).count("EnStNgram.DIC"), 0u);
  qob::CLanguageData english("En", output.path());
  ASSERT_TRUE(english.LoadLanguage()) << english.LastError();
  for (const int index : {8, 9, 13}) EXPECT_EQ(english.Dictionary(index)->MainHandle, 0) << index;
  EXPECT_FALSE(fs::exists(output.File("EnStNgram.DIC")));
}

TEST(DataBuilder, ProgramExitStatus) {
  const std::string program = BuildRoot() + "/bin/qob_databuilder";
  TempFolder sources, output;
  CopySources(sources.path());
  EXPECT_EQ(
      platform::system::RunProgram({program, "--pair", "Es2En", sources.path(), output.path()}), 0);
  // The pair's data, its dictionary and its speciality dictionary.
  EXPECT_EQ(DataFiles(output.path()).size(), 3u);
  Append(sources.File("es/pnoun.txt"), "Dangling\n");
  EXPECT_EQ(
      platform::system::RunProgram({program, "--language", "es", sources.path(), output.path()}),
      1);
  EXPECT_EQ(platform::system::RunProgram({program, sources.path()}), 2);
  EXPECT_EQ(platform::system::RunProgram({program, "--bogus", sources.path(), output.path()}), 2);
}

// The build tree's spelling data comes from another run of the builder (the
// build's own), so one run here that matches it shows two runs agree.
TEST(DataBuilder, SpellingDataIsTheSameEveryRunAndInTheBuildTree) {
  TempFolder folder;
  DataBuilder builder(SourceRoot(), folder.path());
  ASSERT_TRUE(builder.BuildSpell("en") && builder.BuildSpell("Es"))
      << (builder.Errors().empty() ? "" : builder.Errors()[0].ToString());
  for (const std::string code : {"En", "Es"}) {
    for (const std::string extension : {".dic", ".tbl", ".rul", ".abc"}) {
      const std::string name = "spell/Spell" + code + extension;
      const std::string bytes = Read(folder.File(name));
      EXPECT_FALSE(bytes.empty()) << name;
      EXPECT_TRUE(bytes == Read(BuildRoot() + "/data/" + name))
          << name << " differs between this run and the build tree's";
    }
  }
}

TEST(DataBuilder, SpellingSourcesBeyondTheCheckersLimitsFailWithFileAndLine) {
  std::string rows;
  for (int i = 0; i < 41; ++i) rows += "x,y\n";
  const struct {
    const char* what;
    const char* file;  // below the copied sources; replaced by `text`
    std::string text;
    int line;
    const char* message;  // start of the message
  } cases[] = {
      {"more than 40 rows", "spell/en/ctable.txt", rows, 41, "more than 40 rows"},
      {"more than five tokens", "spell/en/ctable.txt", "ph,f\na,b,c,d,e,f\n", 2,
       "more than 5 tokens"},
      {"token over four characters", "spell/en/ctable.txt", "ph,fffff\n", 1, "token \"fffff\""},
      {"blank row", "spell/en/ctable.txt", "ph,f\n\nie,ei\n", 2, "a row without tokens"},
      {"rules of odd length", "spell/en/rules.txt", "^teh$\n^the$\ncieve\n", 3,
       "pattern without its replacement"},
      {"empty replacement", "spell/en/rules.txt", "cieve\n\n", 2, "empty replacement line"},
      {"word in capitals", "spell/en/words.txt", "house\nHouse\n", 2, "word \"House\""},
      {"homophone without entry", "spell/en/homophones.txt", "to\n#Ttoo#Eaway\n", 2,
       "homophone \"too\""},
  };
  for (const auto& c : cases) {
    TempFolder sources, output;
    CopySources(sources.path());
    const std::string file = sources.File(c.file);
    ASSERT_TRUE(platform::system::WriteFileAtomic(file, c.text));
    DataBuilder builder(sources.path(), output.path());
    EXPECT_FALSE(builder.BuildSpell("En")) << c.what;
    ASSERT_FALSE(builder.Errors().empty()) << c.what;
    const SourceError& error = builder.Errors()[0];
    EXPECT_EQ(error.file, file) << c.what;
    EXPECT_EQ(error.line, c.line) << c.what;
    EXPECT_TRUE(error.message.starts_with(c.message)) << c.what << ": " << error.message;
    EXPECT_FALSE(platform::system::PathExists(output.File("spell/SpellEn.dic"))) << c.what;
  }
}

// True when the dictionary file `path` holds the key `word`.
bool DictionaryHolds(const std::string& path, const std::string& word) {
  qob::CHugeDic dictionary;
  dictionary.Name = path;
  return dictionary.Open(5, 0) == 1 && dictionary.Find(word) == 1;
}

// The spelling words hold what the conjugation library makes of the pair
// dictionaries' headwords, in the build tree and for a headword just added,
// without any of it in words.txt.
TEST(DataBuilder, SpellingWordsHoldTheFormsOfTheHeadwords) {
  const struct {
    const char* code;
    const char* word;
  } built[] = {
      {"En", "walked"},  {"En", "walking"},  {"En", "houses"},   {"En", "bigger"},
      {"En", "biggest"}, {"Es", "hablaron"}, {"Es", "caminamos"}, {"Es", "habladas"},
      {"Es", "perros"},
  };
  for (const auto& c : built) {
    EXPECT_TRUE(DictionaryHolds(BuildRoot() + "/data/spell/Spell" + c.code + ".dic", c.word))
        << c.code << " " << c.word;
  }

  TempFolder sources, output;
  CopySources(sources.path());
  fs::copy(SourceRoot() + "/verbforge", sources.File("verbforge"), fs::copy_options::recursive);
  Append(sources.File("en2es/dictionary.txt"), "zorble\n#TVI#E\"zorblar\"\n");
  DataBuilder builder(sources.path(), output.path());
  ASSERT_TRUE(builder.BuildSpell("en"))
      << (builder.Errors().empty() ? "" : builder.Errors()[0].ToString());
  for (const char* form : {"zorble", "zorbles", "zorbled", "zorbling"}) {
    EXPECT_TRUE(DictionaryHolds(output.File("spell/SpellEn.dic"), form)) << form;
  }
  EXPECT_FALSE(DictionaryHolds(output.File("spell/SpellEn.dic"), "will zorble"));
}

// Conjugation data that is there but does not load fails the build with
// its file; without the data no forms are made and the build goes on.
TEST(DataBuilder, SpellingFormsNeedConjugationDataThatLoads) {
  TempFolder sources, output;
  CopySources(sources.path());
  {
    DataBuilder builder(sources.path(), output.path());
    ASSERT_TRUE(builder.BuildSpell("en"));
    EXPECT_FALSE(DictionaryHolds(output.File("spell/SpellEn.dic"), "walked"));
  }
  ASSERT_TRUE(fs::create_directories(sources.File("verbforge/en")));
  ASSERT_TRUE(platform::system::WriteFileAtomic(sources.File("verbforge/en/language.txt"),
                                                "no such statement\n"));
  TempFolder second;
  DataBuilder builder(sources.path(), second.path());
  EXPECT_FALSE(builder.BuildSpell("en"));
  ASSERT_FALSE(builder.Errors().empty());
  EXPECT_EQ(builder.Errors()[0].file, sources.File("verbforge/en/language.txt"));
  EXPECT_FALSE(platform::system::PathExists(second.File("spell/SpellEn.dic")));
}

}  // namespace
}  // namespace databuilder
