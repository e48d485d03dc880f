// The spell check page over a recording fake checker, the in-memory pane
// and a recording application object: the check's course, the checker's
// life across shows, the pane's notifications, Mark, the failures, the
// general dictionary's address and where the library may come from.
#include "translator/spell_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "spell_fakes.h"
#include "platform/modules/locator.h"
#include "translator/pelvar_dlg.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using namespace translator::test;

std::string Catalogue(int id) {
  switch (id) {
    case kMsgSpellCannotLoad: return "Cannot load spelling check components.";
    case kMsgSpellComplete: return "The spelling check is complete.";
    default: return {};
  }
}

// The page's window: the last controls shown, and what the user typed.
struct FakeSpellView final : SpellPageView {
  void PlacePane() override { ++placed; }
  void ShowControls(const SpellControls& c) override { shown = c; }
  void ReadControls(SpellControls& c) override {
    if (typed) c.change_to = *typed;
    typed.reset();
  }
  void FocusIgnore() override { ++focus_ignore; }
  SpellControls shown;
  std::optional<std::string> typed;
  int placed = 0;
  int focus_ignore = 0;
};

class SpellPageTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    fake = &checker_;
    RegisterProgId();
    app_.strings[kParamCompanyKey] = "Software\\Velmora LLC";
    app_.strings[kParamBeginMarker] = "[";
    app_.strings[kParamEndMarker] = "]";
    app_.engine = 7;
  }
  void TearDown() override {
    page_.reset();
    wizard_.reset();
    client_.reset();
    fake = nullptr;
    ClientFixture::TearDown();
  }
  // The wizard with its source page, and the spell page over `entry`
  // (nothing loads when null), with or without an application object.
  void Make(std::optional<OrthokitEntryPoints> entry = AllEntryPoints(), bool with_application = true) {
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath,
                                                   SetupWith(with_application ? &app_ : nullptr));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, Catalogue);
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId}) view_.AddControl(id, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    wizard_->direction = 0x00000001;  // En2Es
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    ASSERT_NE(source_, nullptr);
    page_ = std::make_unique<CSpell>(120, Catalogue, [this, entry]() -> std::unique_ptr<OrthokitLibrary> {
      ++loads_;
      if (!entry) return nullptr;
      auto library = std::make_unique<OrthokitLibrary>();
      library->entry = *entry;
      return library;
    });
    page_->SetView(&page_view_);
    page_->SetSourceEditor(source_->Editor());
  }
  void Show(const std::string& text) {
    ASSERT_EQ(source_->Editor().LoadFromString(text), kStreamOk);
    Show();
  }
  void Show() { page_->Activate(wizard_.get(), 0, 0, wizard_.get()); }
  std::string Text() { return source_->Editor().Pane().GetText(); }
  std::string Selected() {
    long start = 0, end = 0;
    source_->Editor().GetSel(start, end);
    return source_->Editor().GetTextRange(start, end);
  }
  void Select(long start, long end) { source_->Editor().SetSel(start, end, false); }
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& call : ui_.message_box.calls) out.push_back(call.text);
    ui_.message_box.calls.clear();
    return out;
  }

  FakeChecker checker_;
  SpellApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* source_ = nullptr;
  std::unique_ptr<CSpell> page_;
  FakeSpellView page_view_;
  int loads_ = 0;
};

TEST_F(SpellPageTest, ChangeReplacesLaterOccurrencesAndKeepsPositions) {
  Make();
  checker_.unknown = {"wrk", "Zorb", "Qux"};
  checker_.suggestions["wrk"] = {"work", "wreck"};
  Show("I wrk here. We wrk there with Zorb and Qux.");
  page_->OnStart();
  EXPECT_EQ(Selected(), "wrk");
  EXPECT_EQ(page_view_.shown.not_found, "wrk");
  EXPECT_EQ(page_view_.shown.change_to, "work");
  EXPECT_EQ(page_view_.shown.suggestions, (std::vector<std::string>{"work", "wreck"}));
  EXPECT_TRUE(page_view_.shown.checking);
  EXPECT_EQ(page_view_.focus_ignore, 1);

  page_->OnChangeWord();  // the second "wrk" goes without stopping
  EXPECT_EQ(Text(), "I work here. We work there with Zorb and Qux.");
  EXPECT_EQ(Selected(), "Zorb");
  EXPECT_EQ(page_view_.shown.change_to, "Zorb");  // no suggestions: the word itself
  EXPECT_EQ(checker_.changed, (std::map<std::string, std::string>{{"wrk", "work"}}));

  page_view_.typed = "Zorba";  // typed into Change to
  page_->OnChangeWord();
  EXPECT_EQ(Selected(), "Qux");
  page_->OnAdd();
  EXPECT_EQ(checker_.added, std::set<std::string>{"Qux"});
  EXPECT_EQ(Text(), "I work here. We work there with Zorba and Qux.");
  EXPECT_EQ(Messages(), std::vector<std::string>{"The spelling check is complete."});
  EXPECT_TRUE(page_view_.shown.checking);  // the buttons keep their state
}

TEST_F(SpellPageTest, TheCheckerLastsWhileTheSourceLanguageDoes) {
  Make();
  checker_.ignored = {};
  Show("Some text.");
  Show();
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(checker_.calls, (std::vector<std::string>{"OtSetRegPath(Software\\Velmora LLC)", "OtOpen(1)",
                                                      "OtOptions(1)"}));
  EXPECT_EQ(page_->OpenLanguage(), 1);
  EXPECT_EQ(page_view_.placed, 2);
  // The ignore list lives in the checker, so it lasts too.
  checker_.unknown = {"Some"};
  page_->OnStart();
  page_->OnIgnore();
  Show();
  page_->OnStart();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"The spelling check is complete.",
                                                  "The spelling check is complete."}));
  checker_.calls.clear();
  wizard_->direction = 0x00010000;  // Es2En
  Show();
  EXPECT_EQ(checker_.calls, (std::vector<std::string>{"OtClose(1)", "OtOpen(0)", "OtOptions(1)"}));
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(page_->OpenLanguage(), 0);
  page_.reset();
  EXPECT_EQ(checker_.calls.back(), "OtClose(2)");
}

TEST_F(SpellPageTest, PaneNotificationsAndMark) {
  Make();
  app_.strings[kParamBeginMarker] = "<NT>";
  app_.strings[kParamEndMarker] = "</NT>";
  checker_.unknown = {"Zorb", "Qux", "Blip"};
  Show("Zorb met Qux and Blip.");
  // Mark on an empty selection does nothing.
  Select(3, 3);
  page_->OnMark();
  EXPECT_EQ(Text(), "Zorb met Qux and Blip.");
  // Mark before Start wraps the selection and starts no check.
  Select(0, 4);
  page_->OnMark();
  EXPECT_EQ(Text(), "<NT>Zorb</NT> met Qux and Blip.");
  EXPECT_TRUE(checker_.checked.empty());
  EXPECT_FALSE(page_view_.shown.checking);
  // A marked word is never checked; Mark during a check goes on after it.
  Select(0, 0);
  page_->OnStart();
  EXPECT_EQ(Selected(), "Qux");
  page_->OnMark();
  EXPECT_EQ(Text(), "<NT>Zorb</NT> met <NT>Qux</NT> and Blip.");
  EXPECT_EQ(Selected(), "Blip");
  // The pane's change notification marks the source as changed; a click
  // into the pane ends the check.
  wizard_->source_changed = false;
  page_->OnPaneChange();
  EXPECT_TRUE(wizard_->source_changed);
  page_->OnPaneFocus();
  EXPECT_FALSE(page_view_.shown.checking);
  EXPECT_FALSE(page_->HasTextCopy());
  checker_.checked.clear();
  page_->OnIgnore();  // nothing is under way
  page_->OnChangeWord();
  EXPECT_TRUE(checker_.checked.empty());
  EXPECT_EQ(Text(), "<NT>Zorb</NT> met <NT>Qux</NT> and Blip.");
}

TEST_F(SpellPageTest, MissingEntryPointsAndAFailedOpen) {
  OrthokitEntryPoints no_check = AllEntryPoints();
  no_check.check_word = nullptr;
  no_check.suggestion = nullptr;
  Make(no_check);
  Show("Zorb Qux.");
  page_->OnStart();
  EXPECT_EQ(Messages(), std::vector<std::string>{"The spelling check is complete."});

  // A null open: message 2000; Yes opens the download address, which must
  // be a web address.
  page_.reset();
  checker_.open_fails = true;
  Make();
  for (const std::string address : {"https://example.org/dicts", "file:///etc/passwd", ""}) {
    SCOPED_TRACE(address);
    app_.download = address;
    ui_.launcher.launched.clear();
    ui_.message_box.answers = {platform::ui::kIdYes};
    Show("Zorb Qux.");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot load spelling check components."});
    EXPECT_EQ(ui_.launcher.launched.size(), address.starts_with("https") ? 1u : 0u);
    if (!ui_.launcher.launched.empty()) {
      EXPECT_EQ(ui_.launcher.launched[0].back(), address);
    }
  }
  EXPECT_FALSE(page_->HasChecker());
  page_->OnStart();
  EXPECT_TRUE(Messages().empty());
  Select(0, 4);
  page_->OnMark();  // Mark still works
  EXPECT_EQ(Text(), "[Zorb] Qux.");

  // No library at all: the same message, and No opens nothing.
  page_.reset();
  Make(std::nullopt);
  ui_.launcher.launched.clear();
  ui_.message_box.answers = {platform::ui::kIdNo};
  Show("Zorb");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot load spelling check components."});
  EXPECT_TRUE(ui_.launcher.launched.empty());
}

TEST_F(SpellPageTest, WithoutAnApplicationObjectOnlyMarkWorks) {
  Make(AllEntryPoints(), /*with_application=*/false);
  Show("Zorb Qux.");
  EXPECT_EQ(loads_, 0);
  EXPECT_FALSE(page_->HasChecker());
  EXPECT_EQ(page_->Markers().begin, "[");
  EXPECT_EQ(page_->Markers().end, "]");
}

TEST_F(SpellPageTest, TheCheckerGetsTheWholeGeneralDictionaryAddress) {
  Make();
  app_.translation.general = 0x123456780ull;  // above 4 GiB
  Show("Some words.");
  EXPECT_EQ(reinterpret_cast<uintptr_t>(checker_.general), uintptr_t{0x123456780});
  EXPECT_NE(std::find(app_.calls.begin(), app_.calls.end(), "InitEditDict"), app_.calls.end());
  // Without an engine handle the dictionary is handed over only at Start.
  checker_.general = nullptr;
  page_.reset();
  app_.engine = -1;
  Make();
  Show("Some words.");
  EXPECT_EQ(checker_.general, nullptr);
  page_->OnStart();
  EXPECT_EQ(reinterpret_cast<uintptr_t>(checker_.general), uintptr_t{0x123456780});
}

TEST_F(SpellPageTest, TheLibraryComesOnlyFromTheInstallation) {
  const std::string real = platform::modules::ProgramFolder() + "/liborthokit.so";
  ASSERT_TRUE(fs::exists(real));
  const fs::path planted = fs::path(dir_) / "cwd";
  fs::create_directories(planted);
  fs::copy_file(real, planted / "liborthokit.so");
  const fs::path empty = fs::path(dir_) / "installation";
  fs::create_directories(empty);
  const std::vector<std::string> folders = platform::modules::InstallationFolders();
  const fs::path previous = fs::current_path();
  fs::current_path(planted);
  platform::modules::SetInstallationFolders({empty.string()});
  EXPECT_EQ(LoadOrthokit(), nullptr);
  // From the installation's folder it loads, whatever the current folder.
  platform::modules::SetInstallationFolders({empty.string(), fs::path(real).parent_path().string()});
  const std::unique_ptr<OrthokitLibrary> library = LoadOrthokit();
  fs::current_path(previous);
  platform::modules::SetInstallationFolders(folders);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->module.Path(), real);
  EXPECT_NE(library->entry.open, nullptr);
  EXPECT_NE(library->entry.check_word, nullptr);
  EXPECT_EQ(library->entry.set_general_dictionary, reinterpret_cast<decltype(&::SetPtrGenDict)>(
                                                       library->module.Find("SetPtrGenDict")));
}

TEST_F(SpellPageTest, TheWizardMakesTheSpellPage) {
  Make();
  EXPECT_NE(dynamic_cast<CSpell*>(wizard_->pages().page(kSpellPage)), nullptr);
}

}  // namespace
}  // namespace translator
