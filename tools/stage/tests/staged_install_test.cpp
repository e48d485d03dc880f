// The staged installation: the build's <build>/stage and the fixture's
// temporary roots hold every file of the list, both names of a pair
// dictionary, the settings file and a registry store in which both servers
// resolve to their staged libraries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "glosshub/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "qob_test/staged_install.h"
#include "stage/document_job.h"
#include "stage/layout.h"
#include "staged_application.h"

namespace stage {
namespace {

namespace fs = std::filesystem;
using platform::component::Bstr;
using platform::component::ComPtr;

// Every entry of the list is below `root`, as its kind says.
void ExpectLaidOut(const std::string& root) {
  std::vector<Entry> entries;
  std::string error;
  ASSERT_TRUE(ReadLayout(LayoutFile(QOB_TEST_SOURCE_DIR), entries, &error)) << error;
  for (const Entry& entry : entries) {
    const fs::path path = fs::path(root) / entry.path;
    switch (entry.kind) {
      case EntryKind::kFile:
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
        break;
      case EntryKind::kTree:
        EXPECT_TRUE(fs::is_directory(path) && !fs::is_empty(path)) << path;
        break;
      case EntryKind::kLink:
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path))) << path;
        EXPECT_EQ(fs::read_symlink(path), entry.source) << path;
        EXPECT_TRUE(fs::equivalent(path, path.parent_path() / entry.source)) << path;
        break;
    }
  }
  std::string settings;
  ASSERT_TRUE(platform::system::ReadWholeFile(root + "/" + kSettingsFile, settings));
  EXPECT_NE(settings.find("[Options]"), std::string::npos);
  EXPECT_NE(settings.find("User_Language=1"), std::string::npos);
  // The installed product by which the suite's tools are identified.
  EXPECT_NE(settings.find("[\\Velmora Translator 5.0]\r\nProgramFilesDir=" + root + "/" +
                          kTranslatorFolder + "\r\n"),
            std::string::npos);
  EXPECT_NE(settings.find("ProductAppName=Velmora Translator\r\n"), std::string::npos);
  EXPECT_NE(settings.find("MsgAboutVersion=5.0\r\n"), std::string::npos);
}

TEST(StagedBuildTest, TheBuildsStageHoldsEveryFileOfTheList) {
  ExpectLaidOut(std::string(QOB_TEST_BINARY_DIR) + "/stage");
}

class StagedInstallTest : public qob::test::StagedInstallFixture {};

TEST_F(StagedInstallTest, EveryFileOfTheListIsPresent) { ExpectLaidOut(Root()); }

TEST_F(StagedInstallTest, BothNamesOfAPairDictionaryOpenOneFile) {
  for (const char* pair : {"En2Es", "Es2En", "It2De", "Fr2Es"}) {
    std::string upper, lower;
    ASSERT_TRUE(platform::system::ReadWholeFile(EngineFile(std::string(pair) + ".DIC"), upper));
    ASSERT_TRUE(platform::system::ReadWholeFile(EngineFile(std::string(pair) + ".dic"), lower));
    EXPECT_FALSE(upper.empty());
    EXPECT_EQ(upper, lower) << pair;
    EXPECT_TRUE(fs::equivalent(EngineFile(std::string(pair) + ".DIC"),
                               EngineFile(std::string(pair) + ".dic")));
  }
}

TEST_F(StagedInstallTest, BothServersResolveInTheStagedRegistryAndLoad) {
  for (const char* prog_id : {"Glosshub.Translate", "Glosshub.TrdParse", "Lingoport.VlmApplication"}) {
    const std::string library = ServerLibraryOf(prog_id);
    EXPECT_TRUE(library == GlosshubLibrary(Root()) || library == LingoportLibrary(Root()))
        << prog_id << ": " << library;
    std::string why;
    EXPECT_TRUE(platform::modules::Module::LoadFile(library, &why).IsLoaded()) << why;
  }
  EXPECT_EQ(ServerLibraryOf("Lingoport.VlmApplication"), LingoportLibrary(Root()));
  EXPECT_EQ(ServerLibraryOf("Glosshub.NoSuchClass"), "");
}

TEST_F(StagedInstallTest, GlosshubCountsEveryBundledPairFromTheStageAlone) {
  platform::component::CLSID clsid{};
  ASSERT_EQ(platform::component::ClsidFromProgId("Glosshub.Translate", clsid),
            platform::component::S_OK);
  ComPtr<glosshub::ITranslate> translate;
  ASSERT_EQ(platform::component::CreateInstance(clsid, translate), platform::component::S_OK);
  int32_t pairs = 0;
  translate->GetNSents(&pairs);
  EXPECT_EQ(pairs, 14);
  Bstr folder;
  translate->GetInfoStr(0, 0, folder.Put());
  EXPECT_EQ(folder.ToAnsi(), EngineFolder() + "/");
  // The speciality dictionary the stage holds serves a direction.
  int16_t opened = 0;
  translate->Open(1, 0, &opened);
  ASSERT_EQ(opened, -1);
  Bstr out;
  translate->Translate(Bstr::FromAnsi("the theatre").Get(), out.Put());
  EXPECT_EQ(out.ToAnsi(), "el teatro");
  int32_t index = -1;
  translate->AddDict(Bstr::FromAnsi(EngineFile("SpEn2EsMedic.dic")).Get(), 1, &index);
  EXPECT_GE(index, 0);
  translate->Translate(Bstr::FromAnsi("the theatre").Get(), out.Put());
  EXPECT_EQ(out.ToAnsi(), "el quir\xF3" "fano");
  translate->Close();
}

// Run only as a child of the test below: records its root in the file the
// environment names, and holds the stage a moment so that both overlap.
// The About boxes, titles and message boxes of every program take the
// product's name and version from the application object: the installed
// product's own, never the fallback of an installation without a name.
TEST_F(StagedInstallTest, TheApplicationObjectNamesTheInstalledProduct) {
  constexpr int32_t kParamProductName = 0x1000;
  constexpr int32_t kParamAppName = 0x2000;
  constexpr int32_t kParamAboutVersion = static_cast<int32_t>(0xF0000401u);
  const auto app = testing::StagedApplication(1);
  ASSERT_TRUE(app);
  const auto param = [&](int32_t code) {
    Bstr text;
    EXPECT_EQ(app->GetParamStr(code, text.Put()), platform::component::S_OK) << code;
    return platform::component::BstrToAnsi(text.Get());
  };
  EXPECT_EQ(param(kParamProductName), "Velmora Translator");
  EXPECT_EQ(param(kParamAppName), "Velmora Translator");
  EXPECT_EQ(param(kParamAboutVersion), "5.0");
}

TEST_F(StagedInstallTest, RecordsItsRoot) {
  const char* record = std::getenv("QOB_STAGE_ROOT_RECORD");
  if (!record) GTEST_SKIP() << "run by TwoTestsAtOnceGetSeparateRoots";
  EXPECT_EQ(ServerLibraryOf("Glosshub.Translate"), GlosshubLibrary(Root()));
  ASSERT_TRUE(platform::system::WriteFileAtomic(record, Root()));
  // Both children hold their stage until the parent has seen both roots.
  const std::string go = fs::path(record).parent_path() / "go";
  for (int i = 0; i < 6000 && !fs::exists(go); ++i) usleep(10000);
}

TEST(StagedFixtureTest, TwoTestsAtOnceGetSeparateRootsAndLeaveNothing) {
  std::string folder;
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-stage-test-", folder));
  const std::string program = fs::read_symlink("/proc/self/exe").string();
  pid_t children[2];
  const std::string records[2] = {folder + "/a", folder + "/b"};
  for (int i = 0; i < 2; ++i) {
    setenv("QOB_STAGE_ROOT_RECORD", records[i].c_str(), 1);
    std::string error;
    children[i] = platform::system::SpawnDirect(
        {program, "--gtest_filter=StagedInstallTest.RecordsItsRoot"}, &error);
    ASSERT_GT(children[i], 0) << error;
  }
  unsetenv("QOB_STAGE_ROOT_RECORD");
  for (int n = 0; n < 6000 && !(fs::exists(records[0]) && fs::exists(records[1])); ++n) {
    usleep(10000);
  }
  EXPECT_TRUE(fs::exists(records[0]) && fs::exists(records[1]));
  ASSERT_TRUE(platform::system::WriteFileAtomic(folder + "/go", ""));
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string a, b;
  ASSERT_TRUE(platform::system::ReadWholeFile(records[0], a));
  ASSERT_TRUE(platform::system::ReadWholeFile(records[1], b));
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.empty());
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace stage
