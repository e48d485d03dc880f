// The progress window on a real (virtual) display: the own dialog, a bar in
// a client's window, the cancel question and the window shown while a
// language pair opens. Assertions are on state; screenshots are for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/catalogue.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_services.h"
#include "progress/progress_state.h"
#include "qob_test/gui.h"

namespace lingoport {
namespace {

using platform::ui::WindowId;
using qob::test::GuiDriver;
using qob::test::WaitFor;

// The user-interface object's part, over the real message box.
class Owner final : public ProgressOwner {
 public:
  // Keeps a reference to the given services, not a copy, so the services it refers to must outlive
  // this owner.
  Owner(const platform::ui::UiServices& services, platform::ui::CatalogueRef catalogue)
      : services_(services), catalogue_(std::move(catalogue)) {}
  // The stack starts with 0 as its base parent. SetParent pushes and RestoreParent never pops
  // below the base, so back() always has an entry and a balanced show and end leave exactly {0}.
  std::vector<WindowId> parents{0};
  WindowId CurrentParent() override { return parents.back(); }
  void SetParent(WindowId window) override { parents.push_back(window); }
  void RestoreParent() override {
    if (parents.size() > 1) parents.pop_back();
  }
  std::string Caption() override { return "Lingoport"; }
  // Looks the question text up in the loaded catalogue by id and shows it through the bundle's
  // real message box, returning whichever button the user, or the test driver, presses.
  int MessageBox(int string_id, unsigned flags) override {
    return services_.message_box->Show(catalogue_->String(string_id), "Lingoport", flags);
  }
  // Nothing in these tests reads the automatic-progress notice, so it is dropped.
  void SetTrdAutoProgress(int32_t) override {}

 private:
  const platform::ui::UiServices& services_;
  platform::ui::CatalogueRef catalogue_;
};

std::string LabelOf(wxWindow* window, int id) {
  wxWindow* control = window ? window->FindWindow(id) : nullptr;
  return control ? control->GetLabel().ToStdString() : "<none>";
}

class ProgressViewGuiTest : public ::testing::Test {
 protected:
  // Loads the English catalogue from the build's bin folder and hands it to the bundle, so dialog
  // texts and questions come from it. If loading fails, the ASSERT ends the test before any window
  // is made.
  void SetUp() override {
    const auto file = std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "LingoportEn.cat";
    catalogue_ = platform::ui::Catalogue::Load(file);
    ASSERT_NE(catalogue_, nullptr) << file;
    bundle_.SetCatalogue(catalogue_);
  }

  platform::ui::WxServices bundle_;
  platform::ui::CatalogueRef catalogue_;
};

TEST_F(ProgressViewGuiTest, TheOwnDialogStepsAndCancelAsksFirst) {
  Owner owner(bundle_.services(), catalogue_);
  ProgressState state(owner, bundle_.services());
  state.SetProgressTitle("Translating");
  state.SetProgressRange(4);
  // While shown, the dialog is pushed as the owner's current parent, which the next check relies
  // on.
  state.ShowDlgProgress();
  wxWindow* dialog = bundle_.WindowOf(state.GetProgressHWnd());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(owner.CurrentParent(), state.GetProgressHWnd());
  EXPECT_EQ(dialog->GetLabel(), "Lingoport");
  EXPECT_EQ(LabelOf(dialog, 2001), "Translating");
  // In the own dialog, 1000 is the bar, 2001 the title and 2002 the percent text.
  auto* gauge = dynamic_cast<wxGauge*>(dialog->FindWindow(1000));
  ASSERT_NE(gauge, nullptr);
  for (int pos = 1; pos <= 4; ++pos) {
    state.SetProgressPos(pos);
    // With range 4, each step adds 25: position 3 gives 3 * 25 = 75 on the bar and "75" in the
    // text.
    EXPECT_EQ(gauge->GetValue(), pos * 25);
    EXPECT_EQ(LabelOf(dialog, 2002), std::to_string(pos * 25));
    if (pos == 3) {
      // The predicate never holds, so this only waits out the 300 limit while events are
      // processed.
      WaitFor([] { return false; }, 300);  // lets the display catch up
      EXPECT_FALSE(qob::test::SaveScreenshot(dialog, "progress_dialog").empty());
    }
  }

  // Cancel asks question 134; Yes makes the cancel count.
  EXPECT_EQ(state.IsCancelled(), 0);
  // The click only records a request; the question is asked later, by IsCancelled.
  GuiDriver().Click(dialog->FindWindow(wxID_CANCEL));
  ASSERT_TRUE(WaitFor([&] { return state.progress()->CancelRequested(); }));
  EXPECT_NE(bundle_.WindowOf(state.GetProgressHWnd()), nullptr);  // the dialog stays
  bool answered = false;
  // The question is modal and blocks inside IsCancelled, so the Yes click is scheduled for the
  // next idle moment, which comes while that modal dialog runs.
  qob::test::WhenIdle([&] {
    wxDialog* question = qob::test::WaitForModalDialog();
    if (!question) return;
    GuiDriver().Click(question->FindWindow(wxID_YES));
    answered = true;
  });
  // This call asks the question, the idle handler answers Yes, and the request becomes a cancel.
  EXPECT_EQ(state.IsCancelled(), 1);
  EXPECT_TRUE(answered);
  // A confirmed cancel keeps returning 1 without asking again.
  EXPECT_EQ(state.IsCancelled(), 1);

  // The id is captured before ending, because after EndDlgProgress the window may no longer be
  // reported.
  const WindowId window = state.GetProgressHWnd();
  state.EndDlgProgress();
  EXPECT_TRUE(WaitFor([&] { return bundle_.WindowOf(window) == nullptr; }));
  // Ending pops the dialog off the parent stack, leaving only the base entry.
  EXPECT_EQ(owner.parents, std::vector<WindowId>{0});
}

TEST_F(ProgressViewGuiTest, AClientWindowGetsABarOverItsPlaceholderAndKeepsItsControls) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Client", wxPoint(40, 40), wxSize(360, 160));
  auto* panel = new wxPanel(frame);
  // In the client panel, 500 is the title, 501 the placeholder and 502 the percent text; the same
  // ids are passed to SetProgressWindow.
  new wxStaticText(panel, 500, "title", wxPoint(10, 10), wxSize(200, 20));
  auto* placeholder = new wxPanel(panel, 501, wxPoint(10, 40), wxSize(240, 20));
  new wxStaticText(panel, 502, "pct", wxPoint(260, 40), wxSize(40, 20));
  frame->Show();
  const WindowId client = bundle_.IdOf(panel);

  Owner owner(bundle_.services(), catalogue_);
  ProgressState state(owner, bundle_.services());
  state.SetProgressWindow(client, 500, 501, 502);
  state.SetProgressTitle("Client work");
  state.SetProgressRange(10);
  state.ShowDlgProgress();
  ASSERT_EQ(state.GetProgressHWnd(), client);
  // Range 10 at position 5 gives 50 percent.
  state.SetProgressPos(5);

  wxGauge* bar = nullptr;
  // The bar is the one gauge that the progress code added among the panel's children.
  for (wxWindow* child : panel->GetChildren()) {
    if (auto* gauge = dynamic_cast<wxGauge*>(child)) bar = gauge;
  }
  ASSERT_NE(bar, nullptr);
  // The bar takes exactly the placeholder's place and size.
  EXPECT_EQ(bar->GetRect(), placeholder->GetRect());
  EXPECT_EQ(bar->GetValue(), 50);
  EXPECT_EQ(LabelOf(panel, 500), "Client work");
  EXPECT_EQ(LabelOf(panel, 502), "50");
  EXPECT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
  WaitFor([] { return false; }, 300);  // lets the display catch up
  EXPECT_FALSE(qob::test::SaveScreenshot(panel, "progress_client").empty());

  // The weak reference goes null once the bar is destroyed, which shows that ending removes only
  // the bar.
  wxWeakRef<wxGauge> gone(bar);
  state.EndDlgProgress();
  EXPECT_TRUE(WaitFor([&] { return !gone; }));
  // The client window, its placeholder and the last percent text all outlive the progress.
  EXPECT_TRUE(bundle_.services().windows->IsWindow(client));
  EXPECT_NE(panel->FindWindow(501), nullptr);
  EXPECT_EQ(LabelOf(panel, 502), "50");
  // The frame belongs to the test, so the test destroys it.
  frame->Destroy();
}

TEST_F(ProgressViewGuiTest, ThePairWindowShowsItsText) {
  // The pair window has parent 0 and takes its title from catalogue dialog 102.
  auto pair = CProgressDlg::PairWindow(*bundle_.services().progress, 0);
  ASSERT_TRUE(pair->Valid());
  wxWindow* window = bundle_.WindowOf(pair->GetProgressWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
  EXPECT_EQ(window->GetLabel().ToStdString(), std::string(catalogue_->DialogTitle(102)));
  WaitFor([] { return false; }, 300);  // lets the display catch up
  EXPECT_FALSE(qob::test::SaveScreenshot(window, "progress_pair").empty());
}

}  // namespace
}  // namespace lingoport
