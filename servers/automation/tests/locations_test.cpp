// Locations: files by name, the shared engine folder, the product folders,
// language-dependent files, interface variables, service addresses and
// product programs; and the direction formatter they use.
#include "support/locations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app_context_fixture.h"
#include "options/direction_format.h"
#include "options/direction_list.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "support/service_addresses.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;

using platform::system::testing::ProgramFolder;
using testing::AppContextFixture;
using testing::ScopedCurrentFolder;

// Windows keys whose CommonFilesDir and SystemRoot values ClearWindowsFolders empties.
// kOtherProduct is a product key that SetFindKeys adds to the search.
constexpr const char* kWindowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kWindowsNtKey = "Software\\Microsoft\\Windows NT\\CurrentVersion";
constexpr const char* kOtherProduct = "Software\\Acme\\Product";

class LocationsTest : public AppContextFixture {
 protected:
  // Writes a text value under HKEY_LOCAL_MACHINE and records a fatal failure when the write does
  // not succeed.
  static void SetRegistryText(const char* key, const char* name, const std::string& value) {
    ASSERT_TRUE(qob::common::RegWriteValue(HKEY_LOCAL_MACHINE, key, name, value.c_str(), 1, -1));
  }
  // Windows values that name no folder, as on a damaged system.
  static void ClearWindowsFolders() {
    for (const char* key : {kWindowsKey, kWindowsNtKey}) {
      SetRegistryText(key, "CommonFilesDir", "");
      SetRegistryText(key, "SystemRoot", "");
    }
  }
  // On failure the text shows what LocateFilePath left in path; the cases below expect the bare
  // name there.
  std::string Located(const std::string& name) const {
    std::string path;
    return LocateFilePath(context_, name, path) ? path : "(not found: " + path + ")";
  }
};

// The search order, as the cases show, is: server folder, program folder, the product's
// ProgramFilesDir option, its CommonFilesDir option, the Qob 7.1 engine folder, windows/System,
// then windows/System32. Each case puts copies in two neighbouring places and expects the earlier
// one.
TEST_F(LocationsTest, LocateFilePathTakesTheFirstFolderInOrder) {
  const std::string options = "[\\Velmora Translator 5.0]\nProgramFilesDir=" + Path("pf") +
                              "\nCommonFilesDir=" + Path("cf") + "\n";
  const struct {
    std::vector<const char*> copies;
    const char* expected;  // below the temporary folder; empty: not found
  } cases[] = {
      {{"server", "program"}, "server"},
      {{"program", "pf"}, "program"},
      {{"pf", "cf"}, "pf"},
      {{"cf", "common/Velmora Shared/Qob 7.1"}, "cf"},
      {{"common/Velmora Shared/Qob 7.1", "windows/System"}, "common/Velmora Shared/Qob 7.1"},
      {{"windows/System", "windows/System32"}, "windows/System"},
      {{"windows/System32"}, "windows/System32"},
      {{}, ""},
  };
  WriteSettings(options);
  for (const auto& c : cases) {
    // Clears every place before each case, so a copy left by an earlier case cannot be found.
    for (const char* folder : {"server", "program", "pf", "cf", "common", "windows"})
      fs::remove_all(Path(folder));
    for (const char* folder : c.copies) Touch(std::string(folder) + "/Qob.dll");
    const std::string expected =
        *c.expected ? Path(std::string(c.expected) + "/Qob.dll") : "(not found: Qob.dll)";
    EXPECT_EQ(Located("Qob.dll"), expected) << c.expected;
  }
  // An empty name is never found, and path comes back empty.
  EXPECT_EQ(Located(""), "(not found: )");
}

TEST_F(LocationsTest, EmptyOrRelativeFoldersNeverFindAFileOfTheCurrentFolder) {
  // Every candidate folder is empty or relative; the file lies where each
  // of them would point from the current folder.
  ClearWindowsFolders();
  // No server folder and a relative program folder; the Windows and product values are also empty
  // or relative.
  context_.server_folder.clear();
  context_.program_folder = "program";
  SetFindKeys({kOtherProduct});
  SetRegistryText(kOtherProduct, "ProgramFilesDir", "");
  SetRegistryText(kOtherProduct, "CommonFilesDir", "cf");
  WriteSettings("[Options]\nCommonFilesDir=\n");
  for (const char* copy : {"Qob.dll", "program/Qob.dll", "cf/Qob.dll",
                           "Velmora Shared/Qob 7.0/Qob.dll", "System/Qob.dll", "System32/Qob.dll"})
    Touch(copy);
  // With the temporary folder current, each relative value would resolve to one of the copies, so
  // finding none shows that relative folders are skipped.
  ScopedCurrentFolder here(folder_.path());
  EXPECT_EQ(Located("Qob.dll"), "(not found: Qob.dll)");
  EXPECT_EQ(LocateCommonFilesDir(context_), "");

  context_.program_files_dir = "";
  context_.common_files_dir = "cf";
  // Relative product folders and the relative last argument are passed over, leaving the folder of
  // the running program.
  EXPECT_EQ(GetFileFormatPath(context_, "Qob.dll", 1, "", "", "cf/x"),
            qob::common::MakePath(ProgramFolder(), "Qob.dll"));
}

TEST_F(LocationsTest, LocateCommonFilesDirTakesTheNewestEngineFolder) {
  WriteSettings("");
  EXPECT_EQ(LocateCommonFilesDir(context_), "");
  MakeFolder("common/Velmora Shared/Qob 6.0");
  MakeFolder("common/Velmora Shared/Qob 7.1");
  MakeFolder("common/Velmora Shared/Qob 11.0");  // beyond the versions looked for
  EXPECT_EQ(LocateCommonFilesDir(context_), Path("common/Velmora Shared/Qob 7.1"));
  MakeFolder("common/Velmora Shared/Qob 10.9");
  // 10.9 beats 7.1 because versions compare as numbers; compared as text, "10.9" would sort below
  // "7.1".
  EXPECT_EQ(LocateCommonFilesDir(context_), Path("common/Velmora Shared/Qob 10.9"));

  fs::remove_all(Path("common"));
  WriteSettings("[Options]\nCommonFilesDir=" + Path("shared") + "\n");
  // An absolute CommonFilesDir option wins over the engine folders, while a relative one gives the
  // empty result.
  EXPECT_EQ(LocateCommonFilesDir(context_), Path("shared"));
  WriteSettings("[Options]\nCommonFilesDir=shared\n");
  EXPECT_EQ(LocateCommonFilesDir(context_), "");
}

TEST_F(LocationsTest, LocateProductFoldersFallsBackToTheProgramFolder) {
  WriteSettings("");
  LocateProductFolders(context_);
  // With no options, both folders fall back to the program folder.
  EXPECT_EQ(context_.program_files_dir, Path("program"));
  EXPECT_EQ(context_.common_files_dir, Path("program"));

  WriteSettings("[\\Velmora Translator 5.0]\nProgramFilesDir=" + Path("pf") + "\n");
  MakeFolder("common/Velmora Shared/Qob 7.0");
  LocateProductFolders(context_);
  EXPECT_EQ(context_.program_files_dir, Path("pf"));
  EXPECT_EQ(context_.common_files_dir, Path("common/Velmora Shared/Qob 7.0"));

  // A registry option that exists but is empty is taken as it stands.
  SetFindKeys({kOtherProduct});
  SetRegistryText(kOtherProduct, "ProgramFilesDir", "");
  fs::remove_all(Path("common"));
  LocateProductFolders(context_);
  // An empty registry value is used as found, and with the engine folders gone the common folder
  // is empty too.
  EXPECT_EQ(context_.program_files_dir, "");
  EXPECT_EQ(context_.common_files_dir, "");
}

TEST_F(LocationsTest, GetFileFormatPathLooksBesideTheModuleThenTheProductFolders) {
  // A name of this run's own, since the module folder is the test program's.
  const std::string format = "QobFormat" + std::to_string(getpid()) + "%s.dat";
  // MakeTrdLang(2, 0) fills the single %s with It, the first language of the pair.
  const std::string name = FormatDirection(format, MakeTrdLang(2, 0));
  const std::string first = qob::common::MakePath(ProgramFolder(), name);
  context_.ifaz_lng = 2;
  context_.program_files_dir = Path("pf");
  context_.common_files_dir = Path("cf");
  WriteSettings("[\\Velmora Translator 5.0\\Interface2]\nHelpFile=" + Path("other/Another.chm") +
                "\nMissing=" + Path("other/None.chm") + "\nRelative=other/Another.chm\n");

  // Nothing exists anywhere, so the path beside the test program comes back as the default.
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "", ""), first);  // nothing exists
  Touch("cf/" + name);
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "", ""), Path("cf/" + name));
  Touch("pf/" + name);
  // pf is found before cf. The HelpFile option names no existing file yet, so it is passed over.
  EXPECT_EQ(GetFileFormatPath(context_, format, 2, "", "HelpFile", ""), Path("pf/" + name));
  {
    // The destructor removes the file beside the test program even when the expectation fails,
    // since that folder lies outside the temporary one.
    struct Removed {
      std::string path;
      ~Removed() { fs::remove(path); }
    } beside_module{first};
    std::ofstream(first) << "x";
    // A copy beside the module comes before both product folders.
    EXPECT_EQ(GetFileFormatPath(context_, format, 2, "", "", ""), first);
  }
  fs::remove_all(Path("pf"));
  fs::remove_all(Path("cf"));

  Touch("other/Another.chm");
  Touch("alt/" + name);
  // HelpFile in the Interface2 section names an existing absolute file, which wins over the copy
  // in the document's folder.
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "HelpFile", Path("alt/doc.rtf")),
            Path("other/Another.chm"));
  // Missing names no file, so the lookup turns to the folder of the last argument, where a copy
  // lies.
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "Missing", Path("alt/doc.rtf")),
            Path("alt/" + name));
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "Missing", Path("elsewhere/doc.rtf")),
            first);
  ScopedCurrentFolder here(folder_.path());
  // A relative option value is not resolved against the current folder.
  EXPECT_EQ(GetFileFormatPath(context_, format, -1, "", "Relative", ""), first);
}

TEST_F(LocationsTest, InterfaceVariablesFollowTheInterfaceLanguage) {
  WriteSettings(
      "[\\Velmora Translator 5.0\\Interface2]\nManual=It.pdf\n"
      "[\\Interface1]\nManual=En.pdf\n");
  context_.ifaz_lng = 2;
  // ifaz_lng 2 selects the Interface2 section under the product key.
  EXPECT_EQ(GetInterfaceVar(context_, "Manual"), "It.pdf");
  context_.ifaz_lng = 1;  // only the company key has it
  EXPECT_EQ(GetInterfaceVar(context_, "Manual"), "En.pdf");
  context_.ifaz_lng = 0;
  // No section exists for language 0, so the variable is empty.
  EXPECT_EQ(GetInterfaceVar(context_, "Manual"), "");
}

TEST_F(LocationsTest, UrlAddressesFromSettingsOptionsAndDefaults) {
  WriteSettings(
      "[Url]\nUrlDictionaryEs=http:\\\\es.example.org\\dict\nUrlCompany=https://c.example.org\n"
      "[\\Velmora Translator 5.0]\nUrlHumanTrdEn=https://h.example.org\\x\n");
  // Each case sets the context language and calls with a prefix and a language, where -1 means the
  // context's. The first case reads UrlDictionaryEs from [Url] and turns its backslashes into
  // slashes. With En, neither source has UrlDictionaryEn, so the built-in default comes back.
  // UrlCompany is found under its bare name, UrlHumanTrdEn under the product key, and the
  // lower-case urlpupdate still matches its default.
  const struct {
    const char* prefix;
    int32_t ifaz_lng;
    int32_t context_ifaz_lng;
    std::string expected;
  } cases[] = {
      {"UrlDictionary", -1, 0, "http://es.example.org/dict"},
      {"UrlDictionary", -1, 1, std::string(kSuiteWebSite) + "/ServiceDict.aspx"},
      {"UrlDictionary", 1, 0, std::string(kSuiteWebSite) + "/ServiceDict.aspx"},
      {"UrlCompany", 3, 1, "https://c.example.org"},
      {"UrlHumanTrd", 1, 0, "https://h.example.org/x"},
      {"urlpupdate", 7, 1, std::string(kSuiteWebSite) + "/ProdUpdate.asp"},
      {"UrlHalvernDict", 1, 1, std::string(kSuiteWebSite) + "/down_halvern.asp"},
      {"EMailCompany", 0, 1, std::string(kSuiteMailAddress)},
      {"UrlUnknown", 0, 1, ""},
  };
  for (const auto& c : cases) {
    context_.ifaz_lng = c.context_ifaz_lng;
    EXPECT_EQ(GetUrlAddress(context_, c.prefix, c.ifaz_lng), c.expected) << c.prefix;
  }
}

TEST_F(LocationsTest, GetProductPathReadsTheFamilysProgramFolder) {
  WriteSettings(
      "[\\Velmora Translator 4.5]\nProductName=T\n"
      "[\\Velmora Translator 5.0]\nProgramFilesDir=" +
      Path("Tr") +
      "\n"
      "[\\Velmora Web 5.0]\nProgramFilesDir=web\n"
      "[\\Halvern 5.0]\nProgramFilesDir=C:\\Halvern\n");
  // app_type 2 reads the Translator 5.0 key and builds Tolvane plus the interface acronym, using
  // En when the language is -1. 7 reads Halvern 5.0 and keeps its backslashes. 4's relative web
  // folder is passed over, and 6 and 99 name no path.
  const struct {
    int32_t app_type;
    int32_t ifaz_lng;
    std::string expected;
  } cases[] = {
      {2, 2, Path("Tr") + "/TolvaneIt.exe"},
      {2, -1, Path("Tr") + "/TolvaneEn.exe"},
      {7, 1, "C:\\Halvern\\Halvern.exe"},
      {4, 1, ""},  // a relative folder is passed over
      {6, 1, ""},
      {99, 1, ""},
  };
  for (const auto& c : cases) {
    context_.ifaz_lng = c.ifaz_lng;
    EXPECT_EQ(GetProductPath(context_, c.app_type), c.expected) << c.app_type;
  }
  Touch("Tr/TolvaneIt");  // the program without ".exe"
  context_.ifaz_lng = 2;
  // Only the name without .exe exists, so that one is returned.
  EXPECT_EQ(GetProductPath(context_, 2), Path("Tr/TolvaneIt"));
  Touch("Tr/TolvaneIt.exe");
  // Once both exist, the .exe name is preferred.
  EXPECT_EQ(GetProductPath(context_, 2), Path("Tr/TolvaneIt.exe"));
}

// The first two %s take the language acronyms in order, and -1 or the unknown index 6 give Xx. A
// third %s and every other % sequence stay as written, so in "%%s" the first % is kept and %s
// becomes En.
TEST(DirectionFormatTest, FillsTwoAcronymsAndLeavesEverythingElse) {
  const struct {
    const char* pattern;
    int32_t trd_lang;
    const char* expected;
  } cases[] = {
      {"%s2%s.dic", MakeTrdLang(0, 1), "Es2En.dic"},
      {"User%s2%s.dic", MakeTrdLang(4, 2), "UserFr2It.dic"},
      {"Tolvane%s.chm", MakeTrdLang(3, 0), "TolvaneDe.chm"},
      {"%s2%s", -1, "Xx2Xx"},
      {"%s2%s", MakeTrdLang(5, 6), "Pt2Xx"},
      {"%s%s%s", MakeTrdLang(0, 1), "EsEn%s"},
      {"%d%n%x%", MakeTrdLang(0, 1), "%d%n%x%"},
      {"%%s", MakeTrdLang(1, 0), "%En"},
      {"", MakeTrdLang(0, 1), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDirection(c.pattern, c.trd_lang), c.expected) << c.pattern;
}

}  // namespace
}  // namespace lingoport
