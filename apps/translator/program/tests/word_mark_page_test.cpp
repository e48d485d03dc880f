// The word marking page over the in-memory pane and a recording
// application object: Search, Ignore and Mark with what the page
// remembers, the boundary moves, and the pane's notifications.
#include "translator/word_mark_page.h"

#include <gtest/gtest.h>

#include "spell_fakes.h"
#include "translator/pelvar_dlg.h"
#include "translator/spell_page.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

using namespace translator::test;

struct FakeMarkView final : WordMarkPageView {
  void PlacePane() override { ++placed; }
  void ShowControls(const WordMarkControls& c) override { shown = c; }
  WordMarkControls shown;
  int placed = 0;
};

class WordMarkingPageTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    app_.strings[kParamBeginMarker] = "[";
    app_.strings[kParamEndMarker] = "]";
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(&app_));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, [](int id) {
      return id == kMsgMarkingComplete ? std::string("End of the searching of words to be marked.")
                                       : std::string();
    });
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId}) view_.AddControl(id, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    page_ = dynamic_cast<CWMark*>(wizard_->pages().page(kMarkPage));
    ASSERT_TRUE(source_ && page_);
    page_->SetView(&page_view_);
    page_->SetSourceEditor(source_->Editor());
  }
  void TearDown() override {
    page_->SetView(nullptr);
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  void Show(const std::string& text) {
    ASSERT_EQ(source_->Editor().LoadFromString(text), kStreamOk);
    page_->Activate(wizard_.get(), 0, 0, wizard_.get());
  }
  std::string Text() { return source_->Editor().Pane().GetText(); }
  std::string Selected() {
    long start = 0, end = 0;
    source_->Editor().GetSel(start, end);
    return source_->Editor().GetTextRange(start, end);
  }
  size_t Ends() {
    size_t count = 0;
    for (const auto& call : ui_.message_box.calls)
      count += call.text == "End of the searching of words to be marked.";
    ui_.message_box.calls.clear();
    return count;
  }

  SpellApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* source_ = nullptr;
  CWMark* page_ = nullptr;
  FakeMarkView page_view_;
};

TEST_F(WordMarkingPageTest, SearchIgnoreAndMarkAreRememberedAcrossShows) {
  Show("Hello there. Acme sells. hello Hello, Acme again.");
  EXPECT_EQ(page_view_.placed, 1);
  EXPECT_FALSE(page_view_.shown.searching);
  page_->OnSearch();
  EXPECT_TRUE(page_view_.shown.searching);
  EXPECT_EQ(Selected(), "Hello");
  EXPECT_EQ(page_view_.shown.text_to_mark, "Hello");
  page_->OnIgnore();
  EXPECT_EQ(Selected(), "Acme");
  page_->OnMark();
  EXPECT_EQ(Text(), "Hello there. [Acme] sells. hello Hello, [Acme] again.");
  EXPECT_EQ(Ends(), 1u);  // the later Acme wrapped at once, the later Hello passed over
  EXPECT_EQ(page_->Memory().ignored, std::vector<std::string>{"Hello"});
  EXPECT_EQ(page_->Memory().marked, std::vector<std::string>{"Acme"});

  // Another show: the lists stay; another case is proposed.
  Show("HELLO, Hello, Acme");
  page_->OnSearch();
  EXPECT_EQ(Selected(), "HELLO");
  page_->OnIgnore();
  EXPECT_EQ(Text(), "HELLO, Hello, [Acme]");
  EXPECT_EQ(Ends(), 1u);
}

TEST_F(WordMarkingPageTest, LowerCaseTextEndsAtOnce) {
  Show("nothing to mark here");
  page_->OnSearch();
  EXPECT_EQ(Ends(), 1u);
  EXPECT_TRUE(page_view_.shown.searching);  // the buttons stay
}

TEST_F(WordMarkingPageTest, BoundaryMoves) {
  Show("see Big Apple, then go");
  page_->OnSearch();
  ASSERT_EQ(Selected(), "Big Apple");
  // Add Next Word before a separator run: first the run, then the word.
  page_->OnCommand(kMarkAddNextId);
  EXPECT_EQ(Selected(), "Big Apple, ");
  page_->OnCommand(kMarkAddNextId);
  EXPECT_EQ(Selected(), "Big Apple, then");
  EXPECT_EQ(page_view_.shown.text_to_mark, "Big Apple, then");
  page_->OnCommand(kMarkRemoveLastId);
  page_->OnCommand(kMarkRemoveLastId);
  EXPECT_EQ(Selected(), "Big Apple");
  // Add Previous Word on the text's first word takes it whole.
  page_->OnCommand(kMarkAddPreviousId);
  page_->OnCommand(kMarkAddPreviousId);
  EXPECT_EQ(Selected(), "see Big Apple");
  // Remove First Word at the text's start moves like anywhere else.
  page_->OnCommand(kMarkRemoveFirstId);
  EXPECT_EQ(Selected(), " Big Apple");
  page_->OnCommand(kMarkRemoveFirstId);
  EXPECT_EQ(Selected(), "Big Apple");
  // A move that would empty the selection does nothing.
  page_->OnCommand(kMarkRemoveFirstId);
  page_->OnCommand(kMarkRemoveFirstId);
  EXPECT_EQ(Selected(), "Apple");
  page_->OnCommand(kMarkRemoveFirstId);
  page_->OnCommand(kMarkRemoveLastId);
  EXPECT_EQ(Selected(), "Apple");
  EXPECT_EQ(Text(), "see Big Apple, then go");
}

TEST_F(WordMarkingPageTest, BoundaryMovesAcrossAWrapReadThePane) {
  Show("See, Paris today and Rome.");
  page_->OnSearch();
  ASSERT_EQ(Selected(), "See");
  page_->OnIgnore();
  ASSERT_EQ(Selected(), "Paris");
  page_->OnMark();
  ASSERT_EQ(Selected(), "Rome");
  // Back over the words and the wrap's end marker, one press a run.
  for (int i = 0; i < 6; ++i) page_->OnCommand(kMarkAddPreviousId);
  EXPECT_EQ(Selected(), "Paris] today and Rome");
  EXPECT_EQ(page_view_.shown.text_to_mark, "Paris] today and Rome");
  page_->OnMark();
  EXPECT_EQ(Text(), "See, [[Paris] today and Rome].");
  EXPECT_EQ(Ends(), 1u);
}

TEST_F(WordMarkingPageTest, PaneNotificationsAndMarkersOfTheApplication) {
  app_.strings[kParamBeginMarker] = "<nt>";
  app_.strings[kParamEndMarker] = "</nt>";
  Show("Keep <NT>Old Name</NT> and New Name.");
  EXPECT_EQ(page_->Markers().begin, "<nt>");
  page_->OnSearch();
  EXPECT_EQ(Selected(), "Keep");
  page_->OnIgnore();
  EXPECT_EQ(Selected(), "New Name");
  page_->OnPaneFocus();
  EXPECT_FALSE(page_view_.shown.searching);
  EXPECT_FALSE(page_->HasTextCopy());
  page_->OnMark();  // nothing under way
  EXPECT_EQ(Text(), "Keep <NT>Old Name</NT> and New Name.");
  wizard_->source_changed = false;
  page_->OnPaneChange();
  EXPECT_TRUE(wizard_->source_changed);
}

}  // namespace
}  // namespace translator
