// The word marking page's window under the virtual display: the converted
// letter in the borrowed pane, a name proposed and marked as a person
// would, the markers shown in the pane, and the buttons' states.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "borrowed_page_frame.h"
#include "client_fixture.h"
#include "qob_test/gui.h"
#include "source_page_view.h"
#include "translator/pelvar_dlg.h"
#include "translator/spell_page.h"
#include "translator/wx_rich_pane.h"
#include "word_mark_page_view.h"
#include "wizard/recording_view.h"
#include "wizard/wx/dialog_template.h"

namespace translator {
namespace {

using wizard::wx::DirectChild;

// Fixture for the marking page's real window: a fake application whose markers are "[" and "]",
// wizard strings looked up by id in the TolvaneEn catalogue, and a borrowed-page frame that holds
// both the source page's panel and the marking page's panel around one shared pane.
class WordMarkingPageViewTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    app_.strings[kParamBeginMarker] = "[";
    app_.strings[kParamEndMarker] = "]";
    platform::ui::CatalogueError error;
    catalogue_ = platform::ui::Catalogue::Load(
        std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "TolvaneEn.cat", &error);
    // A catalogue that fails to load stops SetUp here with the loader's message.
    ASSERT_TRUE(catalogue_) << error.Message();
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(&app_));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, [c = catalogue_](int id) {
      return std::string(c->String(static_cast<uint32_t>(id)));
    });
    view_.AddControl(kPlaceholderId, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    page_ = dynamic_cast<CWMark*>(wizard_->pages().page(kMarkPage));
    ASSERT_TRUE(source_ && page_);
    // The frame is built from the source page and the marking page's template; frame_,
    // source_panel_ and panel_ below only point into it.
    frames_ = std::make_unique<translator::test::BorrowedPageFrame>(*source_, catalogue_,
                                                                  WordMarkPageTemplate());
    frame_ = frames_->frame;
    source_panel_ = frames_->source_panel;
    panel_ = frames_->panel;
    // The view gets the page, its panel and the frame's pane, and the page then works on the
    // source page's editor, the same text the pane shows.
    page_view_ = std::make_unique<WxWordMarkPageView>(*page_, panel_, &frames_->Pane());
    page_->SetSourceEditor(source_->Editor());
    frame_->Show();
  }
  // The page view goes first because it uses the panel and pane that frames_ owns; the wizard's
  // view is cleared before the wizard is destroyed.
  void TearDown() override {
    page_view_.reset();
    frames_.reset();
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  std::string Selected() {
    long start = 0, end = 0;
    source_->Editor().GetSel(start, end);
    return source_->Editor().GetTextRange(start, end);
  }
  void Press(int id) { frames_->Press(id); }

  client::test::FakeApplication app_;
  platform::ui::CatalogueRef catalogue_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* source_ = nullptr;
  CWMark* page_ = nullptr;
  wxFrame* frame_ = nullptr;
  wxPanel* source_panel_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::unique_ptr<translator::test::BorrowedPageFrame> frames_;
  std::unique_ptr<WxWordMarkPageView> page_view_;
};

TEST_F(WordMarkingPageViewTest, TheLetterHasItsNameProposedAndMarked) {
  // The source page first, as the wizard goes, with the converted letter.
  wizard_->document_path = std::string(QOB_TEST_SOURCE_DIR) +
                           "/apps/translator/document/tests/data/letter_converted.rtf";
  wizard_->document_type = 3;
  wizard_->new_text = false;
  wizard_->document_changed = true;
  // Activating the source page fills the shared pane from document_path; its text is kept so the
  // length after marking can be compared.
  source_->Activate(wizard_.get(), 0, 0, wizard_.get());
  const std::string text = frames_->Pane().GetText();
  ASSERT_FALSE(text.empty());
  // With the source panel hidden, activating the marking page moves the pane into panel_, as the
  // next check confirms.
  source_panel_->Hide();
  page_->Activate(wizard_.get(), 0, 0, wizard_.get());
  EXPECT_EQ(frames_->Pane().Control()->GetParent(), panel_);
  EXPECT_TRUE(DirectChild(panel_, kMarkSearchId)->IsEnabled());
  EXPECT_FALSE(DirectChild(panel_, kMarkMarkId)->IsEnabled());

  // The sentence's first word is proposed first and ignored; then the
  // greeting with the name, narrowed to the name and marked.
  Press(kMarkSearchId);
  // No message box means the search found a word instead of reporting the end.
  ASSERT_TRUE(ui_.message_box.calls.empty());
  EXPECT_EQ(Selected(), "A");
  EXPECT_FALSE(DirectChild(panel_, kMarkSearchId)->IsEnabled());
  EXPECT_TRUE(DirectChild(panel_, kMarkMarkId)->IsEnabled());
  Press(kMarkIgnoreId);
  // The editor's range holds the single byte 0xE9, while the text control gives the same name back
  // as UTF-8.
  ASSERT_EQ(Selected(), "Dear Jos\xE9");
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(DirectChild(panel_, kMarkTextId))->GetValue().utf8_string(),
            "Dear Jos\xC3\xA9");
  // First press drops "Dear", leaving " Jos\xE9"; the second drops the space run.
  Press(kMarkRemoveFirstId);
  Press(kMarkRemoveFirstId);
  ASSERT_EQ(Selected(), "Jos\xE9");
  Press(kMarkMarkId);
  const std::string marked = frames_->Pane().GetText();
  EXPECT_NE(marked.find("Dear [Jos\xE9],"), std::string::npos);
  // Marking adds only the two one-character markers.
  EXPECT_EQ(marked.size(), text.size() + 2);
  EXPECT_TRUE(wizard_->source_changed);
  // The selection is collapsed so the picture shows the markers without highlight; a predicate
  // that never holds lets WaitFor spend its full 300 ms before the shot.
  frames_->Pane().SetSel(0, 0);
  qob::test::WaitFor([] { return false; }, 300);
  EXPECT_FALSE(qob::test::SaveScreenshot(frame_, "word_marking_page_marked").empty());
}

}  // namespace
}  // namespace translator
