// The demo wizard on a real (virtual) display: clicks move through it and
// back, Enter and Escape leave it open (Escape becomes the cancellation
// token of long work instead), and a resize keeps the recorded anchors.
// Assertions are on state; a screenshot of each page is for people.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

#include "demo_wizard.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "wizard/wx/dialog_template.h"
#include "wizard/wx/escape_key_filter.h"

namespace wizard::wx {
namespace {

using qob::test::GuiDriver;
using qob::test::WaitFor;

wxRect RectOf(wxWindow* window) { return window ? window->GetRect() : wxRect(); }

class WizardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_ = std::make_unique<WxWizardView>(bundle_, wizard_, demo::DemoSetup(), nullptr);
    view_->Show();
    dialog_ = view_->dialog();
    ASSERT_TRUE(WaitFor([this] { return dialog_->IsShownOnScreen(); }));
  }
  void TearDown() override { view_.reset(); }

  wxWindow* Control(int id) { return DirectChild(dialog_, id); }
  // Clicks the dialog's button `id` and waits until page `index` is current.
  bool ClickAndWait(int id, int index) {
    GuiDriver().Click(Control(id));
    return WaitFor([&] { return wizard_.pages().current_index() == index; });
  }
  // Leaves the UI time to handle what was sent (keys have no visible end).
  void Settle() { WaitFor([] { return false; }, 150); }

  platform::ui::WxServices bundle_;
  demo::DemoWizard wizard_;
  std::unique_ptr<WxWizardView> view_;
  wxDialog* dialog_ = nullptr;
};

TEST_F(WizardViewTest, ClicksMoveThroughThePagesAndBack) {
  const struct {
    int click;  // 0: none, the first page
    int index;
    bool finish_shown;
    const char* screenshot;
  } steps[] = {
      {0, 0, false, "wizard_page_1"},
      {157, 1, false, "wizard_page_2"},
      {157, 2, true, "wizard_page_3"},
      {164, 1, false, nullptr},
      {164, 0, false, nullptr},
  };
  std::vector<std::string> shots;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.index);
    if (step.click) {
      ASSERT_TRUE(ClickAndWait(step.click, step.index));
    }
    for (int i = 0; i < 3; ++i) {
      wxPanel* panel = view_->PagePanel(wizard_.page(i));
      EXPECT_EQ(panel && panel->IsShown(), i == step.index) << "page " << i;
    }
    EXPECT_EQ(Control(132)->IsShown(), step.finish_shown);
    EXPECT_EQ(Control(157)->IsShown(), !step.finish_shown);
    EXPECT_EQ(Control(164)->IsEnabled(), step.index > 0);
    // The page fills the page area.
    EXPECT_EQ(view_->PagePanel(wizard_.page(step.index))->GetRect(), RectOf(Control(175)));
    if (step.screenshot) {
      shots.push_back(qob::test::SaveScreenshot(dialog_, step.screenshot));
      ASSERT_FALSE(shots.back().empty());
    }
  }
  // Each page made once, told on every showing.
  EXPECT_EQ(wizard_.page(0).activations, 2);
  EXPECT_EQ(wizard_.page(1).activations, 2);
  EXPECT_EQ(wizard_.page(2).activations, 1);
  // Three pages, three pictures.
  wxImage images[3];
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(images[i].LoadFile(shots[static_cast<size_t>(i)]));
  for (int i = 0; i < 3; ++i) {
    const wxImage& a = images[i];
    const wxImage& b = images[(i + 1) % 3];
    ASSERT_EQ(a.GetSize(), b.GetSize());
    EXPECT_FALSE(std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3,
                            b.GetData()))
        << "pages " << i << " and " << (i + 1) % 3 << " look the same";
  }

  // Finish ends the wizard.
  ASSERT_TRUE(ClickAndWait(157, 1));
  ASSERT_TRUE(ClickAndWait(157, 2));
  GuiDriver().Click(Control(132));
  EXPECT_TRUE(WaitFor([this] { return !dialog_->IsShown(); }));
}

TEST_F(WizardViewTest, EnterEscapeAndAPagesOwnButtonsLeaveTheWizardWhereItIs) {
  ASSERT_TRUE(ClickAndWait(157, 1));
  auto* name = dynamic_cast<wxTextCtrl*>(view_->PagePanel(wizard_.page(1))->FindWindow(demo::kNameId));
  ASSERT_NE(name, nullptr);
  GuiDriver().Click(name);
  ASSERT_TRUE(WaitFor([name] { return name->HasFocus(); }));

  EscapeCancel cancel;
  EscapeKeyFilter filter(cancel);
  const std::stop_token before = cancel.Token();
  for (const int key : {int{WXK_RETURN}, int{WXK_ESCAPE}}) {
    GuiDriver().PressKey(key);
    Settle();
    EXPECT_TRUE(dialog_->IsShown()) << key;
    EXPECT_EQ(wizard_.pages().current_index(), 1) << key;
  }
  // Escape went down and up: the work under way was stopped, the next is
  // not.
  EXPECT_TRUE(before.stop_requested());
  EXPECT_FALSE(cancel.IsDown());
  EXPECT_FALSE(cancel.Token().stop_requested());

  // The last page's own button has Next's id: it is the page's, not the
  // wizard's.
  ASSERT_TRUE(ClickAndWait(157, 2));
  wxWindow* page_button = view_->PagePanel(wizard_.page(2))->FindWindow(demo::kPageButtonId);
  ASSERT_NE(page_button, nullptr);
  GuiDriver().Click(page_button);
  Settle();
  EXPECT_EQ(wizard_.pages().current_index(), 2);
  EXPECT_EQ(wizard_.page(2).activations, 1);
}

TEST_F(WizardViewTest, LongWorkThatPumpsStopsWhileEscapeIsDown) {
  EscapeCancel cancel;
  EscapeKeyFilter filter(cancel);
  GuiDriver().Point(dialog_);
  const std::stop_token work = cancel.Token();
  wxUIActionSimulator simulator;
  simulator.KeyDown(WXK_ESCAPE);
  // The work sees the key through its own pumping, long before its end.
  EXPECT_LT(demo::RunDemoWork(work, 2500), 2500);
  EXPECT_TRUE(cancel.IsDown());
  simulator.KeyUp(WXK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !cancel.IsDown(); }));
  EXPECT_EQ(demo::RunDemoWork(cancel.Token(), 20), 20);
  EXPECT_TRUE(dialog_->IsShown());
}

TEST_F(WizardViewTest, AResizeKeepsTheRecordedAnchors) {
  ASSERT_TRUE(ClickAndWait(157, 1));
  const int ids[] = {175, 290, 164, 157, 132};
  std::map<int, wxRect> before;
  for (const int id : ids) before[id] = RectOf(Control(id));
  const wxSize grow(120, 80);
  dialog_->SetClientSize(dialog_->GetClientSize() + grow);
  ASSERT_TRUE(WaitFor([&] { return RectOf(Control(132)) != before[132]; }));

  // Page area: stretched; buttons: same size, moved with the corner;
  // separator: wider, moved down, same height.
  const std::map<int, wxRect> want = {
      {175, wxRect(before[175].GetPosition(), before[175].GetSize() + grow)},
      {164, wxRect(before[164].GetPosition() + grow, before[164].GetSize())},
      {157, wxRect(before[157].GetPosition() + grow, before[157].GetSize())},
      {132, wxRect(before[132].GetPosition() + grow, before[132].GetSize())},
      {290, wxRect(before[290].GetPosition() + wxSize(0, grow.y),
                   before[290].GetSize() + wxSize(grow.x, 0))},
  };
  for (const auto& [id, rect] : want) EXPECT_EQ(RectOf(Control(id)), rect) << "control " << id;
  EXPECT_EQ(view_->PagePanel(wizard_.page(1))->GetRect(), RectOf(Control(175)));
  qob::test::SaveScreenshot(dialog_, "wizard_resized");

  // And back to the first size.
  dialog_->SetClientSize(dialog_->GetClientSize() - grow);
  ASSERT_TRUE(WaitFor([&] { return RectOf(Control(132)) == before[132]; }));
  for (const int id : ids) EXPECT_EQ(RectOf(Control(id)), before[id]) << "control " << id;
}

}  // namespace
}  // namespace wizard::wx
