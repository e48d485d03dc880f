// The spell check page's window under the virtual display: its controls
// following a check over the fake checker, the pane it borrows, and a
// check as a person makes it with the real spell checker and the bundled
// English data of a staged installation.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "platform/modules/locator.h"
#include "qob_test/gui.h"
#include "borrowed_page_frame.h"
#include "qob_test/staged_install.h"
#include "source_page_view.h"
#include "spell_fakes.h"
#include "spell_page_view.h"
#include "translator/pelvar_dlg.h"
#include "translator/wx_rich_pane.h"
#include "wizard/recording_view.h"
#include "wizard/wx/dialog_template.h"

namespace translator {
namespace {

using namespace translator::test;
using wizard::wx::DirectChild;

// The catalogue comes from the test build's bin folder. A load failure is recorded as a non-fatal
// expectation carrying the error's message, and the reference is returned either way.
platform::ui::CatalogueRef EnglishCatalogue() {
  platform::ui::CatalogueError error;
  auto catalogue = platform::ui::Catalogue::Load(
      std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "TolvaneEn.cat", &error);
  EXPECT_TRUE(catalogue) << error.Message();
  return catalogue;
}

// The wizard with its source and spell pages in one frame, the way the
// program makes them: the source page's panel first, the spell page's over
// it. `loader` gives the spell checker.
class SpellWindows {
 public:
  // The order matters: the wizard must be initialised before its source page is looked up, the
  // frames are built around that page's pane, and the spell view is made over the page, its panel
  // and that same borrowed pane. The strings lambda captures its own copy of the catalogue
  // reference.
  SpellWindows(client::CVlmWinApp& client, CSpell::LibraryLoader loader) : catalogue_(EnglishCatalogue()) {
    auto strings = [c = catalogue_](int id) { return std::string(c->String(static_cast<uint32_t>(id))); };
    wizard_ = std::make_unique<CPelvarDlg>(client, strings);
    view_.AddControl(kPlaceholderId, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    // Sets the language direction before any page is shown, since the spell page takes the source
    // language from the wizard when it opens its checker.
    wizard_->direction = 0x00000001;  // En2Es
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    // BorrowedPageFrame builds one frame with the source page's panel and the spell panel made
    // from SpellPageTemplate(). The pane belongs to the frames.
    frames_ = std::make_unique<BorrowedPageFrame>(*source_, catalogue_, SpellPageTemplate());
    frame_ = frames_->frame;
    source_panel_ = frames_->source_panel;
    panel_ = frames_->panel;
    page_ = std::make_unique<CSpell>(kPageTemplates[kSpellPage], strings, std::move(loader));
    view_spell_ = std::make_unique<WxSpellPageView>(*page_, panel_, &frames_->Pane());
    page_->SetSourceEditor(source_->Editor());
    frame_->Show();
  }
  // The spell view goes first because it was made over the page, and the page goes before the
  // frames that hold the pane. view_ is declared after wizard_ and so is destroyed before it,
  // which is why the wizard's view is cleared here.
  ~SpellWindows() {
    view_spell_.reset();
    page_.reset();
    frames_.reset();
    wizard_->SetView(nullptr);
  }
  // The source page first, as the wizard goes, then the spell page.
  void Show(const std::string& text) {
    // The source page is activated first, as in the wizard, so it is set up before its pane is
    // filled and borrowed.
    source_->Activate(wizard_.get(), 0, 0, wizard_.get());
    ASSERT_EQ(source_->Editor().LoadFromString(text), kStreamOk);
    // The source panel is hidden because the spell page's panel lies over it.
    source_panel_->Hide();
    page_->Activate(wizard_.get(), 0, 0, wizard_.get());
    // The predicate never holds, so WaitFor runs its whole wait and the frame gets time to handle
    // pending events.
    qob::test::WaitFor([] { return false; }, 200);
  }
  template <class T = wxWindow>
  T* Control(int id) const {
    // Looks the id up under panel_. The dynamic_cast yields null when the control there is not a
    // T.
    return dynamic_cast<T*>(DirectChild(panel_, id));
  }
  std::string Field(int id) const { return Control<wxTextCtrl>(id)->GetValue().utf8_string(); }
  // Reads the selection from the source editor, whose pane is the one the spell page shows.
  std::string Selected() const {
    long start = 0, end = 0;
    source_->Editor().GetSel(start, end);
    return source_->Editor().GetTextRange(start, end);
  }
  void Press(int id) { frames_->Press(id); }
  WxRichPane& Pane() { return frames_->Pane(); }

  platform::ui::CatalogueRef catalogue_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* source_ = nullptr;
  wxFrame* frame_ = nullptr;
  wxPanel* source_panel_ = nullptr;
  std::unique_ptr<BorrowedPageFrame> frames_;
  std::unique_ptr<CSpell> page_;
  wxPanel* panel_ = nullptr;
  std::unique_ptr<WxSpellPageView> view_spell_;
};

class SpellPageViewTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // Points the fake entry points at this test's checker until TearDown clears the pointer.
    fake = &checker_;
    RegisterProgId();
    app_.strings[kParamBeginMarker] = "[";
    app_.strings[kParamEndMarker] = "]";
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(&app_));
    // This loader always returns every entry point, so the page always gets a checker backed by
    // checker_.
    windows_ = std::make_unique<SpellWindows>(*client_, [] {
      auto library = std::make_unique<OrthokitLibrary>();
      library->entry = AllEntryPoints();
      return library;
    });
  }
  void TearDown() override {
    // The windows hold a wizard made over client_, so they are destroyed before it.
    windows_.reset();
    client_.reset();
    fake = nullptr;
    ClientFixture::TearDown();
  }

  FakeChecker checker_;
  SpellApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<SpellWindows> windows_;
};

TEST_F(SpellPageViewTest, TheControlsFollowTheCheckAndAClickIntoThePaneEndsIt) {
  checker_.unknown = {"wrk"};
  checker_.suggestions["wrk"] = {"work", "wreck"};
  SpellWindows& w = *windows_;
  w.Show("We wrk here.");
  const wxRect pane = w.Pane().Control()->GetRect();
  EXPECT_EQ(w.Pane().Control()->GetParent(), w.panel_);
  // The pane keeps an 8-pixel margin on each side of the panel: x is 8 and the width is the panel
  // width minus 16.
  EXPECT_EQ(pane.x, 8);
  EXPECT_EQ(pane.width, w.panel_->GetClientSize().x - 16);
  EXPECT_LE(pane.GetBottom(), DirectChild(w.panel_, kPaneBottomLineId)->GetRect().GetBottom());
  // Before Start, only Start and Mark are usable.
  EXPECT_TRUE(w.Control(kSpellStartId)->IsEnabled());
  EXPECT_FALSE(w.Control(kSpellChangeId)->IsEnabled());
  EXPECT_TRUE(w.Control(kSpellMarkId)->IsEnabled());

  w.Press(kSpellStartId);
  EXPECT_FALSE(w.Control(kSpellStartId)->IsEnabled());
  EXPECT_TRUE(w.Control(kSpellChangeId)->IsEnabled() && w.Control(kSpellIgnoreId)->IsEnabled() &&
              w.Control(kSpellAddId)->IsEnabled());
  EXPECT_EQ(w.Field(kSpellNotFoundId), "wrk");
  // Change to shows the first suggestion.
  EXPECT_EQ(w.Field(kSpellChangeToId), "work");
  EXPECT_EQ(w.Control<wxListBox>(kSpellSuggestionsId)->GetCount(), 2u);
  EXPECT_EQ(w.Selected(), "wrk");
  // Choosing a suggestion puts it into Change to.
  w.Control<wxListBox>(kSpellSuggestionsId)->SetSelection(1);
  // wxListBox::SetSelection sends no selection event, so the handler is called directly.
  w.page_->OnSuggestionChosen();
  EXPECT_EQ(w.Field(kSpellChangeToId), "wreck");

  // A click into the pane: the start state, and Change does nothing.
  w.Pane().Control()->SetFocus();
  // The focus change reaches the page as an event, so the test waits until Start is enabled again.
  ASSERT_TRUE(qob::test::WaitFor([&] { return w.Control(kSpellStartId)->IsEnabled(); }));
  EXPECT_FALSE(w.Control(kSpellChangeId)->IsEnabled());
  EXPECT_FALSE(w.page_->HasTextCopy());
  w.page_->OnChangeWord();
  EXPECT_EQ(w.Pane().GetText(), "We wrk here.");

  // The window grows: the buttons keep their distance to the corner.
  const wxRect start = w.Control(kSpellStartId)->GetRect();
  const wxSize before = w.panel_->GetClientSize();
  w.panel_->SetSize(wxSize(before.x + 40, before.y + 30));
  qob::test::WaitFor([] { return false; }, 100);
  // After growing the panel by 40 by 30, Start moves by exactly (40, 30), so it stays anchored to
  // the bottom-right corner.
  EXPECT_EQ(w.Control(kSpellStartId)->GetRect().GetPosition(), start.GetPosition() + wxPoint(40, 30));
  EXPECT_EQ(w.Pane().Control()->GetRect().width, w.panel_->GetClientSize().x - 16);
}

// The real spell checker of a staged installation, with its English data.
class SpellPageViewStagedTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    folders_ = platform::modules::InstallationFolders();
    // With the engine folder as the only installation folder, LoadOrthokit can find the real
    // library only there. The saved list is restored in TearDown.
    platform::modules::SetInstallationFolders({EngineFolder()});
    app_.strings[kParamCompanyKey] = "Software\\Velmora LLC";
    app_.strings[kParamBeginMarker] = "[";
    app_.strings[kParamEndMarker] = "]";
    client::ClientSetup setup;
    setup.program_path = Root() + "/Program Files/Velmora/Translator/TolvaneEn";
    // Hands the fixture's own app_ to the client as its application object, and the creation
    // reports success.
    setup.create = [this](client::ComPtr<client::IVlmApplication>& out) {
      out = client::ComPtr<client::IVlmApplication>(&app_);
      return platform::component::S_OK;
    };
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, std::move(setup));
  }
  void TearDown() override {
    client_.reset();
    platform::modules::SetInstallationFolders(folders_);
    StagedInstallFixture::TearDown();
  }

  platform::ui::FakeServices ui_;
  SpellApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::vector<std::string> folders_;
};

TEST_F(SpellPageViewStagedTest, ACheckWithTheRealSpellChecker) {
  SpellWindows w(*client_, LoadOrthokit);
  w.Show("The houze is big. Tom saw a frobnicate and Velmirra there.");
  // If no checker was loaded, the first message box's text is shown to explain why.
  ASSERT_TRUE(w.page_->HasChecker()) << (ui_.message_box.calls.empty() ? "" : ui_.message_box.calls[0].text);
  w.Press(kSpellStartId);
  ASSERT_EQ(w.Selected(), "houze");
  ASSERT_GT(w.Control<wxListBox>(kSpellSuggestionsId)->GetCount(), 0u);
  EXPECT_EQ(w.Field(kSpellChangeToId), "house");
  // Gives the frame time to paint before the screenshot.
  qob::test::WaitFor([] { return false; }, 300);
  EXPECT_FALSE(qob::test::SaveScreenshot(w.frame_, "spell_page_stopped").empty());
  w.Press(kSpellChangeId);
  EXPECT_TRUE(w.Pane().GetText().starts_with("The house is big."));
  // The checker knows no names either: Tom is the next stop, ignored.
  if (w.Selected() == "Tom") w.Press(kSpellIgnoreId);
  ASSERT_EQ(w.Selected(), "frobnicate");
  w.Press(kSpellAddId);
  ASSERT_EQ(w.Selected(), "Velmirra");
  // Mark wraps the word in the "[" and "]" markers set in SetUp. Velmirra is the last stop, so the
  // check then ends with its single completion message.
  w.Press(kSpellMarkId);
  EXPECT_EQ(w.Pane().GetText(), "The house is big. Tom saw a frobnicate and [Velmirra] there.");
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text, "The spelling check is complete.");
  qob::test::WaitFor([] { return false; }, 300);
  EXPECT_FALSE(qob::test::SaveScreenshot(w.frame_, "spell_page_complete").empty());
  // The word added to the user dictionary passes a new check.
  ui_.message_box.calls.clear();
  // Moving the caret to the start checks the whole text again. frobnicate was added to the user
  // dictionary, so the check must not stop on it.
  w.Pane().SetSel(0, 0);
  w.Press(kSpellStartId);
  EXPECT_NE(w.Selected(), "frobnicate");
}

}  // namespace
}  // namespace translator
