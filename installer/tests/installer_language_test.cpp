/*
 * Tests how a run picks its interface language and the strings that come with it. Each run starts
 * on a setup script written beside the installer, whose [General] InterfaceLanguage items are
 * tried in order: ASK runs a language dialog, DLL needs a catalogue beside the installer, a
 * registry path reads a stored number, and a plain number is taken directly. Further tests cover
 * the nearest [Message#] section, the built-in string blocks offset by language, catalogues that
 * replace them, script message variables, language-named license and readme files, and the strings
 * and dialogs that the bundled and built-in catalogues must hold.
 */
#include <sys/stat.h>

#include <filesystem>

#include "installer_test_app.h"
#include "platform/system/registry_api.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/installer/dialog_layout.h"
#include "qob/installer/interface_language.h"
#include "qob/installer/select_language.h"

namespace qob::installer::test {
namespace {

namespace ui = platform::ui;
namespace sys = platform::system;

// A language dialog that answers as told and records that it ran.
class FakeLanguageDialog final : public LanguageDialog {
 public:
  // The value DoModal returns; tests set it to kNoMessageSections to act as a script without
  // message sections.
  int result = 1;
  // The language DoModal writes back, as if the user had picked it.
  int choice = 1;
  // Counts the dialog's runs, so a test can tell whether ASK showed it.
  int runs = 0;
  int DoModal(int /*dialog_template*/, common::CIniFile& /*script*/, int& language) override {
    ++runs;
    language = choice;
    return result;
  }
};

const char kAllMessageSections[] =
    "[Message0]\nLanguageName = Español\n[Message1]\nLanguageName = English\n"
    "[Message2]\nLanguageName = Italiano\n[Message3]\nLanguageName = Deutsch\n"
    "[Message4]\nLanguageName = Français\n";

class InstallerLanguageTest : public InstallerAppTest {
 protected:
  // Writes the setup script beside the installer and starts a run on it.
  RecordingApp& Start(const std::string& script, LanguageDialog* dialog = nullptr,
                      int dialog_template = 51) {
    // The script goes beside the installer, and the dialog and its template are set before
    // InitInstaller reads the items. Template 51 is the default here, and 0 means no template.
    WriteFile("C/My Setup/setwell.ini", script);
    RecordingApp& app = MakeApp("");
    app.language_dialog = dialog;
    app.language_dialog_template = dialog_template;
    app.InitInstaller();
    return app;
  }
  void WriteCatalogue(const std::string& name, const std::string& strings) {
    WriteFile("C/My Setup/" + name, "catalogue 1\n" + strings);
  }
};

TEST_F(InstallerLanguageTest, InterfaceLanguageItemsDecideInOrder) {
  // A language number 2 stored under the machine root; ASK without a dialog and WINDOWS both end
  // at it below.
  WriteFile("C/VlmLanguage.ini", "2\n");
  const int32_t four = 4;
  // Stores 4 as a four-byte value for the HKEY_CURRENT_USER item.
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Maker\\Setup", "Language",
                                    &four, 4, 4));
  {
    // This value is written through the settings store, and the scope ends the store before any
    // run reads it.
    common::CReadFromSettings store;
    const int32_t zero = 0;
    ASSERT_TRUE(store.RegWriteValue(sys::HKEY_LOCAL_MACHINE, "Software\\Velmora\\Setup", "Lang",
                                    &zero, 4, 4));
  }
  // DLL is used only with a good catalogue; a corrupt one or a fifo passes to the next item. A
  // number above 4 gives English rather than the next item, while -1 passes on. An empty list
  // gives 1. A registry path with no value name, or with a missing value, passes to its fallback
  // number.
  const struct {
    std::string items;
    std::string catalogue;  // beside the installer: "De" a good one, "bad" a corrupt one, "fifo"
    int language;
  } cases[] = {
      {"ASK", "", 2},  // no dialog object: as with no template
      {"WINDOWS", "", 2},
      {"DLL, 1", "", 1},
      {"DLL, 1", "De", 3},
      {"DLL, 1", "bad", 1},
      {"DLL, 1", "fifo", 1},
      {"7, 2", "", 1},
      {"0, 2", "", 0},
      {"-1, 2", "", 2},
      {"x, DLL", "", 1},
      {"", "", 1},
      {"HKEY_CURRENT_USER:Software\\Maker\\Setup:Language, 2", "", 4},
      {"HKEY_CURRENT_USER :: Software\\Maker\\Setup : Missing, 3", "", 3},
      {"HKEY_CURRENT_USER:Software\\Maker\\Setup, 3", "", 3},
      {"HKEY_LOCAL_MACHINE:Software\\Velmora\\Setup:Lang, 3", "", 0},
  };
  const std::string de = Folder() + "/InstallDe.cat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items + " / " + c.catalogue);
    // Removed each round so no earlier case's catalogue or fifo lingers.
    std::filesystem::remove(de);
    if (c.catalogue == "De") WriteCatalogue("InstallDe.cat", "string 101 = Kaputt.\n");
    if (c.catalogue == "bad") WriteCatalogue("InstallDe.cat", "string 101 = Kaputt.\nnonsense\n");
    // A fifo in the catalogue's place. Opening it for reading would block the test, so the DLL
    // item must skip it and fall to 1.
    if (c.catalogue == "fifo") {
      ASSERT_EQ(mkfifo(de.c_str(), 0600), 0);
    }
    RecordingApp& app = Start("[General]\nInterfaceLanguage = " + c.items + "\n" + kAllMessageSections);
    EXPECT_EQ(app.InterfaceLanguage(), c.language);
    // A catalogue stays loaded only in the good German case.
    EXPECT_EQ(app.LanguageLibrary() != nullptr, c.catalogue == "De");
  }
}

// With template 0 the dialog never runs and ASK ends at 2. With a template it runs and its choice
// 4 is taken, and "ask" in lower case works the same.
TEST_F(InstallerLanguageTest, AskRunsTheLanguageDialogOnlyWithATemplate) {
  WriteFile("C/VlmLanguage.ini", "2\n");
  FakeLanguageDialog dialog;
  dialog.choice = 4;
  EXPECT_EQ(Start(std::string("[General]\nInterfaceLanguage = ASK\n") + kAllMessageSections, &dialog, 0)
                .InterfaceLanguage(),
            2);
  EXPECT_EQ(dialog.runs, 0);
  EXPECT_EQ(Start(std::string("[General]\nInterfaceLanguage = ask\n") + kAllMessageSections, &dialog)
                .InterfaceLanguage(),
            4);
  EXPECT_EQ(dialog.runs, 1);

  // The dialog reports no message sections: SelectInterfaceLanguage returns -1 and shows an error
  // box with flags 16, the error icon.
  dialog.result = kNoMessageSections;
  fakes.message_box.calls.clear();
  RecordingApp& app = Start("[General]\nInterfaceLanguage = ASK, 1\n", &dialog);
  EXPECT_EQ(app.SelectInterfaceLanguage(), -1);
  ASSERT_EQ(fakes.message_box.calls.size(), 2u);  // the start's and this one
  EXPECT_EQ(fakes.message_box.calls[0].text, "No [Message#] sections available.");
  EXPECT_EQ(fakes.message_box.calls[0].flags, 16u);
}

// "ASK" through the language choice itself: the entry the user picks is
// the language and the dialog's title the application's name; a cancelled
// dialog changes neither.
TEST_F(InstallerLanguageTest, AskThroughTheLanguageChoiceNamesTheApplication) {
  // Runs the real language choice through the fake presenter, which picks the entry for language 3
  // and presses OK. The run takes 3 as its language and the dialog's title as its application
  // name.
  SelectLangDialog dialog(fakes.services());
  const std::string script = std::string("[General]\nInterfaceLanguage = ASK\n") + kAllMessageSections;
  // The cast shows that the presenter this dialog hands over is a CSelectLang.
  fakes.dialogs.on_run = [](ui::DialogPresenter& presenter) {
    auto& choice = dynamic_cast<CSelectLang&>(presenter);
    choice.OnInitDialog();
    for (size_t i = 0; i < choice.Entries().size(); ++i) {
      if (choice.Entries()[i].language == 3) choice.OnSelect(static_cast<int>(i));
    }
    ASSERT_TRUE(choice.OnOK());
  };
  RecordingApp& app = Start(script, &dialog);
  EXPECT_EQ(app.InterfaceLanguage(), 3);
  EXPECT_EQ(app.AppName(), "W\xE4hlen Sie die Sprache der zu Interface.");

  SelectLangDialog cancelled(fakes.services());
  fakes.dialogs.on_run = {};
  // With no on_run, the fake answers Cancel: the language becomes kFallbackLanguage and the name
  // stays the default one.
  fakes.dialogs.answers = {ui::kIdCancel};
  RecordingApp& other = Start(script, &cancelled);
  EXPECT_EQ(other.InterfaceLanguage(), kFallbackLanguage);
  EXPECT_EQ(other.AppName(), "Setwell");
}

// An offered section matches exactly. Otherwise every case here ends at the first section listed:
// 1 before 3, and 7 before 0. A script with only [Message11] gives 1, as an empty one does.
TEST_F(InstallerLanguageTest, MessageLanguageIsTheNearestSectionOffered) {
  const struct {
    std::string sections;
    int asked;
    int found;
  } cases[] = {
      {"[Message1]\n[Message3]\n", 2, 1}, {"[Message1]\n[Message3]\n", 3, 3},
      {"[Message7]\n[Message0]\n", 2, 7}, {"[Message0]\n", 4, 0},
      {"[Message11]\n", 2, 1},            {"", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sections);
    RecordingApp& app = Start(c.sections);
    EXPECT_EQ(app.FindMessageLanguage(c.asked), c.found);
  }
}

// Without a catalogue, German uses the built-in block at id + 100 × language: 101 maps to 401.
// %IdsNoDistribution% has no built-in text, and the progress window asks for 2414, the wait string
// 2114 plus 300.
TEST_F(InstallerLanguageTest, BuiltInBlocksServeWithoutACatalogue) {
  RecordingApp& app = Start("[General]\nInterfaceLanguage = 3\n[Message3]\n");
  EXPECT_EQ(app.InterfaceLanguage(), 3);
  EXPECT_EQ(app.MapStringId(101), 401u);
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "Fehlerhafte Installation.");
  EXPECT_EQ(app.Vars().GetVar("%IdsNoReqInstalled%"),
            "Das erforderliche Produkt ist nicht installiert.");
  EXPECT_FALSE(app.Vars().IsDefined("%IdsNoDistribution%"));
  EXPECT_EQ(window.calls[3], "SetMessageId 2414");
  // Resource messages map through the same offset, and the fake box answers OK.
  EXPECT_EQ(app.ShowResourceMessage(101, 16), ui::kIdOk);
  EXPECT_EQ(fakes.message_box.calls.back().text, "Fehlerhafte Installation.");

  // A message that no source holds shows its variable's name.
  app.ShowMessage("%IdsNoDistribution%", 16);
  EXPECT_EQ(fakes.message_box.calls.back().text, "%IdsNoDistribution%");
}

// A catalogue for English serves alone: ids stay unmapped, and strings it lacks stay undefined or
// empty. Loading the same language again returns the same catalogue object and leaves changed
// variables alone.
TEST_F(InstallerLanguageTest, ALoadedCatalogueAloneServesAndIsKept) {
  WriteCatalogue("InstallEn.cat", "string 101 = Broken setup.\nstring 1026 = Where are the files?\n");
  RecordingApp& app = Start("[General]\nInterfaceLanguage = 1\n");
  const ui::CatalogueRef loaded = app.LanguageLibrary();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(app.MapStringId(101), 101u);
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "Broken setup.");
  EXPECT_EQ(app.Vars().GetVar("%IdsNoDistribution%"), "Where are the files?");
  // Strings the catalogue lacks come from nowhere else.
  EXPECT_FALSE(app.Vars().IsDefined("%IdsInstalling%"));
  EXPECT_EQ(app.Vars().LoadString(app.MapStringId(kWaitStringId)), "");

  app.Vars().SetVar("%IdsBadInstall%", "changed");
  EXPECT_EQ(app.LoadLanguageLibrary(1).get(), loaded.get());
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "changed");  // same language: nothing reloaded

  // Another language without a catalogue: the built-in table serves again.
  EXPECT_FALSE(app.LoadLanguageLibrary(4));
  EXPECT_EQ(app.InterfaceLanguage(), 4);
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "Installation incorrecte.");
  EXPECT_EQ(app.Vars().GetVar("%IdsNoDistribution%"), "Where are the files?");  // kept, not cleared
  // 9 falls back to English, whose catalogue is reloaded and resets %IdsBadInstall%.
  EXPECT_TRUE(app.LoadLanguageLibrary(9));  // out of range: English, whose catalogue is there
  EXPECT_EQ(app.InterfaceLanguage(), 1);
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "Broken setup.");
}

// Before LoadMessageVars, the built-in English text serves. After it, [Message1] keys become
// variables: the later Twice wins and is expanded with ProductName, and lines inside #if 0 are
// skipped.
TEST_F(InstallerLanguageTest, ScriptMessagesReplaceTheInstallersTexts) {
  RecordingApp& app = Start(
      "[General]\nInterfaceLanguage = 1\n"
      "[Message1]\nIdsBadInstall = The package is damaged.\nProductName = Velmora\n"
      "Twice = first\n#if 0\nSkipped = yes\n#endif\nTwice = second %ProductName%\n");
  EXPECT_EQ(app.Vars().GetVar("%IdsBadInstall%"), "Bad installation.");
  app.LoadMessageVars(1);
  app.ShowMessage("%IdsBadInstall%", 16);
  EXPECT_EQ(fakes.message_box.calls.back().text, "The package is damaged.");
  EXPECT_EQ(app.Vars().GetVar("%Twice%"), "second Velmora");
  EXPECT_FALSE(app.Vars().IsDefined("%Skipped%"));
  EXPECT_EQ(CInsWinApp::GetMessageSection(3), "Message3");
}

// Each language names its own license file in %DistributionDir% and its own readme in
// %InstallDir%, and 9 gives the English names. A name given in [Message1] wins for any language
// and is kept as written, even when relative.
TEST_F(InstallerLanguageTest, TextFilesFollowTheLanguageUnlessTheScriptNamesThem) {
  const struct {
    std::string script_vars;  // [Message1] lines
    int language;
    std::string license, readme;
  } cases[] = {
      {"", 3, "C:\\Dist\\Lizenz.txt", "C:\\Target\\Liesmich.txt"},
      {"", 0, "C:\\Dist\\Licencia.txt", "C:\\Target\\Leeme.txt"},
      {"", 9, "C:\\Dist\\License.txt", "C:\\Target\\Readme.txt"},
      {"LicenseFile = C:\\Own\\EULA.txt\n", 4, "C:\\Own\\EULA.txt", "C:\\Target\\Lisez-Moi.txt"},
      {"ReadMeFile = notes.txt\n", 2, "C:\\Dist\\Licenza.txt", "notes.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    RecordingApp& app = Start("[General]\nInterfaceLanguage = 1\n[Message1]\n" + c.script_vars);
    app.LoadMessageVars(1);
    // One folder has no trailing backslash and the other has one; both results join with a single
    // backslash.
    app.Vars().SetVar("%DistributionDir%", "C:\\Dist");
    app.Vars().SetVar("%InstallDir%", "C:\\Target\\");
    app.InitTextFileVars(c.language);
    EXPECT_EQ(app.Vars().GetVar("%LicenseFile%"), c.license);
    EXPECT_EQ(app.Vars().GetVar("%ReadMeFile%"), c.readme);
  }
}

// For every language from 0 to kMaxInterfaceLanguage, each message row is at number + 100 ×
// language, row 101 in German at 401, except kNoDistributionId, which no block holds. The wait
// string must also be there.
TEST(InstallerCataloguesTest, EveryBuiltInBlockHoldsEveryMessage) {
  const ui::CatalogueRef table = BuiltInStrings();
  for (unsigned language = 0; language <= kMaxInterfaceLanguage; ++language) {
    SCOPED_TRACE(language);
    for (const MessageRow& row : kMessageTable) {
      const unsigned id = row.number + 100 * language;
      EXPECT_EQ(table->Has(ui::CatalogueKind::kString, id), row.number != kNoDistributionId) << row.variable;
    }
    EXPECT_FALSE(table->String(kWaitStringId + 100 * language).empty());
  }
  // The blocks differ: each language is its own.
  EXPECT_NE(table->String(201), table->String(401));
  EXPECT_EQ(table->String(201), "Bad installation.");
  EXPECT_EQ(table->String(2214), "Wait a moment please...");
  EXPECT_EQ(table->String(510), "Le programme n'est pas install\xe9.");  // Windows-1252 inside
}

// The progress window and the language choice, whose controls the
// installer addresses by number.
void ExpectProgramDialogs(const ui::Catalogue& catalogue) {
  const struct {
    uint32_t dialog_template;
    std::vector<uint32_t> controls;
  } cases[] = {{2121, {2125, 2122, 2123}}, {51, {128, 2122, kLanguageCombo, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog_template);
    ui::CatalogueError error;
    const std::optional<DialogLayout> layout =
        LoadDialogLayout(catalogue, c.dialog_template, "catalogue", &error);
    ASSERT_TRUE(layout) << error.Message();
    for (uint32_t id : c.controls) EXPECT_NE(layout->Find(id), nullptr) << id;
  }
  // The overload without an error pointer; the placeholder must start hidden.
  const std::optional<DialogLayout> progress = LoadDialogLayout(catalogue, 2121, "catalogue");
  ASSERT_TRUE(progress && progress->Find(2123));
  EXPECT_TRUE(progress->Find(2123)->HasStyle("hidden"));  // the bar shows only when asked
}

// Checks the catalogue in the source tree and the copy beside the built program. Unlike the
// built-in blocks, it holds English at the bare row numbers.
TEST(InstallerCataloguesTest, BundledEnglishCatalogueHoldsEveryNumber) {
  for (const std::string& folder : {std::string(QOB_TEST_SOURCE_DIR) + "/installer/catalogues",
                                   std::string(QOB_TEST_BINARY_DIR) + "/bin"}) {
    SCOPED_TRACE(folder);
    ui::CatalogueError error;
    const ui::CatalogueRef catalogue = ui::Catalogue::Load(folder + "/InstallEn.cat", &error);
    ASSERT_TRUE(catalogue) << error.Message();
    for (const MessageRow& row : kMessageTable) {
      EXPECT_FALSE(catalogue->String(row.number).empty()) << row.variable;
    }
    EXPECT_FALSE(catalogue->String(kWaitStringId).empty());
    ExpectProgramDialogs(*catalogue);
  }
  ExpectProgramDialogs(*BuiltInStrings());
}

}  // namespace
}  // namespace qob::installer::test
