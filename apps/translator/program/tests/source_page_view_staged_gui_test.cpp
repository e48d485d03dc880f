// The source page's window over a staged installation: a DOCX converted
// through the program folder's converter link is shown formatted.
#include <wx/frame.h>
#include <wx/panel.h>

#include "qob_test/gui.h"
#include "source_page_staged_fixture.h"
#include "source_page_view.h"
#include "translator/wx_rich_pane.h"
#include "wizard/wx/dialog_template.h"

namespace translator {
namespace {

// Builds the page's controls without a catalogue and attaches the wx view before Show, so the DOCX
// load fills the real pane. Positions 13–17 are "big.", after the 13 characters of "The house is
// ". The view is reset before the frame that owns its panel is destroyed.
TEST_F(SourcePageStagedTest, SourcePageViewTestShowsTheDocxFormatted) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(760, 420));
  wxPanel* panel = new wxPanel(frame);
  wizard::wx::BuildControls(panel, SourcePageTemplate(), nullptr);
  auto view = std::make_unique<WxSourcePageView>(*page_, panel, nullptr);
  frame->Show();
  Show(Write("Letter.docx", Docx("The house is ", "big.")), program_ + "/libpapyrin.so");
  ASSERT_TRUE(ui_.message_box.calls.empty()) << ui_.message_box.calls.front().text;
  EXPECT_EQ(view->Pane().GetText(), "The house is big.");
  view->Pane().SetSel(13, 17);
  EXPECT_TRUE(view->Pane().GetSelectionCharFormat().bold);
  view->Pane().SetSel(0, 0);
  qob::test::WaitFor([] { return false; }, 300);
  EXPECT_FALSE(qob::test::SaveScreenshot(frame, "source_page_docx").empty());
  view.reset();
  frame->Destroy();
}

}  // namespace
}  // namespace translator
