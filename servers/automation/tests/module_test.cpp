// The server module: catalogue loading with its fallbacks, CallUrl, and a
// catalogue kept alive by its holder across a language switch.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ui/fakes.h"
#include "support/app.h"
#include "support/call_url.h"
#include "support/locations.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using platform::system::testing::ScopedEnv;
using platform::system::testing::TempFolder;
using platform::ui::FakeMessageBox;
using platform::ui::RecordingLauncher;
using platform::ui::UiServices;
using platform::ui::UrlOpener;

// Member order matters. folder_ comes first because registry_ and documents_ point the environment
// at folders under its path, and message_box_ and opener_ come before services_, which holds their
// addresses and is handed to app_.
class LingoportModuleTest : public ::testing::Test {
 protected:
  // Catalogues are looked for beside the module path, named Lingoport plus a language acronym and
  // .cat, as the missing-file message below shows.
  LingoportModuleTest()
      : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry"),
        documents_("QOB_FOLDER_COMMON_DOCUMENTS", folder_.path() + "/documents"),
        opener_(launcher_.AsLauncher()),
        services_{&message_box_, &opener_},
        app_(folder_.path() + "/liblingoport.so", "Lingoport", services_) {}

  // A catalogue whose string 1 names its language.
  void Install(const char* acronym) {
    std::ofstream(folder_.path() + "/Lingoport" + acronym + ".cat")
        << "catalogue 1\nstring 1 = " << acronym << "\n";
  }
  // Returns the text of string 1, which Install sets to the acronym, or an empty string when no
  // catalogue is loaded.
  std::string Loaded() const {
    return app_.Catalogue() ? std::string(app_.Catalogue()->String(1)) : std::string();
  }
  void WriteSettings(const std::string& text) {
    // This is the file GetSettingsFilePath resolves under the documents folder set in the
    // environment.
    fs::create_directories(folder_.path() + "/documents/Velmora");
    std::ofstream(folder_.path() + "/documents/Velmora/VlmSettings.ini") << text;
  }

  TempFolder folder_;
  ScopedEnv registry_;
  ScopedEnv documents_;
  FakeMessageBox message_box_;
  RecordingLauncher launcher_;
  UrlOpener opener_;
  UiServices services_;
  CLingoportApp app_;
};

TEST_F(LingoportModuleTest, LoadsTheAskedLanguageOnceAndFallsBackInOrder) {
  Install("En");
  Install("Es");
  EXPECT_EQ(app_.LoadResourceModule(0), 0);
  EXPECT_EQ(Loaded(), "Es");
  const auto first = app_.Catalogue();
  EXPECT_EQ(app_.LoadResourceModule(0), 0);
  // Asking again for the loaded language keeps the same catalogue object.
  EXPECT_EQ(app_.Catalogue(), first);  // not reloaded

  // A missing catalogue falls back to English without showing any message.
  EXPECT_EQ(app_.LoadResourceModule(3), 1);  // no German: English
  EXPECT_EQ(Loaded(), "En");
  EXPECT_TRUE(message_box_.calls.empty());
}

TEST_F(LingoportModuleTest, AnUnknownLanguageTriesEnglishItalianGermanFrenchSpanish) {
  const struct {
    std::vector<const char*> installed;
    int expected;
  } cases[] = {
      {{"Es", "Fr", "De", "It", "En"}, 1}, {{"Es", "Fr", "De", "It"}, 2},
      {{"Es", "Fr", "De"}, 3},             {{"Es", "Fr"}, 4},
      {{"Es"}, 0},
  };
  // Each case starts from an empty folder and a fresh app, so nothing loaded earlier counts. For
  // language 9, the return values show the fallback order En 1, It 2, De 3, Fr 4, Es 0.
  for (const auto& c : cases) {
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    for (const char* a : c.installed) Install(a);
    CLingoportApp app(folder_.path() + "/liblingoport.so", "Lingoport", services_);
    EXPECT_EQ(app.LoadResourceModule(9), c.expected) << c.installed.size();
  }
}

TEST_F(LingoportModuleTest, NoCatalogueAtAllNamesTheSpanishFile) {
  EXPECT_EQ(app_.LoadResourceModule(2), -1);
  EXPECT_EQ(app_.CurrentLanguage(), -1);
  EXPECT_FALSE(app_.Catalogue());
  ASSERT_EQ(message_box_.calls.size(), 1u);
  // Although language 2 was asked for, the message names the Spanish catalogue.
  EXPECT_EQ(message_box_.calls[0].text,
            "COM Object user interface not available, missing file: " + folder_.path() +
                "/LingoportEs.cat");
  EXPECT_EQ(message_box_.calls[0].caption, "Lingoport");
  EXPECT_EQ(message_box_.calls[0].flags, platform::ui::kMbOk);

  // A damaged catalogue is no catalogue either.
  std::ofstream(folder_.path() + "/LingoportEn.cat") << "catalogue 1\nstring 1 = a\nstring 1 = b\n";
  EXPECT_EQ(app_.LoadResourceModule(1), -1);
}

TEST_F(LingoportModuleTest, AHelpFileBesideTheCatalogueBecomesTheHelpPath) {
  Install("En");
  Install("It");
  // What ships is the book; the path keeps the name the server forms.
  std::ofstream(folder_.path() + "/LingoportIt.html") << "help";
  EXPECT_EQ(app_.LoadResourceModule(1), 1);
  // No help file lies beside the English catalogue, so the help path stays empty.
  EXPECT_EQ(app_.HelpPath(), "");
  EXPECT_EQ(app_.LoadResourceModule(2), 2);
  EXPECT_EQ(app_.HelpPath(), folder_.path() + "/LingoportIt.chm");
  EXPECT_EQ(app_.LoadResourceModule(1), 1);  // none beside English: kept
  EXPECT_EQ(app_.HelpPath(), folder_.path() + "/LingoportIt.chm");
}

TEST_F(LingoportModuleTest, AnOpenDialogKeepsItsCatalogueAcrossALanguageSwitch) {
  Install("En");
  Install("Fr");
  ASSERT_EQ(app_.LoadResourceModule(1), 1);
  // A dialog built from the English catalogue holds it, as any view does.
  struct FakeDialog {
    platform::ui::CatalogueRef catalogue;
    std::string_view Title() const { return catalogue->String(1); }
  } dialog{app_.Catalogue()};
  const std::string_view title = dialog.Title();

  ASSERT_EQ(app_.LoadResourceModule(4), 4);
  EXPECT_EQ(Loaded(), "Fr");
  EXPECT_EQ(title, "En");  // still valid: the dialog's reference keeps it
  // A use count of 1 means the app dropped its reference and the dialog holds the last one.
  EXPECT_EQ(dialog.catalogue.use_count(), 1);
}

TEST_F(LingoportModuleTest, CallUrlOpensOnlyWebAddressesInTheSavedLanguage) {
  for (const char* a : {"Es", "En", "It"}) Install(a);
  // With no settings file the language is English, and an empty address opens nothing.
  EXPECT_EQ(CallUrlWith(app_, ""), 0);  // no settings file: English, nothing opened
  EXPECT_EQ(app_.CurrentLanguage(), 1);
  EXPECT_TRUE(launcher_.launched.empty());

  // Only the [Options] key is used; it matches regardless of case and of the spaces around "=",
  // giving Italian.
  WriteSettings("[Qob]\nUser_Language=0\n[Options]\n; comment\nuser_language = 2\n");
  EXPECT_EQ(CallUrlWith(app_, "https://example.org/a b"), 0);
  EXPECT_EQ(app_.CurrentLanguage(), 2);
  // The address goes to xdg-open as a single argument, with its space kept.
  EXPECT_EQ(launcher_.launched,
            (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/a b"}}));

  WriteSettings("[Options]\nUser_Language=\n");
  // A file address, a bare word, a leading dash and a javascript address are all refused, and the
  // empty User_Language falls back to English.
  for (const char* refused : {"file:///etc/passwd", "xterm", "-x", "javascript:alert(1)"}) {
    EXPECT_EQ(CallUrlWith(app_, refused), 0);
  }
  EXPECT_EQ(launcher_.launched.size(), 1u);
  EXPECT_EQ(app_.CurrentLanguage(), 1);
  EXPECT_EQ(GetSettingsFilePath(), folder_.path() + "/documents/Velmora/VlmSettings.ini");
}

TEST_F(LingoportModuleTest, CallUrlCaptionIsTheInstalledProductsName) {
  WriteSettings("[\\Velmora Translator 5.0]\nProductName=T\n"
                "[\\Velmora Web 5.0]\nProductAppName=Web Pages\n");
  // No catalogue is installed, so a message is shown, captioned with the Web key's ProductAppName.
  EXPECT_EQ(CallUrlWith(app_, ""), 0);  // no catalogue: the message names the file
  ASSERT_EQ(message_box_.calls.size(), 1u);
  EXPECT_EQ(message_box_.calls[0].caption, "Web Pages");
  EXPECT_EQ(app_.AppName(), "Web Pages");

  WriteSettings("[\\Velmora Web 5.0]\nProductAppName=\n");
  CLingoportApp fresh(folder_.path() + "/liblingoport.so", "Lingoport", services_);
  EXPECT_EQ(CallUrlWith(fresh, ""), 0);
  // An empty ProductAppName leaves the module's own name as the caption.
  EXPECT_EQ(message_box_.calls.back().caption, "Lingoport");
}

}  // namespace
}  // namespace lingoport
