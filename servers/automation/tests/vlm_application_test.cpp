// The application object: identification, the interface language, the
// application name, help, and its companions.
#include "app_fixture.h"
#include "qob/common/registry_helpers.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;
namespace sys = platform::system;

// The company-level key that selector 0x20 is expected to report is this path with its last
// component dropped.
constexpr const char* kTranslatorKey = "Software\\Velmora LLC\\Velmora Translator 5.0";

using VlmApplicationTest = AppFixture;

// An app type of 0 is not identified: Identify returns 0, the options are never initialised, no
// catalogue is loaded and the language stays at -1. The options object still exists, so
// options_made is 1 while options_inits is 0.
TEST_F(VlmApplicationTest, AnUnknownTypeIdentifiesNothingAndLoadsNothing) {
  Install("En");
  auto app = NewApp();
  EXPECT_EQ(Long(app, 0x80), -1);  // no language before identification
  EXPECT_EQ(Identify(app, 0, -1), 0);
  EXPECT_EQ(Log().options_inits, 0);
  EXPECT_EQ(app_.Catalogue(), nullptr);
  EXPECT_EQ(Long(app, 0x200), 0);
  EXPECT_EQ(Log().options_made, 1);  // made at construction
}

// Each case identifies as type 2 and asks for a language. The language the application then
// reports must also be what ReadIfazLng returns, so the resolved language is written back.
// Example: asking 7, with 2 saved, loads 2 and reads back 2.
TEST_F(VlmApplicationTest, TheInterfaceLanguageOfAnIdentification) {
  const struct {
    const char* settings;
    std::vector<const char*> catalogues;
    int32_t asked;
    int32_t loaded;
    // The value ReadIfazLng reports after identification. It equals loaded in every case here.
    int32_t saved;  // ReadIfazLng
  } cases[] = {
      // Out of range: the saved language.
      {"[Options]\r\nUser_Language = 2\r\n", {"En", "It"}, 7, 2, 2},
      // No German catalogue: English.
      {"", {"En", "Es"}, 3, 1, 1},
      // Nothing saved, nothing installed: English, not Spanish.
      {"", {"En", "Es"}, -1, 1, 1},
      // The installed language, under the company key.
      {"[\\]\r\nInstallLanguage = 0\r\n", {"En", "Es"}, -1, 0, 0},
      // The saved language before the installed one.
      {"[\\]\r\nInstallLanguage = 4\r\n[Options]\r\nUser_Language = 0\r\n", {"En", "Es"}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + " asked " + std::to_string(c.asked));
    // Rebuilding the server folder makes each case see only its own catalogues. Otherwise a
    // catalogue installed by an earlier case could make a language loadable.
    fs::remove_all(Path("server"));
    fs::create_directories(Path("server"));
    for (const char* acronym : c.catalogues) Install(acronym);
    WriteSettings(c.settings);
    *LingoportFakeLog() = {};
    auto app = NewApp();
    EXPECT_EQ(Identify(app, 2, c.asked), 2);
    EXPECT_EQ(Long(app, 0x80), c.loaded);
    EXPECT_EQ(app_.CurrentLanguage(), c.loaded);
    EXPECT_EQ(Log().options_inits, 1);
    // The -7 sentinel differs from every expected value, so a ReadIfazLng that leaves its output
    // untouched fails the next check.
    int32_t saved = -7;
    EXPECT_EQ(app->ReadIfazLng(&saved), S_OK);
    EXPECT_EQ(saved, c.saved);
  }
}

// The settings file is read back as raw text to confirm that the language is stored in the same
// "key = value" form the other tests write.
TEST_F(VlmApplicationTest, SavedLanguageIsWrittenAsText) {
  auto app = NewApp();
  EXPECT_EQ(app->SaveIfazLng(3), S_OK);
  int32_t saved = -7;
  EXPECT_EQ(app->ReadIfazLng(&saved), S_OK);
  EXPECT_EQ(saved, 3);
  std::ifstream in(SettingsFile());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("User_Language = 3"), std::string::npos) << text;
}

// Init is given a key two levels below the key that carries ProductName. The test expects the
// application to settle on that key as the product key (selector 2) and on its parent as the
// company key (0x20).
TEST_F(VlmApplicationTest, InitFindsTheProductKeyAboveTheGivenOne) {
  Install("En");
  WriteSettings(std::string("[\\Velmora Translator 5.0]\r\nProductName = Translator\r\n") +
                "[\\Velmora Translator 5.0\\Deep\\Deeper]\r\nOther = 1\r\n");
  auto app = NewApp();
  int32_t app_type = -7;
  // The requested type is 1, yet the test expects 2 to come back in app_type.
  ASSERT_EQ(app->Init(static_cast<int32_t>(0x80000002u),
                      Text(std::string(kTranslatorKey) + "\\Deep\\Deeper").Get(), 1, &app_type),
            S_OK);
  EXPECT_EQ(app_type, 2);
  EXPECT_EQ(Str(app, 2), kTranslatorKey);
  EXPECT_EQ(Str(app, 0x20), "Software\\Velmora LLC");
  int32_t size = 0;
  EXPECT_EQ(app->GetFindKeySize(&size), S_OK);
  EXPECT_EQ(size, 2);  // the product key and the company key
}

TEST_F(VlmApplicationTest, DefinitionsFiles) {
  Install("En");
  auto app = NewApp();
  int32_t app_type = -7;
  // A file that does not exist changes nothing.
  ASSERT_EQ(app->InitAppCustom(Text(Path("missing.ini")).Get(), 1, &app_type), S_OK);
  // A missing definitions file still returns S_OK. It reports type 0, keeps the default root and
  // initialises no options.
  EXPECT_EQ(app_type, 0);
  EXPECT_EQ(Long(app, 1), static_cast<int32_t>(0x80000002u));
  EXPECT_EQ(Log().options_inits, 0);

  // Without "HKeyRoot" the root becomes 0; every value read comes from the
  // file, nothing is derived.
  Touch("custom.ini",
        "[Definitions]\r\nAppType = 5\r\nAppReg = Software\\Velmora\\Custom\r\n"
        "CompanyReg = Software\\Velmora\r\nAppFlags = 3\r\nUserName = Ana\r\n"
        "WebServiceUrl = https://ws.example.com\r\n");
  ASSERT_EQ(app->InitAppCustom(Text(Path("custom.ini")).Get(), 1, &app_type), S_OK);
  EXPECT_EQ(app_type, 5);
  // The root is 0 rather than the default seen above, because the file was read but gives no root.
  EXPECT_EQ(Long(app, 1), 0);
  EXPECT_EQ(Long(app, 0x400), 3);
  EXPECT_EQ(Str(app, 2), "Software\\Velmora\\Custom");
  EXPECT_EQ(Str(app, 0x500), "Ana");
  EXPECT_EQ(Str(app, 0x80000000u), "https://ws.example.com");
  EXPECT_EQ(Str(app, 0x20000000u), "");  // no product title derived
  EXPECT_EQ(Log().options_inits, 1);
}

// Both registry values are written before any application exists. The braces end the first
// application before the settings are written, so the second one is the only one that sees the
// [Options] values, which win over the registry.
TEST_F(VlmApplicationTest, UserNameAndCompanyFallBackToTheRegisteredOwner) {
  Install("En");
  const char* key = "Software\\Microsoft\\Windows NT\\CurrentVersion";
  ASSERT_TRUE(qob::common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "RegisteredOwner", "Owner",
                                         sys::REG_SZ, -1));
  ASSERT_TRUE(qob::common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "RegisteredOrganization",
                                         "Org", sys::REG_SZ, -1));
  {
    auto app = NewApp();
    Identify(app, 2, 1);
    EXPECT_EQ(Str(app, 0x500), "Owner");
    EXPECT_EQ(Str(app, 0x600), "Org");
  }
  WriteSettings("[Options]\r\nUserName = Ana\r\nUserCompany = Casa\r\n");
  auto app = NewApp();
  Identify(app, 2, 1);
  EXPECT_EQ(Str(app, 0x500), "Ana");
  EXPECT_EQ(Str(app, 0x600), "Casa");
}

TEST_F(VlmApplicationTest, HelpFilesByLanguageAndTheHelpStack) {
  Install("En");
  // Set before the application is made, so this is the path the help stack treats as the one in
  // force before any SetAppHelp call.
  app_.SetHelpPath("original.chm");
  auto app = NewApp();
  Identify(app, 2, 1);
  // Only the .html book beside the server is created, never the .chm, so its presence alone
  // decides the result. The language-suffixed book wins over the bare one. With neither book
  // present, a bare suffixed file name without a folder is returned.
  const struct {
    std::vector<const char*> files;  // books beside the server
    const char* prefix;
    std::string expected;
  } cases[] = {
      {{"TolvaneEn.html", "Tolvane.html"}, "Tolvane", Path("server/TolvaneEn.chm")},
      {{"Tolvane.html"}, "Tolvane", Path("server/Tolvane.chm")},
      {{}, "Tolvane", "TolvaneEn.chm"},
  };
  for (const auto& c : cases) {
    // Both candidate books are deleted first so that each case starts with exactly its listed
    // files.
    for (const char* f : {"TolvaneEn.html", "Tolvane.html"}) fs::remove(Path(std::string("server/") + f));
    for (const char* f : c.files) Touch(std::string("server/") + f);
    ASSERT_EQ(app->SetAppHelp(Text(c.prefix).Get()), S_OK);
    EXPECT_EQ(Str(app, 0x4000), c.expected);
    EXPECT_EQ(app_.HelpPath(), c.expected);
  }
  // Three calls stacked: -1 undoes the last, 0 returns to the first path.
  EXPECT_EQ(app->RestoreAppHelp(-1), S_OK);
  // The three calls pushed "original.chm", then server/TolvaneEn.chm, then server/Tolvane.chm.
  // Popping once restores the last of these.
  EXPECT_EQ(app_.HelpPath(), Path("server/Tolvane.chm"));
  EXPECT_EQ(app->RestoreAppHelp(0), S_OK);
  EXPECT_EQ(app_.HelpPath(), "original.chm");
  EXPECT_EQ(app->RestoreAppHelp(0), S_OK);  // empty stack: nothing changes
  EXPECT_EQ(app_.HelpPath(), "original.chm");
  // The last release restores the path in force before the first call.
  ASSERT_EQ(app->SetAppHelp(Text("Other").Get()), S_OK);
  // Releasing the last reference unwinds the one entry pushed by "Other" back to the path held
  // before it.
  app.Reset();
  EXPECT_EQ(app_.HelpPath(), "original.chm");
}

TEST_F(VlmApplicationTest, ApplicationNameIsTheCaption) {
  auto app = NewApp();
  ASSERT_EQ(app->SetAppName(Text("Quintor").Get()), S_OK);
  EXPECT_EQ(app_.AppName(), "Quintor");
  // The empty name is stored, since selector 0x2000 then reads "", but the caption keeps the
  // previous name.
  ASSERT_EQ(app->SetAppName(Text("").Get()), S_OK);
  EXPECT_EQ(app_.AppName(), "Quintor");
  EXPECT_EQ(Str(app, 0x2000), "");
}

TEST_F(VlmApplicationTest, HelpTopics) {
  Install("En");
  Touch("server/Guide.html");  // the book of the help file named below
  const std::string help = Path("server/Guide.chm");
  // Window 42 is registered as live and is the foreground window. In the second case window 9 is
  // not live, and the help call is expected to be owned by 42 instead.
  services_.windows.live[42] = 0;
  services_.windows.foreground = 42;
  auto app = NewApp();
  struct Shown {
    std::string kind, file, popup;
    platform::ui::WindowId owner;
    long topic;
  };
  const struct {
    intptr_t hwnd;
    std::string file;
    const char* popup;
    int32_t topic;
    int32_t type;
    std::vector<Shown> shown;
  } cases[] = {
      {42, help, "PopupTopics.txt", 7, 0, {{"popup", help, "PopupTopics.txt", 42, 7}}},
      {9, help + "::/page.htm", "", 0x20065, 15, {{"context", help + "::/page.htm", "", 42, 0x20065}}},
      {42, Path("server/none.chm"), "", 3, 15, {}},  // no help file at all: nothing shown
      {42, help, "", -1, 0, {{"close", "", "", 0, -1}}},
  };
  for (const auto& c : cases) {
    services_.help.calls.clear();
    // The help path is cleared before each call so that no path set by an earlier case is in
    // force.
    app_.SetHelpPath("");
    // Type 0 with a popup file shows a popup. Type 15 shows a context topic using the file as
    // given, including its "::/" part. A file whose book is missing shows nothing. Topic -1 closes
    // help with empty fields.
    EXPECT_EQ(app->ShowHelpTopic(c.hwnd, Text(c.file).Get(), Text(c.popup).Get(), c.topic, c.type), S_OK);
    ASSERT_EQ(services_.help.calls.size(), c.shown.size()) << c.file;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      const auto& call = services_.help.calls[i];
      EXPECT_EQ(call.kind, c.shown[i].kind);
      EXPECT_EQ(call.help_file, c.shown[i].file);
      EXPECT_EQ(call.popup_file, c.shown[i].popup);
      EXPECT_EQ(call.owner, c.shown[i].owner);
      EXPECT_EQ(call.topic, c.shown[i].topic);
    }
  }
}

TEST_F(VlmApplicationTest, CompanionGetters) {
  auto app = NewApp();
  ComPtr<IAppSettings> settings;
  EXPECT_EQ(app->GetIAppSettings(settings.Put()), S_OK);
  ASSERT_TRUE(settings);
  ComPtr<IUserInterface> ui, again;
  EXPECT_EQ(app->GetIUserInterface(ui.Put()), S_OK);
  EXPECT_EQ(app->GetIUserInterface(again.Put()), S_OK);
  // The same pointer from both calls, with ui_made staying at 1, shows that the interface object
  // is made once and then kept.
  EXPECT_EQ(ui.Get(), again.Get());
  EXPECT_EQ(Log().ui_made, 1);

  Unregister(CLSID_VlmLanguage);
  ComPtr<IVlmLanguage> language;
  // With the class unregistered, creation fails with E_FAIL and the output stays null.
  EXPECT_EQ(app->GetIVlmLanguage(language.Put()), E_FAIL);
  EXPECT_FALSE(language);
  // A failed creation is tried again on the next call.
  Register(CLSID_VlmLanguage, Built("liblingoport_fake_companions.so"));
  EXPECT_EQ(app->GetIVlmLanguage(language.Put()), S_OK);
  EXPECT_TRUE(language);
}

}  // namespace
}  // namespace lingoport
