// Opening pairs from the bundled data: by code, by acronyms and by language
// numbers; where the data root comes from; what makes an open fail.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "pair_test_util.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "qob/app.h"
#include "qob/handles.h"
#include "qob/qob.h"

namespace qob {
namespace {

namespace fs = std::filesystem;
using platform::system::Hive;
namespace registry = platform::system::registry;

constexpr const char* kRegPath = "Software\\Velmora\\PairOpenTest";

class PairOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-pair-open-", folder_));
    platform::system::SetRegistryRoot(folder_ + "/registry");
    QobSetDataPath(testing::BuiltDataRoot().c_str());
    QobSetRegPath(nullptr);
  }
  void TearDown() override {
    for (const intptr_t pair : pairs_) QobCloseTranslate(pair);
    EXPECT_EQ(HandleRegistry::Get().PairCount(), 0u);
    QobSetDataPath(nullptr);
    QobSetRegPath(nullptr);
    platform::system::SetRegistryRoot("");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Keeps an opened pair for TearDown; returns the handle as it came.
  intptr_t Keep(intptr_t pair) {
    if (pair != -1 && pair != 0) pairs_.push_back(pair);
    return pair;
  }
  std::string NameOf(intptr_t pair) const {
    const CTranslationProcess* p = HandleRegistry::Get().FindPair(pair);
    return p ? p->PairData().PairName() : "(no pair)";
  }
  // A copy of the built data root (files, and the conjugation data unless
  // told otherwise) in a new folder below the test's folder.
  std::string CopyData(const std::string& name, bool conjugation = true) {
    const fs::path target = fs::path(folder_) / name;
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(testing::BuiltDataRoot())) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), target / entry.path().filename());
    }
    if (conjugation) {
      fs::copy(testing::BuiltDataRoot() + "/verbforge", target / "verbforge",
               fs::copy_options::recursive);
    }
    return target.string();
  }

  std::string folder_;
  std::vector<intptr_t> pairs_;
};

TEST_F(PairOpenTest, OpensByCodeByAcronymsAndByLanguageNumbers) {
  const struct {
    const char* what;
    intptr_t (*open)();
    const char* name;
  } cases[] = {
      {"code 1", [] { return QobOpenTranslate("1"); }, "En2Es"},
      {"code 0", [] { return QobOpenTranslate("0"); }, "Es2En"},
      {"code with blanks", [] { return QobOpenTranslate("  1"); }, "En2Es"},
      {"code that is no number reads 0", [] { return QobOpenTranslate("abc"); }, "Es2En"},
      {"acronyms in any letter case", [] { return QobOpenTranslationByLanguageName("es", "EN"); },
       "es2EN"},
      {"numbers", [] { return QobOpenTranslationByLanguageId(1, 0); }, "En2Es"},
      // The directions of Italian, French and German.
      {"code 4", [] { return QobOpenTranslate("4"); }, "It2Es"},
      {"code 5", [] { return QobOpenTranslate("5"); }, "Es2It"},
      {"code 6", [] { return QobOpenTranslate("6"); }, "It2De"},
      {"code 7", [] { return QobOpenTranslate("7"); }, "De2It"},
      {"code 12", [] { return QobOpenTranslate("12"); }, "Es2Fr"},
      {"code 13", [] { return QobOpenTranslate("13"); }, "Fr2Es"},
      {"acronyms It, Es", [] { return QobOpenTranslationByLanguageName("It", "Es"); }, "It2Es"},
      {"acronyms de, it", [] { return QobOpenTranslationByLanguageName("de", "it"); }, "de2it"},
      {"acronyms Fr, Es", [] { return QobOpenTranslationByLanguageName("Fr", "Es"); }, "Fr2Es"},
      {"numbers 0, 4", [] { return QobOpenTranslationByLanguageId(0, 4); }, "Es2Fr"},
  };
  for (const auto& c : cases) {
    const intptr_t pair = Keep(c.open());
    ASSERT_NE(pair, -1) << c.what;
    EXPECT_EQ(NameOf(pair), c.name) << c.what;
    const CTranslationProcess* p = HandleRegistry::Get().FindPair(pair);
    ASSERT_NE(p->DefaultUser(), nullptr) << c.what;
    EXPECT_TRUE(p->DefaultUser()->HasPairDictionary()) << c.what;
    EXPECT_EQ(p->PairData().Source().ConjugationOpenResult(), 1) << c.what;
    EXPECT_EQ(p->PairData().Target().WordReductionOpenResult(), 1) << c.what;
  }
  // Users on an open pair read the pair dictionary.
  const intptr_t user = QobOpenUser(pairs_.front());
  ASSERT_NE(user, 0);
  EXPECT_EQ(HandleRegistry::Get().FindUser(user)->UserDictionary().Find("house"), 1);
  EXPECT_EQ(QobCloseUser(user), user);
}

TEST_F(PairOpenTest, FailureTable) {
  const struct {
    const char* what;
    intptr_t (*open)();
  } cases[] = {
      {"code 20", [] { return QobOpenTranslate("20"); }},
      {"code -1", [] { return QobOpenTranslate("-1"); }},
      {"code 14", [] { return QobOpenTranslate("14"); }},
      {"code 15", [] { return QobOpenTranslate("15"); }},
      {"code 16", [] { return QobOpenTranslate("16"); }},
      {"code 17", [] { return QobOpenTranslate("17"); }},
      {"ids 0, 9", [] { return QobOpenTranslationByLanguageId(0, 9); }},
      {"ids 0, 5 (Portuguese)", [] { return QobOpenTranslationByLanguageId(0, 5); }},
      {"ids -1, 0", [] { return QobOpenTranslationByLanguageId(-1, 0); }},
      {"acronym Pt", [] { return QobOpenTranslationByLanguageName("Pt", "Es"); }},
      {"acronym Xx", [] { return QobOpenTranslationByLanguageName("Es", "Xx"); }},
      {"null acronym", [] { return QobOpenTranslationByLanguageName(nullptr, "Es"); }},
      {"pair without data", [] { return QobOpenTranslate("18"); }},
      {"same language twice", [] { return QobOpenTranslationByLanguageName("Es", "es"); }},
  };
  for (const auto& c : cases) EXPECT_EQ(Keep(c.open()), -1) << c.what;
  // Closing no pair does nothing.
  QobCloseTranslate(-1);
  QobCloseTranslate(0);
  EXPECT_EQ(HandleRegistry::Get().PairCount(), 0u);
}

TEST_F(PairOpenTest, DataRootFromTheRegistryIsReadAtEveryOpen) {
  QobSetDataPath(nullptr);
  // Neither path: no root, so no open (never the top of the file system).
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);

  QobSetRegPath(kRegPath);
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);  // no value yet
  ASSERT_EQ(
      registry::WriteString(Hive::kLocalMachine, kRegPath, "QobRootDir", testing::BuiltDataRoot()),
      platform::system::ERROR_SUCCESS);
  EXPECT_NE(Keep(QobOpenTranslate("1")), -1);

  // The value gone: the next open fails instead of using the earlier root.
  ASSERT_EQ(registry::DeleteValue(Hive::kLocalMachine, kRegPath, "QobRootDir"),
            platform::system::ERROR_SUCCESS);
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);
  ASSERT_EQ(registry::WriteString(Hive::kLocalMachine, kRegPath, "QobRootDir", ""),
            platform::system::ERROR_SUCCESS);
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);
}

// The outside libraries keep the paths they were given; an open through the
// registry must not let them read the data path of an earlier open.
TEST_F(PairOpenTest, RegistryOpenAfterADataPathOpenUsesTheRegistryRoot) {
  QobCloseTranslate(Keep(QobOpenTranslate("1")));
  pairs_.clear();
  const std::string root = CopyData("registry-root", false);  // no conjugation data
  QobSetDataPath(nullptr);
  QobSetRegPath(kRegPath);
  ASSERT_EQ(registry::WriteString(Hive::kLocalMachine, kRegPath, "QobRootDir", root),
            platform::system::ERROR_SUCCESS);
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);
}

TEST_F(PairOpenTest, DataPathLongerThanTheOldBuffer) {
  std::string name = "data";
  while (folder_.size() + name.size() < 600) name += "/a-rather-long-folder-name";
  const std::string root = CopyData(name);
  ASSERT_GT(root.size(), 520u);
  QobSetDataPath(root.c_str());
  const intptr_t pair = Keep(QobOpenTranslate("1"));
  ASSERT_NE(pair, -1);
  EXPECT_EQ(HandleRegistry::Get().FindPair(pair)->PairData().PairDictionary(0)->Name,
            root + "/En2Es.DIC");
}

TEST_F(PairOpenTest, PairDictionaryMustOpenForThePairAndForEachUser) {
  const std::string root = CopyData("copy");
  QobSetDataPath(root.c_str());
  fs::rename(root + "/En2Es.DIC", root + "/En2Es.kept");
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);
  fs::rename(root + "/En2Es.kept", root + "/En2Es.DIC");
  const intptr_t pair = Keep(QobOpenTranslate("1"));
  ASSERT_NE(pair, -1);
  // A user opened once the file is gone cannot read it: no user.
  fs::remove(root + "/En2Es.DIC");
  EXPECT_EQ(QobOpenUser(pair), 0);
  EXPECT_EQ(HandleRegistry::Get().UserCount(), 0u);
}

TEST_F(PairOpenTest, LanguageWithoutWordReductionDataFailsTheOpen) {
  const std::string root = CopyData("no-reduction");
  QobSetDataPath(root.c_str());
  fs::rename(root + "/StmDataEs.dat", root + "/StmDataEs.kept");
  // A word reduction slot stays loaded until the library is unloaded, so an
  // earlier test of this program may have loaded Spanish already: the open
  // without the data is tried in a fresh process (the threadsafe death-test
  // style re-runs this test alone).
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QobSetDataPath(root.c_str());
        std::_Exit(QobOpenTranslate("1") == -1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  fs::rename(root + "/StmDataEs.kept", root + "/StmDataEs.dat");
  EXPECT_NE(Keep(QobOpenTranslate("1")), -1);
}

TEST_F(PairOpenTest, RelativeDataRootIsTakenFromTheCurrentFolder) {
  const fs::path root = testing::BuiltDataRoot();
  const fs::path saved = fs::current_path();
  fs::current_path(root.parent_path());
  QobSetDataPath(root.filename().string().c_str());
  const intptr_t pair = Keep(QobOpenTranslate("1"));
  fs::current_path(saved);
  EXPECT_NE(pair, -1);
}

TEST_F(PairOpenTest, LanguageWithoutConjugationDataFailsTheOpen) {
  const std::string root = CopyData("no-conjugation", false);
  QobSetDataPath(root.c_str());
  EXPECT_EQ(Keep(QobOpenTranslate("1")), -1);
  // With the data back the same pair opens.
  fs::copy(testing::BuiltDataRoot() + "/verbforge", root + "/verbforge",
           fs::copy_options::recursive);
  EXPECT_NE(Keep(QobOpenTranslate("1")), -1);
}

}  // namespace
}  // namespace qob
