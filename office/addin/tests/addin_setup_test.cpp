/*
 * Tests product detection and per-host setup against a fake engine whose registry each test fills
 * with engine.Product and engine.Settings. Each case installs the fake as State().EngineApp, calls
 * InitProductName, FindProductKey, ReadHostEnableFlags or GetHostUiLanguage, and reads the results
 * back from State(). InitProductName picks the edition from the product name and also fills the
 * menu and toolbar command lists for the host's kind. Hosts are in-memory Office hosts built from
 * short scripts, and box records any message box shown.
 */
#include <string>

#include "addin_fakes.h"
#include "office_hosts/memory/office_host.h"
#include "platform/text/codec.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd::test {
namespace {

// The key the fake registry is filled under in most cases; ProductKey is expected to equal it
// after every case of the first test.
const std::string kDefaultKey = "Software\\Velmora LLC\\Velmora Office 4.5";

using AddInSetupTest = AddInTest;

TEST_F(AddInSetupTest, EditionIsTheFirstWordTheProductNameHolds) {
  struct Case {
    const char* name;
    const char* edition;
  } cases[] = {
      {"Velmora Office 4.5", "Velmora"},
      {"Lumbra with Velmora", "Velmora"},  // VELMORA is tested first
      {"Lumbra Toolbar", "Lumbra"},
      {"QuintorPro Translator", "QuintorPro"},
      {"Quintor Pro", "None"},  // the blank upper-cases to NUL: no QUINTORPRO
      {"Another Suite", "None"},
      {"", "None"},
  };
  auto host = Host("excel", "a\n");
  for (const Case& c : cases) {
    engine.registry.clear();
    engine.Product(kDefaultKey, c.name);
    State().EngineApp = ComPtr<lingoport::IVlmApplication>(&engine);
    EXPECT_EQ(InitProductName(host->Application()), c.edition) << c.name;
    EXPECT_EQ(State().ProductKey, kDefaultKey) << "a 3-character name or none keeps no key";
  }
  // No case shows an error box, the empty name included.
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(AddInSetupTest, FindProductKeyTakesTheHighestVersionWithARealName) {
  State().EngineApp = ComPtr<lingoport::IVlmApplication>(&engine);
  const std::string base = "Software\\Velmora LLC\\Velmora Office";
  engine.Product(base + " 6.0", "abc");  // 3 characters: passed over
  engine.Product(base + " 5.0", "Velmora Office 5.0");
  engine.Product(base + " 4.5", "Velmora Office 4.5");
  std::string key;
  AddInError error;
  // The search runs from the highest version down and wants a name longer than three characters,
  // so 6.0 with 'abc' is passed over and 5.0 wins even though 4.5 also has a real name.
  ASSERT_TRUE(FindProductKey(base, key, error));
  EXPECT_EQ(key, base + " 5.0");
  ASSERT_TRUE(FindProductKey(base + " ", key, error));  // a trailing blank is not doubled
  EXPECT_EQ(key, base + " 5.0");

  engine.registry.clear();
  engine.registry_reads = 0;
  // With nothing registered the call still succeeds and leaves the key empty.
  ASSERT_TRUE(FindProductKey(base, key, error));
  EXPECT_EQ(key, "");
  // Majors 10 down to 4 are seven, each tried with minors 10 down to 0, eleven reads each: 7 × 11
  // = 77.
  EXPECT_EQ(engine.registry_reads, 77u) << "10.10 down to 4.0";
}

TEST_F(AddInSetupTest, TheQuintorBaseAnswersWhenTheVelmoraOneDoesNot) {
  auto host = Host("excel", "a\n");
  // Only the second base holds a product, so the key comes from the Quintor base, and the name's
  // first word gives QuintorPro.
  engine.Product("Software\\Velmora\\Quintor 7.2", "QuintorPro 7");
  State().EngineApp = ComPtr<lingoport::IVlmApplication>(&engine);
  EXPECT_EQ(InitProductName(host->Application()), "QuintorPro");
  EXPECT_EQ(State().ProductKey, "Software\\Velmora\\Quintor 7.2");
}

TEST_F(AddInSetupTest, WithoutAnEngineTheErrorBoxNamesInitProductName) {
  auto host = Host("excel", "a\n");
  engine_available = false;
  // CreateEngine fails because engine_available is false, so EngineApp stays empty and
  // InitProductName has nothing to read from.
  CreateEngine();
  ASSERT_FALSE(State().EngineApp);
  EXPECT_EQ(InitProductName(host->Application()), "None");
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].caption, "Error!");
  EXPECT_EQ(box.calls[0].flags, platform::ui::kMbOk);
  // The text has three lines split by CRLF: the add-in's name, the error number with the failing
  // procedure, and the description.
  EXPECT_EQ(box.calls[0].text,
            "An error occurred in the COM add-in named 'Velmora Office Translation Add-In'.\r\n"
            "Error #:91 Procedure:InitProductName\r\n"
            "Object variable or With block variable not set");
}

TEST_F(AddInSetupTest, CommandListsFollowEditionAndHostKind) {
  struct Case {
    const char* kind;
    const char* edition;  // the product name
    // Command numbers in order: Lumbra gets {10, 11, 12} whatever the host, Access, Outlook and
    // FrontPage get their own leading entries, and the 'Nothing' product gets none, so its count
    // is 0 and MenuCommands[1] is -1.
    std::vector<int16_t> list;
  } cases[] = {
      {"excel", "Velmora", {1, 2, 3, 8, 9, 10, 11, 12, 14}},
      {"access", "Velmora", {4, 5, 8, 9, 10, 11, 12, 14}},
      {"outlook", "Velmora", {6, 4, 8, 9, 10, 11, 12, 14}},
      {"frontpage", "Velmora", {7, 4, 8, 9, 10, 11, 12, 14}},
      {"powerpoint", "Lumbra", {10, 11, 12}},
      {"excel", "Lumbra", {10, 11, 12}},
      {"access", "Lumbra", {10, 11, 12}},
      {"visio", "QuintorPro", {1, 2, 3, 8, 9, 14}},
      {"access", "QuintorPro", {4, 5, 8, 9, 14}},
      {"outlook", "QuintorPro", {6, 4, 8, 9, 14}},
      {"frontpage", "QuintorPro", {7, 4, 8, 9, 14}},
      {"infopath", "QuintorPro", {1, 2, 3, 8, 9, 14}},
      {"publisher", "Nothing", {}},
  };
  // Both lists are 1-based, always match, and end with -1 right after the count: for Excel under
  // Velmora n is 9 and MenuCommands[10] is -1.
  for (const Case& c : cases) {
    auto host = Host(c.kind, "");
    engine.registry.clear();
    engine.Product(kDefaultKey, c.edition);
    State().EngineApp = ComPtr<lingoport::IVlmApplication>(&engine);
    // Only the side effects on State() are checked here; the returned edition is covered by the
    // first test.
    InitProductName(host->Application());
    const std::string what = std::string(c.kind) + " " + c.edition;
    const auto n = static_cast<int16_t>(c.list.size());
    EXPECT_EQ(State().MenuCommandCount, n) << what;
    EXPECT_EQ(State().ToolBarCommandCount, n) << what;
    for (int16_t i = 0; i < n; ++i) {
      EXPECT_EQ(State().MenuCommands[i + 1], c.list[i]) << what << " at " << i + 1;
      EXPECT_EQ(State().ToolBarCommands[i + 1], c.list[i]) << what << " at " << i + 1;
    }
    EXPECT_EQ(State().MenuCommands[n + 1], -1) << what;
  }
}

TEST_F(AddInSetupTest, HostLanguageTakesTheLowTenBits) {
  struct Case {
    int id;
    int16_t language;
  } cases[] = {{2058, 0}, {1034, 0}, {1046, 1}, {1033, 1}, {1040, 2}, {1031, 3}, {3079, 3}, {1036, 4}, {3084, 4}};
  // Only the low ten bits of the id count: 2058 and 1034 both keep 10 and give 0, 3079 and 1031
  // both keep 7 and give 3, 3084 and 1036 both keep 12 and give 4.
  for (const Case& c : cases) {
    auto host = Host("excel", "#language\t" + std::to_string(c.id) + "\na\n");
    EXPECT_EQ(GetHostUiLanguage(host->Application()), c.language) << c.id;
  }
}

TEST_F(AddInSetupTest, WithoutLanguageSettingsTheMenuWordsDecide) {
  struct Case {
    const char* menus;
    int16_t language;
  } cases[] = {
      {"&File\t&Modifica\t&Visualizza", 2},     // "file" is no word of the table
      {"&Datei\t&Strumenti", 2},                // the only known word
      {"&Archivo\t&Edición", 0},
      {"&Fichier\tE&dition", 4},                // "edition" is French; "fichier" comes first anyway
      {"&Datei\t&Fenster", 3},
      {"&Datei\t&Bearbeiten", 1},               // nothing known
  };
  for (const Case& c : cases) {
    // 'none' removes the language setting, so the menu bar's captions decide: the first one that,
    // without its ampersands, is a known word wins, and with none known the result is 1.
    auto host = Host("excel", std::string("#language\tnone\n#menus\t") + c.menus + "\na\n");
    EXPECT_EQ(GetHostUiLanguage(host->Application()), c.language) << c.menus;
  }
  // Outlook with no window has no command bars: English.
  auto outlook = Host("outlook", "explorers\t0\nlanguage\tnone\nmenus\t&Modifica\n");
  EXPECT_EQ(GetHostUiLanguage(outlook->Application()), kLangEnglish);
}

TEST_F(AddInSetupTest, OutlookBarsComeFromTheExplorerElseTheInspector) {
  auto inspector_only = Host("outlook", "explorers\t0\ninspectors\t1\n");
  // With only an inspector open its bars are used and no explorer is asked.
  EXPECT_TRUE(GetHostCommandBars(inspector_only->Application()));
  EXPECT_EQ(inspector_only->runtime().CountCalls("Inspector.CommandBars"), 1u);
  EXPECT_EQ(inspector_only->runtime().CountCalls("Explorer.CommandBars"), 0u);

  auto both = Host("outlook", "explorers\t1\ninspectors\t1\n");
  // The explorer wins when both exist; the inspector is never asked.
  EXPECT_TRUE(GetHostCommandBars(both->Application()));
  EXPECT_EQ(both->runtime().CountCalls("Explorer.CommandBars"), 1u);
  EXPECT_EQ(both->runtime().CountCalls("Inspector.CommandBars"), 0u);

  auto neither = Host("outlook", "explorers\t0\ninspectors\t0\n");
  // Neither window gives no bars at all.
  EXPECT_FALSE(GetHostCommandBars(neither->Application()));
}

TEST_F(AddInSetupTest, EnableFlagsReadTheSettingsExactly) {
  struct Case {
    const char* hosts;
    const char* menu;
    const char* toolbar;
    int16_t host;
    bool enabled, menu_wanted, toolbar_wanted;
  } cases[] = {
      {"NNNY", "", "", kHostAccess, true, false, false},
      {"NNNY", "", "", kHostOutlook, false, false, false},  // too short
      {"NNNY", "", "", kHostWord, false, false, false},
      {"YYYYYYYYY", "YES", "1", kHostExcel, true, true, true},
      {"YYYYYYYYY", "ON", "on", kHostExcel, true, true, false},  // case matters
      {"YYYYYYYYY", "yes", "ON ", kHostExcel, true, false, false},
      {"yY", "", "YES", kHostWord, false, false, true},
      {"NNNY", "", "YES", kHostAccess, true, true, false},      // Access never gets a toolbar
      {"NNNY", "1", "YES", kHostAccess, true, true, true},      // ...unless the menu is wanted too
      {"", "", "", kHostExcel, false, false, false},             // nothing configured
  };
  for (const Case& c : cases) {
    // The hosts string has one character per host number counted from 1, and only an upper-case
    // 'Y' enables: 'NNNY' enables Access, host 4, and is too short to reach Outlook, host 5, while
    // 'yY' leaves Word off. Menu and toolbar count only when exactly 'YES' or '1', are read even
    // for a disabled host, and for Access a wanted toolbar becomes a wanted menu, with the toolbar
    // kept only if the menu was asked for itself.
    engine.Settings(c.hosts, c.menu, c.toolbar);
    State().EngineApp = ComPtr<lingoport::IVlmApplication>(&engine);
    const std::string what = std::string(c.hosts) + "/" + c.menu + "/" + c.toolbar + "/" + std::to_string(c.host);
    EXPECT_EQ(ReadHostEnableFlags(c.host), c.enabled) << what;
    // HostNumber is stored whatever the outcome.
    EXPECT_EQ(State().HostNumber, c.host);
    EXPECT_EQ(State().MenuWanted, c.menu_wanted) << what;
    EXPECT_EQ(State().ToolBarWanted, c.toolbar_wanted) << what;
  }
  // Without an engine nothing can be read: the call fails and clears the MenuWanted set just
  // before.
  State().EngineApp.Reset();
  State().MenuWanted = true;
  EXPECT_FALSE(ReadHostEnableFlags(kHostExcel));
  EXPECT_FALSE(State().MenuWanted);
}

TEST_F(AddInSetupTest, CaseRoutinesFlipOneBitOfEveryByte) {
  const std::string upper = UpperAscii("Velmora Office 4.5");
  // UpperAscii clears bit 0x20 of every byte, letters or not: the blank 0x20 becomes NUL, '4' 0x34
  // becomes 0x14 and '.' 0x2E becomes 0x0E.
  EXPECT_EQ(upper, std::string("VELMORA\0OFFICE\0\x14\x0E\x15", 18));
  EXPECT_EQ(LowerAscii("MODIFICA"), "modifica");
  EXPECT_EQ(LowerAscii(platform::text::Utf8ToCp1252("EDICIÓN")), platform::text::Utf8ToCp1252("edición"));
  // LowerAscii sets bit 0x20 of every byte, so '@' 0x40 becomes '`' 0x60 and CP1252 'Ó' becomes
  // 'ó'.
  EXPECT_EQ(LowerAscii("@"), "`");
  EXPECT_EQ(RemoveAmpersands("&Tra&nslator&"), "Translator");
  // NormalizeCaption drops ampersands, hyphens, digits, blanks and punctuation and keeps letters,
  // code-page letters such as Ü and ñ included.
  EXPECT_EQ(NormalizeCaption(platform::text::Utf8ToCp1252("&Über-setzer 2 ñ!")),
            platform::text::Utf8ToCp1252("Übersetzerñ"));

  State().ProductEdition = "Velmora Office";
  // The comparison ignores case, and the edition's first word matches on its own.
  EXPECT_TRUE(IsProductEdition("velmora"));
  EXPECT_TRUE(IsProductEdition("VELMORA OFFICE"));
  EXPECT_FALSE(IsProductEdition("Lumbra"));
}

}  // namespace
}  // namespace vlmtrd::test
