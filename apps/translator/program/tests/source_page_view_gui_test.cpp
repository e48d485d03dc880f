// The source page's window under the virtual display: a document shown
// formatted in the pane, the context menu, the find dialog, and the user's
// typing reaching the wizard.
#include <gtest/gtest.h>
#include <wx/fdrepdlg.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/uiaction.h>

#include "client_fixture.h"
#include "qob_test/gui.h"
#include "source_page_view.h"
#include "translator/pelvar_dlg.h"
#include "platform/text/codec.h"
#include "translator/wx_printer_services.h"
#include "translator/wx_rich_pane.h"
#include "wizard/recording_view.h"
#include "wizard/wx/dialog_template.h"

namespace translator {
namespace {

class SourcePageViewTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    platform::ui::CatalogueError error;
    catalogue_ = platform::ui::Catalogue::Load(
        std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "TolvaneEn.cat", &error);
    ASSERT_TRUE(catalogue_) << error.Message();
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(nullptr));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, [c = catalogue_](int id) {
      return std::string(c->String(static_cast<uint32_t>(id)));
    });
    view_.AddControl(kPlaceholderId, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    page_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    ASSERT_NE(page_, nullptr);
    frame_ = new wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(760, 520));
    panel_ = new wxPanel(frame_);
    wizard::wx::BuildControls(panel_, SourcePageTemplate(), catalogue_.get());
    page_view_ = std::make_unique<WxSourcePageView>(*page_, panel_, catalogue_);
    frame_->Show();
  }
  void TearDown() override {
    page_view_.reset();
    if (frame_) frame_->Destroy();
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  void Show(const std::string& path) {
    wizard_->document_path = path;
    wizard_->document_type = 3;
    wizard_->converter_path.clear();
    wizard_->new_text = false;
    wizard_->document_changed = true;
    wizard_->pages().ShowPage(kSourcePage, 0, 0);
    qob::test::WaitFor([] { return false; }, 300);
  }
  std::string Letter() const {
    return std::string(QOB_TEST_SOURCE_DIR) + "/apps/translator/document/tests/data/letter_converted.rtf";
  }

  platform::ui::CatalogueRef catalogue_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* page_ = nullptr;
  wxFrame* frame_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::unique_ptr<WxSourcePageView> page_view_;
};

TEST_F(SourcePageViewTest, TheLetterIsShownFormattedAndTypingMarksTheSourceChanged) {
  Show(Letter());
  EXPECT_TRUE(page_view_->Pane().GetText().starts_with("A letter about the house"));
  EXPECT_EQ(frame_->GetLabel().utf8_string(), "Velmora Translator - " + Letter());
  EXPECT_FALSE(wizard_->source_changed);
  const wxRect pane = page_view_->Pane().Control()->GetRect();
  EXPECT_EQ(pane.x, 8);
  EXPECT_EQ(pane.width, panel_->GetClientSize().x - 16);
  EXPECT_FALSE(qob::test::SaveScreenshot(frame_, "source_page_letter").empty());

  page_view_->Pane().SetSel(0, 0);
  page_view_->Pane().Control()->SetFocus();
  qob::test::WaitFor([&] { return page_view_->Pane().Control()->HasFocus(); }, 2000);
  qob::test::GuiDriver().PressKey('Z');
  ASSERT_TRUE(qob::test::WaitFor([&] { return wizard_->source_changed; }));
  EXPECT_TRUE(page_view_->Pane().GetText().starts_with("ZA letter") ||
              page_view_->Pane().GetText().starts_with("zA letter"));
}

TEST_F(SourcePageViewTest, ContextMenuAndFindDialog) {
  Show(Letter());
  // The menu opens at a right click on the pane; a timer, which runs in the
  // menu's own loop, takes the picture while it is up and closes it with
  // Escape, without a choice.
  bool shown = false;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    // The picture waits until the open menu has painted.
    shown = !qob::test::SaveScreenshot(frame_, "source_page_menu").empty();
    wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  timer.StartOnce(1500);
  wxUIActionSimulator mouse;
  mouse.MouseMove(page_view_->Pane().Control()->GetScreenRect().GetPosition() + wxPoint(60, 40));
  mouse.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(qob::test::WaitFor([&] { return shown; }));
  qob::test::WaitFor([] { return false; }, 300);
  EXPECT_EQ(page_view_->Pane().GetText().substr(0, 8), "A letter");

  // Find opens the toolkit's dialog with the word at the caret; leaving
  // the page closes it.
  page_view_->Pane().SetSel(3, 3);
  page_->OnCommand(kCmdFind);
  ASSERT_NE(page_view_->FindDialog(), nullptr);
  EXPECT_EQ(page_view_->FindDialog()->GetData()->GetFindString(), "letter");
  EXPECT_TRUE(page_->FindDialogOpen());
  // A notification as the dialog sends it: replace all of "house".
  wxFindDialogEvent event(wxEVT_FIND_REPLACE_ALL, page_view_->FindDialog()->GetId());
  event.SetEventObject(page_view_->FindDialog());
  event.SetFindString("house");
  event.SetReplaceString("home");
  event.SetFlags(wxFR_DOWN);
  page_view_->FindDialog()->Send(event);  // as the dialog sends its buttons
  EXPECT_EQ(page_view_->Pane().GetText().find("house"), std::string::npos);
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text.back(), '.');
  page_->OnKillActive();
  EXPECT_EQ(page_view_->FindDialog(), nullptr);
}

// Ctrl+P on the pane prints: the toolkit's print dialog is asked, and the
// printout the toolkit gets holds the pane's text as its pages, which it
// draws. The dialog and the printer are the test's (no printer under the
// virtual display); the printout is drawn on a picture as a printer's page.
TEST_F(SourcePageViewTest, CtrlPPrintsThePanesTextThroughTheToolkit) {
  Show(Letter());
  int dialogs = 0;
  std::vector<PrintedPage> pages;
  bool drawn = false;
  long inked = 0;
  page_view_->Printers().SetDialogRunner([&](wxWindow*, wxPrintDialogData& data) {
    ++dialogs;
    EXPECT_FALSE(data.GetEnableSelection());
    return true;
  });
  page_view_->Printers().SetPrintoutRunner([&](wxPrintout& printout, wxPrintDialogData&) {
    pages = PagesOf(printout);
    EXPECT_EQ(printout.GetTitle().utf8_string(), Letter());
    constexpr int kWidth = 816, kHeight = 1056;  // Letter at 96 pixels an inch
    wxBitmap sheet(kWidth, kHeight, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    printout.SetPageSizePixels(kWidth, kHeight);
    printout.SetPaperRectPixels(wxRect(0, 0, kWidth, kHeight));
    printout.SetPageSizeMM(216, 279);
    printout.OnPreparePrinting();
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    EXPECT_EQ(max_page, static_cast<int>(pages.size()));
    drawn = printout.HasPage(1) && printout.OnPrintPage(1);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = sheet.ConvertToImage();
    for (int y = 0; y < kHeight; y += 2)
      for (int x = 0; x < kWidth; x += 2)
        if (image.GetRed(x, y) < 128) ++inked;
    return true;
  });
  page_view_->Pane().SetSel(0, 0);
  page_view_->Pane().Control()->SetFocus();
  ASSERT_TRUE(qob::test::WaitFor([&] { return page_view_->Pane().Control()->HasFocus(); }, 2000));
  qob::test::GuiDriver().PressKey('P', wxMOD_CONTROL);
  ASSERT_TRUE(qob::test::WaitFor([&] { return !pages.empty(); }));
  EXPECT_EQ(dialogs, 1);
  std::string printed;
  for (const PrintedPage& page : pages) printed += page.text;
  EXPECT_TRUE(printed.starts_with("A letter about the house")) << printed.substr(0, 60);
  EXPECT_EQ(printed.size(), platform::text::Cp1252ToUtf8(page_view_->Pane().GetText()).size());
  // The margins of the Print command, in twips.
  EXPECT_EQ(pages[0].area.left, 1440);
  EXPECT_EQ(pages[0].area.top, 1152);
  EXPECT_TRUE(drawn);
  EXPECT_GT(inked, 100) << "the page drew no text";
}

}  // namespace
}  // namespace translator
