// The editor library's entry point and application object: what EditDicTrad
// hands the dialog, the interface-language blocks, the engine binding and
// the library's exports.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "fake_application.h"
#include "glossmith/glossmith_app.h"
#include "platform/component/hresult.h"
#include "platform/modules/locator.h"
#include "test_support.h"

namespace glossmith {
namespace {

namespace fs = std::filesystem;
using test::FakeApplication;
using test::FakeOptions;

// Packs the source language into the low 16 bits and the target into the high 16 bits. Here the
// source is 0 and the target is 1, which DirectionGivesFlagsAndStatusName reads back as Es and En.
constexpr int32_t kEsToEn = 0 | (1 << 16);

// What the runner saw of the dialog it was asked to show.
struct Shown {
  int template_id = 0;
  std::string word, status, source_flag, target_flag, app_name;
  // The -1 defaults let a check tell a field the runner never filled from a real language 0 or
  // window 0.
  int source = -1, target = -1;
  intptr_t parent = -1;
};

class GlossmithAppTest : public ::testing::Test {
 protected:
  // Points the app at the real catalogue folder so that LoadBlock and the flag-icon lookups find
  // files. It also wires the fake application to the fake options and gives it parent window 42,
  // which the shown dialog is expected to report as its parent.
  GlossmithAppTest() {
    app_.set_resource_folder(GLOSSMITH_CATALOGUES);
    application_.options = &options_;
    application_.parent = 42;
  }

  // Runs EditDicTrad with a runner that copies what the dialog holds, because the dialog lives
  // only for the length of that call. An empty result means the runner was never called, so no
  // dialog opened. It also checks that the app holds the application only while the dialog runs
  // and has let it go afterwards.
  std::optional<Shown> Edit(const char* word, int32_t trd_lang, int32_t ifaz,
                            platform::component::IUnknown* application) {
    std::optional<Shown> shown;
    app_.EditDicTrad(7, word, trd_lang, ifaz, application, [&](CGlossmithDlg& dlg) {
      shown = Shown{dlg.template_id(), dlg.word(),        dlg.status_name(),
                    dlg.source_flag(), dlg.target_flag(), app_.app_name(),
                    dlg.source_language(), dlg.target_language(), dlg.parent()};
      EXPECT_TRUE(app_.holds_application());
    });
    EXPECT_FALSE(app_.holds_application());
    return shown;
  }

  FakeOptions options_;
  FakeApplication application_;
  CGlossmithApp app_;
};

TEST_F(GlossmithAppTest, NullApplicationShowsNothing) {
  // A null application makes EditDicTrad return without calling the runner.
  EXPECT_FALSE(Edit("house", kEsToEn, 1, nullptr));
}

TEST_F(GlossmithAppTest, StartWordIsTheArgumentOrA) {
  struct Case {
    const char* word;
    const char* start;
  } cases[] = {{nullptr, "a"}, {"", "a"}, {"*x", "a"}, {"house", "house"}, {"a*", "a*"}};
  for (const Case& c : cases) {
    const auto shown = Edit(c.word, kEsToEn, 1, &application_);
    ASSERT_TRUE(shown) << (c.word ? c.word : "null");
    EXPECT_EQ(shown->word, c.start);
  }
  // After five edits the fake's reference count is back at zero, so EditDicTrad released every
  // reference it took on the application.
  EXPECT_EQ(application_.references, 0u);
}

TEST_F(GlossmithAppTest, DirectionGivesFlagsAndStatusName) {
  // The fake answers 2 for the long at 512, and the test expects that value back from
  // product_type.
  application_.longs[512] = 2;
  const auto shown = Edit("a", kEsToEn, 1, &application_);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->source_flag, "IDI_FLAG_Es");
  EXPECT_EQ(shown->target_flag, "IDI_FLAG_En");
  EXPECT_EQ(shown->status, "GlossmithDlgActiveEs2En");
  EXPECT_EQ(shown->source, 0);
  EXPECT_EQ(shown->target, 1);
  EXPECT_EQ(shown->parent, 42);
  EXPECT_EQ(shown->app_name, "Dictionary Editor");
  EXPECT_EQ(app_.product_type(), 2);
  EXPECT_EQ(application_.calls.front(), "SetParamLong(128,1)");
  // The options object reached through the application must also end with no references left.
  EXPECT_EQ(options_.references, 0u);

  // Without an options object, the status name loses its direction suffix and both flags are the
  // bare prefix with no acronym.
  application_.options = nullptr;
  const auto bare = Edit("a", kEsToEn, 1, &application_);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->status, "GlossmithDlgActive");
  EXPECT_EQ(bare->source_flag, "IDI_FLAG_");
  EXPECT_EQ(bare->target_flag, "IDI_FLAG_");
}

TEST_F(GlossmithAppTest, InterfaceLanguageSelectsTheBlock) {
  struct Case {
    int32_t ifaz;
    int template_id;  // 0: nothing opens
  } cases[] = {{0, 1100}, {1, 2100}, {4, 5100}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) {
    const auto shown = Edit("a", kEsToEn, c.ifaz, &application_);
    EXPECT_EQ(shown ? shown->template_id : 0, c.template_id) << c.ifaz;
  }
}

TEST_F(GlossmithAppTest, FlagIconsMatchWithoutCase) {
  // The lookup ignores the case of the resource name and lowercases the acronym into the file
  // name. An empty acronym, or one with no flag such as Pt, gives an empty name.
  EXPECT_EQ(FlagIconFile("IDI_FLAG_En"), "glossmith_flag_en.png");
  EXPECT_EQ(FlagIconFile("idi_flag_US"), "glossmith_flag_us.png");
  EXPECT_EQ(FlagIconFile("IDI_FLAG_"), "");
  EXPECT_EQ(FlagIconFile("IDI_FLAG_Pt"), "");
  // Every acronym in kFlagAcronyms must have its image in the catalogue folder.
  for (std::string_view acronym : kFlagAcronyms)
    EXPECT_TRUE(fs::exists(fs::path(GLOSSMITH_CATALOGUES) /
                           FlagIconFile("IDI_FLAG_" + std::string(acronym))));
}

TEST_F(GlossmithAppTest, HelpGoesToTheLibrarysHelpFile) {
  platform::system::testing::TempFolder dir;
  const std::string help = (fs::path(dir.path()) / "GlossmithEn.chm").string();
  std::ofstream(fs::path(dir.path()) / "GlossmithEn.html") << "help";  // its book
  // The fake's GetFileFormatPath answers with help_path. The file written beside it is what lets
  // this path be taken, as the missing.chm case further down shows.
  application_.help_path = help;
  app_.EditDicTrad(7, "a", kEsToEn, 1, &application_, [&](CGlossmithDlg& dlg) {
    // Topic 0 goes out without a popup file. Topic 55 names PopupTopics.txt with the topic number,
    // as the expected strings spell out.
    dlg.HelpForTopic(0);
    dlg.HelpForTopic(55);
  });
  EXPECT_EQ(app_.help_file(), help);
  const std::vector<std::string> expected = {
      "ShowHelpTopic(0," + help + ",,133172,15)",
      "ShowHelpTopic(0," + help + ",PopupTopics.txt,55,14)"};
  std::vector<std::string> help_calls;
  // Only the ShowHelpTopic calls are compared, because the fake records every call on the same
  // list.
  for (const std::string& call : application_.calls)
    if (call.starts_with("ShowHelpTopic")) help_calls.push_back(call);
  EXPECT_EQ(help_calls, expected);
  EXPECT_NE(std::find(application_.calls.begin(), application_.calls.end(),
                      "GetFileFormatPath(Glossmith%s.chm,1,HelpGlossmith)"),
            application_.calls.end());

  // A help file that does not exist is not taken.
  application_.help_path = (fs::path(dir.path()) / "missing.chm").string();
  Edit("a", kEsToEn, 1, &application_);
  // The app keeps the help file it found earlier instead of replacing it with the rejected path.
  EXPECT_EQ(app_.help_file(), help);
}

// Block n numbers its entries from n*1000+1000 up to, but not including, n*1000+2000. Once n*1000
// is subtracted, each list must equal the Spanish one; for example, entry 2100 in the En block
// maps to 1100. Icons are skipped, and a sixth block does not exist.
TEST_F(GlossmithAppTest, TheFiveBlocksHoldTheSameEntries) {
  const char* names[] = {"Es", "En", "It", "De", "Fr"};
  std::vector<platform::ui::Catalogue::Key> first;
  for (int lang = 0; lang < 5; ++lang) {
    const auto block = app_.LoadBlock(lang);
    ASSERT_TRUE(block) << names[lang];
    std::vector<platform::ui::Catalogue::Key> keys = block->Keys();
    for (auto& key : keys) {
      if (key.kind == platform::ui::CatalogueKind::kIcon) continue;  // the library's own
      ASSERT_GE(key.number, static_cast<uint32_t>(lang * 1000 + 1000)) << names[lang];
      ASSERT_LT(key.number, static_cast<uint32_t>(lang * 1000 + 2000)) << names[lang];
      key.number -= lang * 1000;
    }
    if (lang == 0)
      first = keys;
    else
      EXPECT_EQ(keys, first) << names[lang];
  }
  EXPECT_FALSE(app_.LoadBlock(5));
}

// The engine comes only through the module locator: a copy of a library
// in the current folder is never bound, one in an installation folder is.
TEST(GlossmithBindTest, EngineOnlyThroughTheLocator) {
  platform::system::testing::TempFolder dir;
  fs::copy_file(GLOSSMITH_LIBRARY, fs::path(dir.path()) / "libqobplanted.so");
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  const auto folders = platform::modules::InstallationFolders();
  // With no installation folders, the copy in the current folder must not be loaded. Once its
  // folder is an installation folder it loads, but its table stays empty.
  platform::modules::SetInstallationFolders({});
  EngineBinding planted = BindEngine(nullptr, "qobplanted");
  EXPECT_FALSE(planted.module.IsLoaded());
  EXPECT_EQ(planted.table.dic_find, nullptr);
  platform::modules::SetInstallationFolders({dir.path()});
  EngineBinding installed = BindEngine(nullptr, "qobplanted");
  EXPECT_TRUE(installed.module.IsLoaded());
  EXPECT_EQ(installed.table.dic_find, nullptr);  // it has no engine exports
  // Restores both global settings so that later tests see the original folders and working
  // directory. Only EXPECT checks run before this point, so it is always reached.
  platform::modules::SetInstallationFolders(folders);
  fs::current_path(previous);
}

TEST(GlossmithExportsTest, ComponentEntryPointsRegisterNothing) {
  std::string error;
  // Loads the library file directly and calls its exported entry points. Registration and unload
  // both report S_OK.
  auto library = platform::modules::Module::LoadFile(GLOSSMITH_LIBRARY, &error);
  ASSERT_TRUE(library.IsLoaded()) << error;
  using Plain = platform::component::HRESULT (*)();
  using ClassObject = platform::component::HRESULT (*)(const platform::component::CLSID&,
                                                       const platform::component::IID&, void**);
  const auto reg = reinterpret_cast<Plain>(library.Find("DllRegisterServer"));
  const auto unload = reinterpret_cast<Plain>(library.Find("DllCanUnloadNow"));
  const auto get = reinterpret_cast<ClassObject>(library.Find("DllGetClassObject"));
  ASSERT_TRUE(reg && unload && get && library.Find("EditDicTrad"));
  EXPECT_EQ(reg(), platform::component::S_OK);
  EXPECT_EQ(unload(), platform::component::S_OK);
  // `out` starts out pointing at itself, which is non-null, so the final check proves that
  // DllGetClassObject wrote null on refusing the class.
  void* out = &out;
  EXPECT_EQ(get(lingoport::CLSID_VlmApplication, platform::component::IUnknown::kIid, &out),
            platform::component::CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace glossmith
