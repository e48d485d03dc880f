// System information and the interface language.
#include "qob/common/system_info.h"

#include <filesystem>

#include "platform/system/clock.h"
#include "qob/common/file_helpers.h"
#include "qob/common/version_note.h"
#include "test_support.h"

namespace qob::common {
namespace {

class SystemInfo : public testing::CommonTest {
 protected:
  // Clears LC_ALL and LC_MESSAGES and fixes LANG at en_US.UTF-8, so the language lookups start
  // from the same locale on any host; the base SetUp runs first so dir_ and drive_ exist.
  void SetUp() override {
    testing::CommonTest::SetUp();
    lc_all_ = std::make_unique<testing::ScopedEnv>("LC_ALL", nullptr);
    lc_messages_ = std::make_unique<testing::ScopedEnv>("LC_MESSAGES", nullptr);
    lang_ = std::make_unique<testing::ScopedEnv>("LANG", "en_US.UTF-8");
  }
  // Each ScopedEnv puts back the value it found, so the host's locale variables are restored
  // before the base TearDown removes the folder.
  void TearDown() override {
    lang_.reset();
    lc_messages_.reset();
    lc_all_.reset();
    testing::CommonTest::TearDown();
  }
  std::unique_ptr<testing::ScopedEnv> lc_all_, lc_messages_, lang_;
};

// The cases show that the .ini's leading number is used as it stands, even 7 and even after
// leading spaces, and that text with no digits gives 0; an empty .ini defers to the .txt, and with
// neither file the LANG default en_US gives 1.
TEST_F(SystemInfo, OverrideFiles) {
  const struct {
    const char* ini;  // null: no file
    const char* txt;
    int language;
  } cases[] = {
      {"2\r\n", nullptr, 2}, {"abc", nullptr, 0}, {"7", nullptr, 7},  // unchecked
      {" 4 French", nullptr, 4}, {"", "3\n", 3},  // an empty .ini passes on
      {nullptr, nullptr, 1},
  };
  for (const auto& c : cases) {
    // Both files are removed first so one case's file cannot decide the next case.
    std::filesystem::remove(drive_ + "/VlmLanguage.ini");
    std::filesystem::remove(drive_ + "/VlmLanguage.txt");
    if (c.ini) WriteFile(drive_ + "/VlmLanguage.ini", c.ini);
    if (c.txt) WriteFile(drive_ + "/VlmLanguage.txt", c.txt);
    EXPECT_EQ(GetInterfaceLanguage(), c.language) << (c.ini ? c.ini : "(none)");
  }
}

// es, pt, it, de and fr give 0, 1, 2, 3 and 4 as listed; C, est_EE and an empty LANG all give 1.
TEST_F(SystemInfo, SystemLanguage) {
  const struct {
    const char* lang;
    int language;
  } cases[] = {{"es_ES.UTF-8", 0}, {"de_AT", 3}, {"fr", 4},   {"it_IT", 2},
               {"pt_BR.UTF-8", 1}, {"C", 1},     {"est_EE", 1}, {"", 1}};
  for (const auto& c : cases) {
    testing::ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(GetWindowsLanguage(), c.language) << c.lang;
    EXPECT_EQ(GetInterfaceLanguage(), c.language) << c.lang;  // no override file
  }
  // The loop's ScopedEnv has put LANG back to en_US.UTF-8, which gives 1, so a 3 here can only
  // come from LC_MESSAGES.
  testing::ScopedEnv messages("LC_MESSAGES", "de_DE");
  EXPECT_EQ(GetWindowsLanguage(), 3);  // LC_MESSAGES before LANG
  testing::ScopedEnv all("LC_ALL", "it_IT");
  EXPECT_EQ(GetWindowsLanguage(), 2);  // LC_ALL first
}

TEST_F(SystemInfo, ProductVersion) {
  EXPECT_EQ(GetProductMajorVersion(""), 0);
  WriteFile(dir_ + "/plain.txt", "no version here");
  EXPECT_EQ(GetProductMajorVersion(dir_ + "/plain.txt"), 0);
  EXPECT_EQ(GetProductMajorVersion(dir_ + "/missing.so"), 0);
  const std::string library = GetModulePath("qobplatform");
  EXPECT_EQ(GetProductMajorVersion(library), QOB_TEST_PRODUCT_MAJOR);
  EXPECT_EQ(GetProductMajorVersion(GetModulePath("")), QOB_TEST_PRODUCT_MAJOR);
  // A damaged copy (cut short) has no readable note.
  const std::string bytes = ReadFile(library);
  // The half-length copy is written under drive_ and read back through C:\, which
  // CommonTest::SetUp maps to drive_.
  WriteFile(drive_ + "/cut.so", bytes.substr(0, bytes.size() / 2));
  EXPECT_EQ(GetProductMajorVersion("C:\\cut.so"), 0);
}

TEST(VersionNote, BothClassesAndByteOrders) {
  const std::string corpus = std::string(QOB_TEST_SOURCE_DIR) + "/common/fuzz/version_note_corpus/";
  ProductVersion version{};
  ASSERT_TRUE(ReadFileVersionNote(corpus + "elf64_note", version));
  EXPECT_EQ(version, (ProductVersion{10, 0, 0, 0}));
  ASSERT_TRUE(ReadFileVersionNote(corpus + "elf32_be_note", version));
  EXPECT_EQ(version, (ProductVersion{9, 1, 2, 3}));
  EXPECT_FALSE(ReadFileVersionNote(corpus, version));  // a folder
}

TEST_F(SystemInfo, PlatformAndAcronyms) {
  // With no override the id is 2; CommonTest::TearDown passes -1 to drop the override set here.
  EXPECT_EQ(GetPlatformId(), 2u);
  platform::system::OverridePlatformId(1);
  EXPECT_EQ(GetPlatformId(), 1u);
  platform::system::OverridePlatformId(0);
  EXPECT_EQ(GetPlatformId(), 0u);
  EXPECT_EQ(GetMaxLanguageIndex(), 4);
  EXPECT_EQ(GetLangAcronymString(5), "Pt");
  EXPECT_EQ(GetLangAcronymString(-1), "Xx");
  EXPECT_EQ(GetLangAcronymString(0), "Es");
}

}  // namespace
}  // namespace qob::common
