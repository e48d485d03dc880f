// The client application base against a recording application object, on
// a private registry store and the test clock.
#include "client/vlm_win_app.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "client_fixture.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"

namespace client {
namespace {

namespace fs = std::filesystem;
namespace reg = platform::system::registry;
using platform::system::Hive;
using test::FakeApplication;

using test::Fatal;
using ClientBaseTest = test::ClientFixture;
constexpr const char* kProgId = test::kProgId;

TEST_F(ClientBaseTest, ProgIdTestsRegisterEveryFifthAndWaitASecondBetween) {
  struct Case {
    int appears_at;  // the test that first finds the ProgID; -1 never
    uint64_t appears_ms;
    size_t registrations;
    uint64_t seconds_waited;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 2000, 1, 2}, {6, 8000, 2, 8}, {-1, 0, 4, 21}};
  const std::string library = EngineFolder("7.0") + "/liblingoport.so";
  fs::create_directories(EngineFolder("7.0"));
  std::ofstream(library) << "x";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appears_at);
    reg::DeleteKey(Hive::kClassesRoot, kProgId);
    spawned_.clear();
    const uint64_t start = ui_.clock.now_ms;
    if (c.appears_at == 0) RegisterProgId();
    ui_.on_pump = [&] {
      if (c.appears_at > 0 && ui_.clock.now_ms >= start + c.appears_ms) RegisterProgId();
    };
    EXPECT_EQ(EnsureProgIdRegistered(kProgId, "liblingoport.so"), c.appears_at >= 0);
    ui_.on_pump = nullptr;
    ASSERT_EQ(spawned_.size(), c.registrations);
    for (const auto& argv : spawned_) EXPECT_EQ(argv.back(), library);
    // Waiting for the register tool looks in steps of a millisecond on the
    // same clock: a busy machine adds a little to each registration.
    const uint64_t waited = ui_.clock.now_ms - start;
    EXPECT_GE(waited, c.seconds_waited * 1000);
    EXPECT_LT(waited, c.seconds_waited * 1000 + 1000 * (c.registrations + 1));
  }
  // Never registered: the start of a program ends on the fixed message.
  reg::DeleteKey(Hive::kClassesRoot, kProgId);
  FakeApplication app;
  EXPECT_THROW(CVlmWinApp(kProductByExecPath, SetupWith(&app)), Fatal);
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text, "COM Object is not registered");
  EXPECT_EQ(ui_.message_box.calls[0].flags & platform::ui::kMbIconMask, platform::ui::kMbIconError);
  EXPECT_TRUE(app.calls.empty());
}

TEST_F(ClientBaseTest, SharedEngineDirIsTheNewestExistingElse6_0) {
  struct Case {
    std::vector<const char*> existing;
    const char* expected;
  };
  const Case cases[] = {{{}, "6.0"}, {{"7.0"}, "7.0"}, {{"7.0", "9.3", "6.1"}, "9.3"}, {{"10.9", "10.0"}, "10.9"}};
  for (const Case& c : cases) {
    fs::remove_all(common_ + "/Velmora Shared");
    for (const char* version : c.existing) fs::create_directories(EngineFolder(version));
    EXPECT_EQ(GetSharedEngineDir(), EngineFolder(c.expected)) << c.expected;
  }
  // No engine folder: registration looks in 6.0's, finds no file, starts
  // nothing, and only the waits remain.
  fs::remove_all(common_ + "/Velmora Shared");
  EXPECT_FALSE(EnsureProgIdRegistered(kProgId, "liblingoport.so"));
  EXPECT_TRUE(spawned_.empty());
}

TEST_F(ClientBaseTest, IdentificationByPathOrNumberAndItsFatalEnd) {
  RegisterProgId();
  struct Case {
    long product;
    int32_t app_type;
    std::vector<std::string> calls;
    bool fatal;
  };
  const Case cases[] = {
      {99, 7, {"InitAppExecPath(/opt/v/TolvaneEn,-1)", "SetParamStr(8192,Velmora Translator)"}, false},
      // An executable the product table does not know: no second attempt.
      {99, 0, {"InitAppExecPath(/opt/v/TolvaneEn,-1)", "SetParamStr(8192,Velmora Translator)"}, true},
      {12, 0,
       {"InitAppExecPath(/opt/v/TolvaneEn,-1)", "SetParamStr(8192,Velmora Translator)",
        "InitAppType(12,-1)", "SetParamStr(8192,Velmora Translator)"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    ui_.message_box.calls.clear();
    FakeApplication app;
    app.app_type = c.app_type;
    app.strings = {{2, "Prod"}, {32, "Comp"}, {8192, "Velmora Translator"}, {4096, "Translator"}};
    app.longs = {{256, 3}, {128, 2}};
    if (c.fatal) {
      EXPECT_THROW(CVlmWinApp(c.product, SetupWith(&app)), Fatal);
      ASSERT_EQ(ui_.message_box.calls.size(), 1u);
      EXPECT_EQ(ui_.message_box.calls[0].text,
                "Product identification failed, Please reinstall the program.");
    } else {
      CVlmWinApp client(c.product, SetupWith(&app));
      EXPECT_EQ(client.app_type(), c.app_type);
      EXPECT_EQ(client.product_key(), "Prod");
      EXPECT_EQ(client.company_key(), "Comp");
      EXPECT_EQ(client.company_code(), 3);
      EXPECT_EQ(client.product_name(), "Translator");
      EXPECT_EQ(client.ifaz_lng(), 2);
      EXPECT_EQ(client.app_name(), "Velmora Translator");
      EXPECT_EQ(client.program_folder(), "/opt/v");
      EXPECT_TRUE(ui_.message_box.calls.empty());
    }
    EXPECT_EQ(app.calls, c.calls);
  }
}

// A program loads its deliverables (the spell checker, the engine) by name
// from its own installation: the folders come from the application object
// at start, the shared engine folder after them; folders a host set stay.
TEST_F(ClientBaseTest, StartFillsTheInstallationFoldersFromTheApplication) {
  RegisterProgId();
  fs::create_directories(EngineFolder("7.0"));
  FakeApplication app;
  app.app_type = 2;
  app.strings = {{0x8000, "/opt/v/shared"}, {0x10000, "/opt/v/program"}};
  {
    CVlmWinApp client(kProductByExecPath, SetupWith(&app));
    EXPECT_EQ(platform::modules::InstallationFolders(),
              (std::vector<std::string>{"/opt/v/shared", "/opt/v/program", EngineFolder("7.0")}));
  }
  platform::modules::SetInstallationFolders({"/host/folder"});
  CVlmWinApp hosted(kProductByExecPath, SetupWith(&app));
  EXPECT_EQ(platform::modules::InstallationFolders(), std::vector<std::string>{"/host/folder"});
}

TEST_F(ClientBaseTest, FailedCreationIsQuietAndLeavesEveryCallInert) {
  RegisterProgId();
  CVlmWinApp client(kProductByExecPath, SetupWith(nullptr));
  EXPECT_EQ(client.app_type(), 0);
  EXPECT_FALSE(client.GetApplication());
  client.ShowAbout(5);
  client.SetHelpFile("Tolvane%s.chm", "Help");
  EXPECT_TRUE(ui_.message_box.calls.empty());
}

TEST_F(ClientBaseTest, NamesHelpAndTheServerDialogs) {
  RegisterProgId();
  FakeApplication app;
  app.strings[8192] = "Tolvane";
  CVlmWinApp client(kProductByExecPath, SetupWith(&app));
  app.calls.clear();
  // The name the program already has still reaches parameter 8192; an
  // empty one changes nothing.
  client.SetAppName("Tolvane");
  client.SetAppName("");
  // Editor without a word opens on "a"; an empty word stays empty.
  client.ShowEditDictionary(0, std::nullopt, 3);
  client.ShowEditDictionary(9, "", 3);
  client.ShowAbout(9);
  // A help file the server names is taken only when it exists.
  app.help_path = dir_ + "/missing.chm";
  client.SetHelpFile("Tolvane%s.chm", "Help");
  EXPECT_EQ(client.help_file(), "");
  app.help_path = dir_ + "/TolvaneEn.chm";
  std::ofstream(dir_ + "/TolvaneEn.html") << "h";  // its book
  client.SetHelpFile("Tolvane%s.chm", "Help");
  EXPECT_EQ(client.help_file(), app.help_path);
  client.set_main_window(4);
  client.WinHelp(290, 15);
  client.CloseHelp();
  const std::vector<std::string> expected = {
      "SetParamStr(8192,Tolvane)",
      "ShowDlgEditDictionary(\"a\",3)",
      "SetParent(9)", "ShowDlgEditDictionary(\"\",3)", "RestoreParent",
      "SetParent(9)", "ShowDlgAbout", "RestoreParent",
      "GetFileFormatPath(Tolvane%s.chm,0,Help)",
      "GetFileFormatPath(Tolvane%s.chm,0,Help)",
      "ShowHelpTopic(4," + app.help_path + ",,290,15)",
      "ShowHelpTopic(0,,,-1,0)",
  };
  EXPECT_EQ(app.calls, expected);
  EXPECT_EQ(client.app_name(), "Tolvane");
  client.ExitInstance();
  EXPECT_FALSE(client.GetApplication(kProductByExecPath) == nullptr);
}

}  // namespace
}  // namespace client
