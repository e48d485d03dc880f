// The add-in against the staged installation: the real automation server,
// the registry store's classes and the hosts' Addins keys, and a host that
// loads the registered library.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "installed_product.h"
#include "office_hosts/memory/office_host.h"
#include "platform/component/activation.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"
#include "platform/ui/services.h"
#include "qob_test/staged_install.h"
#include "registration/office_registration.h"
#include "stage/layout.h"
#include "vlmtrd_addin/connection.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd::test {
namespace {

namespace pc = platform::component;
namespace sys = platform::system;

// Each test runs in a staged installation: SetUp stages it, clears the add-in's shared state and
// routes message boxes into box_ through ServiceHooks, and TearDown undoes these in reverse order.
class StagedAddInTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    ResetState();
    // Only the message box of the silent services is swapped for the recorder, so tests can assert
    // on the texts shown.
    services_ = platform::ui::SilentServices();
    services_.message_box = &box_;
    hooks_ = std::make_unique<platform::ui::ServiceHooks>(services_, sys::PumpHook());
  }
  void TearDown() override {
    // State is cleared while the hooks are still installed, and the staging is torn down last.
    ResetState();
    hooks_.reset();
    StagedInstallFixture::TearDown();
  }
  // Appends `text` to the installation's shared settings file.
  void AddSettings(const std::string& text) {
    // The file must already exist: the ASSERTs end the calling test if it cannot be read or
    // rewritten, and the rewrite replaces the whole file with the text appended.
    const std::string path = Root() + "/" + stage::kSettingsFile;
    std::string settings;
    ASSERT_TRUE(sys::ReadWholeFile(path, settings));
    ASSERT_TRUE(sys::WriteFileAtomic(path, settings + text));
  }
  // Runs the add-in library's entry point `name`.
  HRESULT RunEntryPoint(const char* name) {
    // The library is loaded from the staging root on every call, and a missing export gives E_FAIL
    // instead of a call through a null pointer; both entry points are called through
    // DllRegisterServerFn, which takes no argument and returns an HRESULT.
    auto library = platform::modules::Module::LoadFile(stage::OfficeAddInLibrary(Root()));
    EXPECT_TRUE(library.IsLoaded());
    auto entry = reinterpret_cast<pc::DllRegisterServerFn>(library.Find(name));
    return entry ? entry() : pc::E_FAIL;
  }

  platform::ui::FakeMessageBox box_;

 private:
  platform::ui::UiServices services_;
  std::unique_ptr<platform::ui::ServiceHooks> hooks_;
};

using AddInSetupTest = StagedAddInTest;
using AddInSampleTest = StagedAddInTest;
using AddInRegistrationTest = StagedAddInTest;

TEST_F(AddInSetupTest, TheRealServerFindsTheProductInTheSharedSettings) {
  // Two sections are appended; the search starts from the highest version, so 5.0 with its Velmora
  // name is chosen and the 4.5 section's Lumbra name never decides.
  AddSettings("[\\Velmora Office 5.0]\r\nProductName=Velmora Office 5.0\r\n"
              "[\\Velmora Office 4.5]\r\nProductName=Lumbra 4.5\r\n");
  CreateEngine();
  ASSERT_TRUE(State().EngineApp) << "created by its class identifier";
  std::string error;
  ASSERT_TRUE(sys::WriteFileAtomic(Root() + "/book.tsv", "a\n"));
  auto host = office_hosts::memory::OpenHost("excel", Root() + "/book.tsv", &error);
  ASSERT_TRUE(host) << error;
  EXPECT_EQ(InitProductName(host->Application()), "Velmora");
  EXPECT_EQ(State().ProductKey, "Software\\Velmora LLC\\Velmora Office 5.0");
  // Nine is the length of Excel's command list under Velmora.
  EXPECT_EQ(State().MenuCommandCount, 9);
  EXPECT_TRUE(box_.calls.empty());
}

TEST_F(AddInRegistrationTest, RegisteringWritesEveryHostsKey) {
  // The stage registered the library; its last step wrote the keys.
  for (const DesignerKind& kind : Designers()) {
    const std::string key = AddInKeyOf(kind);
    std::string friendly, description;
    uint32_t load = 0;
    EXPECT_EQ(sys::registry::ReadString(sys::Hive::kCurrentUser, key, "FriendlyName", friendly), sys::ERROR_SUCCESS)
        << key;
    EXPECT_EQ(friendly, "Velmora Language Translator");
    EXPECT_EQ(sys::registry::ReadString(sys::Hive::kCurrentUser, key, "Description", description),
              sys::ERROR_SUCCESS);
    EXPECT_EQ(description, kind.description);
    EXPECT_EQ(sys::registry::ReadDword(sys::Hive::kCurrentUser, key, "LoadBehavior", load), sys::ERROR_SUCCESS);
    EXPECT_EQ(load, 3u);
    pc::CLSID clsid{};
    ASSERT_EQ(pc::ClsidFromProgId(ProgIdOf(kind), clsid), pc::S_OK) << ProgIdOf(kind);
    EXPECT_EQ(clsid, kind.clsid);
  }
  EXPECT_EQ(AddInKeyOf(Designers()[7]), "Software\\Microsoft\\Visio\\Addins\\VlmTrdCOMAddIn.dsrTrdVisio");
  EXPECT_EQ(std::string(Designers()[8].description), "Language Translation from Microsoft Office 2000 & XP");

  // The automation server's office registration finds every class.
  EXPECT_EQ(lingoport::RegisterOfficeAddIns("YYYYYYYY", 0), 8);

  // Unregistering must remove every key and ProgId; registering again is checked on the first
  // designer.
  ASSERT_EQ(RunEntryPoint("DllUnregisterServer"), pc::S_OK);
  for (const DesignerKind& kind : Designers()) {
    EXPECT_NE(sys::registry::KeyExists(sys::Hive::kCurrentUser, AddInKeyOf(kind)), sys::ERROR_SUCCESS);
    EXPECT_FALSE(pc::IsProgIdRegistered(ProgIdOf(kind)));
  }
  ASSERT_EQ(RunEntryPoint("DllRegisterServer"), pc::S_OK);
  EXPECT_TRUE(pc::IsProgIdRegistered(ProgIdOf(Designers()[0])));
}

TEST_F(AddInRegistrationTest, AHostStartedAfterRegistrationLoadsAndConnectsTheAddIn) {
  // Writes the installed product into the staging root before the host starts, so the connection
  // finds a product.
  ASSERT_NO_FATAL_FAILURE(WriteInstalledProduct(Root()));

  ASSERT_TRUE(sys::WriteFileAtomic(Root() + "/book.tsv", "a\n"));
  std::string error;
  auto host = office_hosts::memory::OpenHost("excel", Root() + "/book.tsv", &error);
  ASSERT_TRUE(host) << error;
  // Start loads the registered add-ins; LoadedAddins names what was loaded and problems lists
  // whatever the host noticed on the way.
  host->Start();
  EXPECT_EQ(host->LoadedAddins(), (std::vector<std::string>{"VlmTrdCOMAddIn.dsrTrdExcel"}));
  for (const std::string& problem : host->problems()) ADD_FAILURE() << problem;
  EXPECT_EQ(host->Press("Options"), 2u) << "the menu's and the toolbar's copies";
  std::string why;
  EXPECT_TRUE(host->CallRibbon("RibbonAbout", &why)) << why;
  host->Quit();
  EXPECT_EQ(host->Press("Options"), 0u) << "both bars gone at shutdown";
  EXPECT_TRUE(box_.calls.empty()) << box_.calls.front().text;
}

TEST_F(AddInSampleTest, TheRealParserCutsTheSampleOnceItPassesAThousandCharacters) {
  std::string text;
  // Each sentence takes 41 to 43 characters, 8490 in all, so the sample must be cut long before
  // the end.
  for (int i = 0; i < 200; ++i) text += "This is sentence number " + std::to_string(i) + " of the letter. ";
  const std::string sample = TranslatableSample(text, 0);
  ASSERT_GT(sample.size(), 1000u);
  EXPECT_LT(sample.size(), 1100u) << "no item is longer than a hundred characters";
  // The sample starts with a blank before the first sentence.
  EXPECT_EQ(sample.rfind(" This is sentence number 0", 0), 0u) << sample.substr(0, 80);
  // Markup is no item: only the page's texts are sampled.
  const std::string page = TranslatableSample("<html><body><p>Good morning</p><p>Dear friend</p></body></html>", 2);
  EXPECT_NE(page.find("Good morning"), std::string::npos) << page;
  EXPECT_NE(page.find("Dear friend"), std::string::npos) << page;
  // No '<' survives, so tags never enter the sample.
  EXPECT_EQ(page.find('<'), std::string::npos) << page;
}

}  // namespace
}  // namespace vlmtrd::test
