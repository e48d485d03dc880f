// The Translate object's search for the language data: candidate folders,
// pair files, SetInfo codes 0 and 1, and the registry-path reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_folders.h"
#include "platform/system/files.h"
#include "translate_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
namespace sys = platform::system;

// Key under which the tests store CommonFilesDir, so the shared-folder candidates of the search
// lie below Folder()/common.
constexpr const char* kCurrentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";

// Fixture that builds module, config and shared folders inside the test's folder and reads back
// the pairs a Translate object found.
class CTranslateTestFolders : public TranslateTest {
 public:
  // A folder below the test's own, with its separator; made with `files`.
  std::string MakeFolder(const std::string& name, const std::vector<std::string>& files = {}) {
    // The result ends in "/", so callers append file names or hand it to MakeTranslate as it is;
    // EXPECT rather than ASSERT lets a case go on and fail on its own checks.
    const std::string folder = Folder() + "/" + name;
    EXPECT_TRUE(sys::MakeDirectories(folder));
    for (const auto& f : files) EXPECT_TRUE(sys::WriteFileAtomic(folder + "/" + f, "x"));
    return folder + "/";
  }
  // Reads GetNSents, then each sentence's from and to codes, and sorts the list so directory order
  // does not matter; ES2EN and EN2ES give {{0,1},{1,0}}.
  static std::vector<std::pair<int, int>> Pairs(ITranslate* t) {
    int32_t n = 0;
    t->GetNSents(&n);
    std::vector<std::pair<int, int>> out;
    for (int32_t i = 0; i < n; ++i) {
      int16_t from = 0, to = 0;
      t->GetSentFrom(i, &from);
      t->GetSentTo(i, &to);
      out.emplace_back(from, to);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(CTranslateTestFolders, SearchTakesTheFirstCandidateHoldingPairFiles) {
  using Pairs_t = std::vector<std::pair<int, int>>;
  const std::string common = Folder() + "/common";
  // Every case shares this CommonFilesDir, so a case without pair files in its module or config
  // folder falls through to Folder()/common.
  SetMachineString(kCurrentVersion, "CommonFilesDir", common);
  struct Case {
    const char* name;
    std::function<std::string(CTranslateTestFolders&)> setup;  // gives the module folder
    Pairs_t pairs;
    std::string folder;  // the data folder afterwards, below Folder()
  };
  const Case cases[] = {
      {"beside the library",
       [](auto& f) { return f.MakeFolder("mod", {"ES2EN.dat", "EN2ES.dat", "notes.txt"}); },
       {{0, 1}, {1, 0}}, "/mod/"},
      {"lower-case name",
       [](auto& f) { return f.MakeFolder("mod", {"es2en.dat"}); }, {{0, 1}}, "/mod/"},
      {"config names a folder",
       [](auto& f) {
         // The module folder holds a pair file too, yet only FR2ES from the configured folder is
         // found: a config that names a folder replaces the module folder.
         const std::string mod = f.MakeFolder("mod", {"IT2ES.dat"});
         const std::string data = f.MakeFolder("cfg", {"FR2ES.dat"});
         EXPECT_TRUE(sys::WriteFileAtomic(mod + "Glosshub.Config",
                                          "<x><Dicts Path=\"" + data + "\"/></x>"));
         return mod;
       },
       {{4, 0}}, "/cfg/"},
      {"shared folders: the newest wins",
       [&](auto& f) {
         // The module folder is left empty so the search reaches the shared folders; of the two
         // versions only 7.1 is listed.
         f.MakeFolder("common/Velmora Shared/Qob 6.0", {"ES2IT.dat"});
         f.MakeFolder("common/Velmora Shared/Qob 7.1", {"IT2DE.dat"});
         return f.MakeFolder("mod");
       },
       {{2, 3}}, "/common/Velmora Shared/Qob 7.1/"},
      {"unknown codes stop the search",
       [&](auto& f) {
         // XX2YY.dat has the pair-file shape, so the module folder is taken and the search ends
         // there with no pairs, although the shared folder holds IT2DE.
         f.MakeFolder("common/Velmora Shared/Qob 7.1", {"IT2DE.dat"});
         return f.MakeFolder("mod", {"XX2YY.dat"});
       },
       {}, "/mod/"},
      {"nothing anywhere", [](auto& f) { return f.MakeFolder("mod", {"ES2EN.txt"}); }, {},
       "/mod/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases build folders with the same names, so each one clears what the previous case left.
    for (const char* name : {"/mod", "/cfg", "/common"}) std::filesystem::remove_all(Folder() + name);
    const std::string module_folder = c.setup(*this);
    auto t = MakeTranslate(module_folder);
    EXPECT_EQ(Pairs(t.Get()), c.pairs);
    // Info string 0 at index 7 gives the chosen data folder, with its trailing separator.
    EXPECT_EQ(InfoStr(t.Get(), 0, 7), Folder() + c.folder);
  }
}

TEST_F(CTranslateTestFolders, ConfigFileIsReadUpToItsLimit) {
  const std::string data = MakeFolder("cfg", {"FR2ES.dat"});
  const std::string mod = MakeFolder("mod");
  // With the padding the text is 14 + data.size() + big.size() + 2 bytes, three more than
  // kMaxConfigBytes; without it the text is short and names the folder.
  std::string big(kMaxConfigBytes + 1 - data.size() - 14, ' ');
  for (const bool too_big : {false, true}) {
    const std::string text = "<Dicts Path=\"" + data + "\"" + (too_big ? big + "  " : "");
    ASSERT_TRUE(sys::WriteFileAtomic(mod + "Glosshub.Config", text));
    auto t = MakeTranslate(mod);
    int32_t n = -1;
    t->GetNSents(&n);
    // An oversized config is not used at all, and the empty module folder then yields no pair.
    EXPECT_EQ(n, too_big ? 0 : 1) << too_big;
  }
}

TEST_F(CTranslateTestFolders, ConfigTextNamesTheFolderAfterItsMarker) {
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"<Dicts Path=\"D:\\Data\"/>", "D:\\Data"},
      {"a <Dicts Path=\"/x/\"> b <Dicts Path=\"/y/\">", "/x/"},
      {"<Dicts Path=\"\"\"", "\""},  // the quote is sought from the second character
      {"<Dicts Path=\"\"", ""},
      {"<Dicts Path=\"/no/end", ""},
      {"<Dicts Path=\"", ""},
      {"<dicts path=\"/x\"", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConfigFolderOf(c.text), c.folder) << c.text;
}

TEST_F(CTranslateTestFolders, SetInfoSetsTheDataFolder) {
  SetMachineString("Software\\Q", "QobRootDir", "D:\\Root  ");
  // A value under a key literally named "hklm\Software\Q", to show that a lower-case prefix is not
  // taken as a hive.
  SetMachineString("hklm\\Software\\Q", "QobRootDir", "/lower/");
  SetMachineString("Software\\Empty", "QobRootDir", "");
  // A number value, not a string: code 1 must leave the folder as it was.
  ASSERT_EQ(sys::registry::WriteValue(sys::Hive::kLocalMachine, "Software\\Number",
                                      "QobRootDir", sys::RegValue::Dword(7)),
            sys::ERROR_SUCCESS);
  ASSERT_EQ(sys::registry::WriteValue(sys::Hive::kCurrentUser, "Software\\Mine", "QobRootDir",
                                      sys::RegValue::String("/mine")),
            sys::ERROR_SUCCESS);
  const struct {
    const char* info;
    int32_t sw;
    const char* folder;  // the data folder afterwards ("/mod/": kept)
  } cases[] = {
      {"D:\\Data", 0, "D:\\Data\\"},
      {"D:\\Data \t ", 0, "D:\\Data\\"},
      {"/data", 0, "/data/"},
      {"D:/data/", 0, "D:/data/"},
      {"   ", 0, ""},
      {"HKLM\\Software\\Q", 1, "D:\\Root\\"},
      {"Software\\Q", 1, "D:\\Root\\"},
      {"HKCU\\Software\\Mine", 1, "/mine/"},
      {"hklm\\Software\\Q", 1, "/lower/"},  // read under the machine with "hklm\" kept
      {"HKLM\\Software\\Missing", 1, "/mod/"},
      {"HKLM\\Software\\Empty", 1, "/mod/"},
      {"HKLM\\Software\\Number", 1, "/mod/"},
  };
  for (const auto& c : cases) {
    auto t = MakeTranslate("/mod/");
    ASSERT_EQ(t->SetInfo(B(c.info).Get(), c.sw), S_OK);
    EXPECT_EQ(InfoStr(t.Get(), 0, -3), c.folder) << c.info;
  }
}

TEST_F(CTranslateTestFolders, RegistryPathsReadPlainStringsThatFit) {
  // A string one shorter than kRegValueBuffer is the longest that reads; one of kRegValueBuffer
  // characters gives "".
  SetMachineString("Software\\R", "Fits", std::string(kRegValueBuffer - 1, 'a'));
  SetMachineString("Software\\R", "Long", std::string(kRegValueBuffer, 'a'));
  ASSERT_EQ(sys::registry::WriteValue(sys::Hive::kLocalMachine, "Software\\R", "Expand",
                                      sys::RegValue::ExpandString("x")),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(ReadRegPath("HKLM\\Software\\R\\Fits").size(), kRegValueBuffer - 1);
  EXPECT_EQ(ReadRegPath("HKLM\\Software\\R\\Long"), "");
  // Expand-strings and HKCR paths are refused and give "".
  EXPECT_EQ(ReadRegPath("HKLM\\Software\\R\\Expand"), "");
  EXPECT_EQ(ReadRegPath("HKCR\\Software\\R\\Fits"), "");

  const RegPath p = SplitRegPath("HKCU\\A\\B\\Name");
  EXPECT_EQ(p.root, sys::HKEY_CURRENT_USER);
  EXPECT_EQ(p.key, "A\\B");
  EXPECT_EQ(p.value, "Name");
  // Only an upper-case prefix names a hive; otherwise the root defaults to the machine and the
  // first part stays in the key.
  const RegPath lower = SplitRegPath("hkcu\\A");
  EXPECT_EQ(lower.root, sys::HKEY_LOCAL_MACHINE);
  EXPECT_EQ(lower.key, "hkcu");
  EXPECT_EQ(SplitRegPath("Name").value, "Name");
}

TEST_F(CTranslateTestFolders, PairListBoundsAndInstalledPairs) {
  const std::string mod = MakeFolder("mod", {"ES2EN.dat", "ES2DE.dat"});
  auto t = MakeTranslate(mod);
  VARIANT_BOOL installed = 0;
  // IsInstalled returns -1 for true and 0 for false.
  t->IsInstalled(0, 1, &installed);  // a fresh object searches first
  EXPECT_EQ(installed, -1);
  t->IsInstalled(1, 0, &installed);
  EXPECT_EQ(installed, 0);
  // Indexes below zero or past the two found pairs give -1 for both codes.
  for (const int32_t index : {-1, 2, 1000}) {
    int16_t from = 0, to = 0;
    t->GetSentFrom(index, &from);
    t->GetSentTo(index, &to);
    EXPECT_EQ(from, -1) << index;
    EXPECT_EQ(to, -1) << index;
  }

  // Not installed: nothing opens and no UserTranslate is handed out.
  const auto closed = std::make_pair(int16_t{0}, intptr_t{-1});
  EXPECT_EQ(OpenResult(t.Get(), 1, 0), closed);
  // A non-null start value shows GetUserTranslate writes the null itself.
  IUserTranslate* user = reinterpret_cast<IUserTranslate*>(1);
  t->GetUserTranslate(&user);
  EXPECT_EQ(user, nullptr);

  // ES to DE is installed, but its code cell is empty: it does not open.
  t->IsInstalled(0, 3, &installed);
  EXPECT_EQ(installed, -1);
  EXPECT_EQ(OpenResult(t.Get(), 0, 3), closed);
}

TEST_F(CTranslateTestFolders, LanguageNumbersAndPairCodes) {
  // Two-letter codes match case-insensitively; unknown or one-letter codes give -1.
  EXPECT_EQ(LangNumberOf("es"), 0);
  EXPECT_EQ(LangNumberOf("Fr"), 4);
  EXPECT_EQ(LangNumberOf("PT"), -1);
  EXPECT_EQ(LangNumberOf("E"), -1);
  EXPECT_EQ(PairIdOf(0, 1), "0");
  EXPECT_EQ(PairIdOf(4, 0), "13");
  EXPECT_EQ(PairIdOf(3, 2), "7");
  // A pair with no code, or a number out of range, gives the empty string.
  EXPECT_EQ(PairIdOf(0, 3), "");
  EXPECT_EQ(PairIdOf(5, 0), "");
  EXPECT_EQ(PairIdOf(0, -1), "");
}

}  // namespace
}  // namespace glosshub
