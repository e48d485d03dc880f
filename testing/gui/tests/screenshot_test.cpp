// The harness's screenshots read what the window shows now, cut to the
// window: a changed label gives a changed picture, and a panel of one
// colour gives a picture of that colour and the panel's size.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

#include "qob_test/gui.h"

namespace {

wxImage Load(const std::string& path) {
  wxImage image;
  EXPECT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_PNG)) << path;
  return image;
}

bool SamePixels(const wxImage& a, const wxImage& b) {
  if (a.GetSize() != b.GetSize()) return false;
  const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
  return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "screenshots", wxPoint(40, 30), wxSize(320, 200));
    auto* root = new wxPanel(frame_);
    label_ = new wxStaticText(root, wxID_ANY, "First text", wxPoint(10, 10), wxSize(280, 30));
    // A patch of one colour away from the frame's corner, so that a capture
    // taken at the wrong place shows other pixels.
    patch_ = new wxPanel(root, wxID_ANY, wxPoint(60, 80), wxSize(70, 40));
    patch_->SetBackgroundColour(wxColour(200, 30, 40));
    frame_->Show();
    ASSERT_TRUE(qob::test::WaitFor([this] { return frame_->IsShownOnScreen(); }));
  }
  void TearDown() override { frame_->Destroy(); }

  wxFrame* frame_ = nullptr;
  wxStaticText* label_ = nullptr;
  wxPanel* patch_ = nullptr;
};

TEST_F(ScreenshotTest, ALabelChangedBetweenTwoCapturesGivesTwoPictures) {
  const std::string first = qob::test::SaveScreenshot(frame_, "harness_label_first");
  label_->SetLabel("Second, longer text");
  qob::test::WaitFor([] { return false; }, 200);
  const std::string second = qob::test::SaveScreenshot(frame_, "harness_label_second");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  const wxImage a = Load(first), b = Load(second);
  EXPECT_EQ(a.GetSize(), frame_->GetScreenRect().GetSize());
  EXPECT_FALSE(SamePixels(a, b));
  // And back: the third capture shows the first text again.
  label_->SetLabel("First text");
  qob::test::WaitFor([] { return false; }, 200);
  const std::string third = qob::test::SaveScreenshot(frame_, "harness_label_third");
  ASSERT_FALSE(third.empty());
  EXPECT_TRUE(SamePixels(a, Load(third)));
}

// A menu open over the window is in the picture, drawn: its window is
// another X window, which a read of the frame's own window does not hold.
TEST_F(ScreenshotTest, AnOpenMenuIsDrawnInThePicture) {
  wxMenu menu;
  for (const char* item : {"First item", "Second item", "Third item"}) menu.Append(wxID_ANY, item);
  std::string path;
  wxTimer timer;
  // The timer runs inside the menu's own loop, while it is open.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    path = qob::test::SaveScreenshot(frame_, "harness_open_menu");
    wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  timer.StartOnce(300);
  frame_->PopupMenu(&menu, wxPoint(20, 20));
  ASSERT_FALSE(path.empty());
  const wxImage picture = Load(path);
  // Inside the menu, below its top edge: the menu's face, not black.
  const wxPoint inside = frame_->ClientToScreen(wxPoint(40, 40)) - frame_->GetScreenRect().GetPosition();
  int black = 0, total = 0;
  for (int y = inside.y; y < std::min(inside.y + 40, picture.GetHeight()); ++y) {
    for (int x = inside.x; x < std::min(inside.x + 60, picture.GetWidth()); ++x) {
      ++total;
      if (picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y) < 30) ++black;
    }
  }
  ASSERT_GT(total, 0);
  EXPECT_LT(black * 2, total) << "the open menu is captured as a black rectangle";
}

TEST_F(ScreenshotTest, AChildWindowIsCutOutOfItsTopLevelWindow) {
  const std::string path = qob::test::SaveScreenshot(patch_, "harness_patch");
  ASSERT_FALSE(path.empty());
  const wxImage image = Load(path);
  ASSERT_EQ(image.GetSize(), wxSize(70, 40));
  for (const wxPoint p : {wxPoint(0, 0), wxPoint(69, 0), wxPoint(0, 39), wxPoint(69, 39),
                          wxPoint(35, 20)}) {
    EXPECT_EQ(image.GetRed(p.x, p.y), 200) << p.x << "," << p.y;
    EXPECT_EQ(image.GetGreen(p.x, p.y), 30) << p.x << "," << p.y;
    EXPECT_EQ(image.GetBlue(p.x, p.y), 40) << p.x << "," << p.y;
  }
}

TEST_F(ScreenshotTest, AWindowPartlyOffTheScreenIsCutAtItsEdge) {
  const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
  frame_->Move(screen.width - 100, 50);
  ASSERT_TRUE(qob::test::WaitFor([&] { return frame_->GetScreenPosition().x == screen.width - 100; }));
  const std::string path = qob::test::SaveScreenshot(frame_, "harness_off_screen");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(Load(path).GetSize(), wxSize(100, frame_->GetSize().y));
}

TEST_F(ScreenshotTest, AHiddenWindowGivesNoPicture) {
  EXPECT_EQ(qob::test::SaveScreenshot(nullptr, "harness_none"), "");
  patch_->Hide();
  EXPECT_EQ(qob::test::SaveScreenshot(patch_, "harness_hidden"), "");
}

}  // namespace
