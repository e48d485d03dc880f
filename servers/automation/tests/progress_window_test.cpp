// The progress window's logic over the fake UI bundle: percentages,
// cancel requests, window choice, parent and foreground, and ends asked for
// while an update dispatches messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/fakes.h"
#include "platform/ui/message_box.h"
#include "progress/progress_state.h"

namespace lingoport {
namespace {

using platform::ui::FakeServices;
using platform::ui::WindowId;

class FakeProgressOwner final : public ProgressOwner {
 public:
  std::vector<WindowId> parents{100};
  std::string caption;
  std::vector<int> questions;
  std::vector<int> answers;  // popped front; kIdNo once empty
  std::vector<int32_t> auto_progress;

  WindowId CurrentParent() override { return parents.empty() ? 0 : parents.back(); }
  void SetParent(WindowId window) override { parents.push_back(window); }
  void RestoreParent() override {
    if (!parents.empty()) parents.pop_back();
  }
  std::string Caption() override { return caption; }
  int MessageBox(int string_id, unsigned flags) override {
    questions.push_back(string_id);
    flags_ = flags;
    if (answers.empty()) return platform::ui::kIdNo;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  void SetTrdAutoProgress(int32_t automatic) override { auto_progress.push_back(automatic); }
  unsigned flags_ = 0;
};

class ProgressWindowTest : public ::testing::Test {
 protected:
  FakeServices fakes;
  FakeProgressOwner owner;
  std::unique_ptr<ProgressState> state = std::make_unique<ProgressState>(owner, fakes.services());

  platform::ui::FakeProgressView::State& View(size_t i = 0) { return *fakes.progress.views.at(i); }
};

TEST(ProgressPercentTest, PercentOfPositionInRange) {
  struct Case {
    uint64_t position;
    uint32_t range;
    int percent;
  };
  const Case cases[] = {{1, 4, 25},         {2, 4, 50},          {3, 4, 75},
                        {4, 4, 100},        {7, 4, 100},         {5, 0, 0},
                        {1500000000, 2000000000, 75},            {2000000000, 2000000000, 100},
                        {43000000, 86000000, 50}};
  for (const Case& c : cases) {
    EXPECT_EQ(CProgressDlg::PercentOf(c.position, c.range), c.percent)
        << c.position << "/" << c.range;
  }
}

TEST_F(ProgressWindowTest, PositionsShowTheirPercentAndMinusOneRedraws) {
  state->SetProgressRange(4);
  state->ShowDlgProgress();
  ASSERT_EQ(fakes.progress.views.size(), 1u);
  View().percents.clear();
  for (int pos : {1, 2, 3, 4, 7, -1}) state->SetProgressPos(pos);
  EXPECT_EQ(View().percents, (std::vector<int>{25, 50, 75, 100, 100, 100}));
  state->SetProgressPos(2);
  state->SetProgressPos(-1);
  EXPECT_EQ(state->progress()->Percent(), 50);

  // Range 0: nothing is shown and nothing divides.
  state->SetProgressRange(0);
  View().percents.clear();
  state->SetProgressPos(3);
  EXPECT_TRUE(View().percents.empty());
}

TEST_F(ProgressWindowTest, CancelNeedsAClickAndAYes) {
  using platform::ui::kIdNo;
  using platform::ui::kIdYes;
  state->ShowDlgProgress();
  EXPECT_EQ(state->IsCancelled(), 0);
  EXPECT_TRUE(owner.questions.empty());

  // A click and No: 0, and no new question until the next click.
  View().cancel = true;
  owner.answers = {kIdNo};
  EXPECT_EQ(state->IsCancelled(), 0);
  EXPECT_EQ(owner.questions, std::vector<int>{134});
  EXPECT_EQ(owner.flags_, platform::ui::kMbYesNo | platform::ui::kMbIconInformation |
                              platform::ui::kMbDefButton2);
  EXPECT_EQ(state->IsCancelled(), 0);
  EXPECT_EQ(owner.questions.size(), 1u);

  // A click and Yes: 1 on every later call, asked once.
  View().cancel = true;
  owner.answers = {kIdYes};
  EXPECT_EQ(state->IsCancelled(), 1);
  EXPECT_EQ(state->IsCancelled(), 1);
  EXPECT_EQ(owner.questions.size(), 2u);

  // SetCancelled(0) clears the request; SetCancelled(1) makes one.
  state->SetCancelled(0);
  EXPECT_EQ(state->IsCancelled(), 0);
  state->SetCancelled(1);
  owner.answers = {kIdYes};
  EXPECT_EQ(state->IsCancelled(), 1);

  // The next show starts without a request.
  state->EndDlgProgress();
  EXPECT_EQ(state->IsCancelled(), 0);
  state->ShowDlgProgress();
  EXPECT_EQ(state->IsCancelled(), 0);
}

TEST_F(ProgressWindowTest, WindowChoiceTellsTheTranslationAndIsConsumedByTheEnd) {
  state->SetProgressWindow(-1, 0, 0, 0);
  state->SetProgressWindow(0, 0, 0, 0);
  EXPECT_EQ(owner.auto_progress, std::vector<int32_t>{0});
  state->ShowDlgProgress();
  EXPECT_TRUE(fakes.progress.views.empty());
  EXPECT_EQ(state->GetProgressHWnd(), 0);
  state->SetCancelled(1);
  EXPECT_EQ(state->IsCancelled(), 0);

  // A client id that is no window: no progress.
  state->SetProgressWindow(555, 1, 2, 3);
  EXPECT_EQ(owner.auto_progress, (std::vector<int32_t>{0, -1}));
  state->ShowDlgProgress();
  EXPECT_EQ(state->GetProgressHWnd(), 0);

  // A client window: a bar over its controls, parent while up.
  fakes.windows.live[700] = 0;
  state->SetProgressWindow(700, 11, 12, 13);
  state->ShowDlgProgress();
  ASSERT_EQ(fakes.progress.views.size(), 1u);
  EXPECT_EQ(View().kind, "client");
  EXPECT_EQ(View().controls.title_id, 11);
  EXPECT_EQ(View().controls.bar_id, 12);
  EXPECT_EQ(View().controls.percent_id, 13);
  EXPECT_EQ(state->GetProgressHWnd(), 700);
  EXPECT_EQ(owner.CurrentParent(), 700);
  state->EndDlgProgress();
  EXPECT_TRUE(View().destroyed);  // the bar is gone
  EXPECT_TRUE(fakes.windows.IsWindow(700));
  EXPECT_EQ(owner.parents, std::vector<WindowId>{100});

  // The next show opens the own dialog on the parent.
  state->ShowDlgProgress();
  ASSERT_EQ(fakes.progress.views.size(), 2u);
  EXPECT_EQ(View(1).kind, "own");
  EXPECT_EQ(View(1).parent, 100);
}

TEST_F(ProgressWindowTest, TextsParentAndForeground) {
  fakes.windows.live[300] = 0;
  fakes.windows.foreground = 300;
  owner.caption = "Caption";
  state->ShowDlgProgress();  // empty title: no text changes
  EXPECT_TRUE(View().captions.empty());
  EXPECT_TRUE(View().titles.empty());
  const WindowId window = state->GetProgressHWnd();
  EXPECT_EQ(owner.CurrentParent(), window);

  // A second show only brings the window forward.
  const int raises = View().raises;
  state->ShowDlgProgress();
  EXPECT_EQ(fakes.progress.views.size(), 1u);
  EXPECT_EQ(View().raises, raises + 1);

  state->SetProgressTitle("Working");
  EXPECT_EQ(View().titles, std::vector<std::string>{"Working"});
  fakes.windows.foreground = 0;
  state->EndDlgProgress();
  EXPECT_EQ(owner.parents, std::vector<WindowId>{100});
  EXPECT_EQ(fakes.windows.foreground, 300);

  state->ShowDlgProgress();  // caption and title: both written
  EXPECT_EQ(View(1).captions, std::vector<std::string>{"Caption"});
  EXPECT_EQ(View(1).titles, std::vector<std::string>{"Working"});
}

TEST_F(ProgressWindowTest, AMissingDialogShowsNothingAndFailsNothing) {
  fakes.progress.make_views = false;
  state->SetProgressRange(10);
  state->ShowDlgProgress();
  state->SetProgressPos(5);
  state->SetProgressTitle("t");
  EXPECT_EQ(state->GetProgressHWnd(), 0);
  EXPECT_EQ(state->IsCancelled(), 0);
  state->EndDlgProgress();
  EXPECT_EQ(owner.parents, std::vector<WindowId>{100});
}

TEST_F(ProgressWindowTest, AnEndDuringTheDispatchWaitsForTheUpdate) {
  state->SetProgressRange(4);
  state->ShowDlgProgress();
  fakes.on_pump = [this] { state->EndDlgProgress(); };
  state->SetProgressPos(2);
  fakes.on_pump = nullptr;
  EXPECT_EQ(View().percents.back(), 50);  // written before the dispatch
  EXPECT_TRUE(View().destroyed);
  EXPECT_EQ(state->GetProgressHWnd(), 0);

  // The owner released during the dispatch: the update returns cleanly.
  state->ShowDlgProgress();
  fakes.on_pump = [this] { state.reset(); };
  state->SetProgressPos(3);
  fakes.on_pump = nullptr;
  EXPECT_EQ(state, nullptr);
  EXPECT_TRUE(View(1).destroyed);
}

TEST_F(ProgressWindowTest, ThePairWindowIsAProgressWindowOfItsOwn) {
  auto pair = CProgressDlg::PairWindow(fakes.progress, 100);
  ASSERT_TRUE(pair->Valid());
  EXPECT_EQ(View().kind, "pair");
  EXPECT_EQ(View().parent, 100);
  pair.reset();
  EXPECT_TRUE(View().destroyed);
}

}  // namespace
}  // namespace lingoport
