// Navigation of the wizard over fake pages: what Previous and Next ask and
// do (in order, through the recording view), which page is current, and
// how the buttons end up in both Finish styles.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "fake_wizard.h"

namespace wizard {
namespace {

using testing::FakeWizard;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

// The translator's style: Finish and Next share one place.
TEST(WizardFrameworkTest, InitialisationShowsPageZeroWithANullContext) {
  FakeWizard wizard(kTranslatorIds, false, {true, true, true});
  wizard.OnInitDialog();
  EXPECT_EQ(Joined(wizard.recording().log()),
            "create 0; init 0; move 0 10,20; set 0; show 0; size 0 380x260; focus 0; "
            "disable 164; hide-control 132; show-control 157; center");
  EXPECT_EQ(wizard.pages().current_index(), 0);
  EXPECT_EQ(wizard.pages().current_page(), &wizard.page(0));
  // The wizard sets its context only after the base's initialisation:
  // page 0's first activation has none, every later one has it.
  wizard.GoNext();
  wizard.GoPrevious();
  EXPECT_EQ(wizard.page(0).contexts, (std::vector<void*>{nullptr, &wizard}));
  EXPECT_EQ(wizard.page(1).contexts, (std::vector<void*>{&wizard}));
}

TEST(WizardFrameworkTest, NavigationTable) {
  const struct Case {
    const char* name;
    std::vector<bool> enabled;
    int refusing;  // the page whose OnKillActive answers false, -1 none
    std::vector<bool> steps;  // true Next, false Previous
    int current;
    const char* last_step_log;
  } cases[] = {
      {"next makes the second page", {true, true, true}, -1, {true}, 1,
       "find 0 1; save 0; kill 0; hide 0; create 1; init 1; move 1 10,20; set 1; show 1; "
       "size 1 380x260; focus 1; hide-control 132; show-control 157; enable 164"},
      {"next skips a disabled page", {true, false, true}, -1, {true}, 2,
       "find 0 1; save 0; kill 0; hide 0; create 2; init 2; move 2 10,20; set 2; show 2; "
       "size 2 380x260; focus 2; show-control 132; hide-control 157; enable 164"},
      {"next on the last enabled page re-enters it", {true, true, false}, -1, {true, true}, 1,
       "find 1 1; save 1; kill 1; hide 1; set 1; move 1 10,20; show 1; size 1 380x260; "
       "focus 1; show-control 132; hide-control 157; enable 164"},
      {"no enabled page after the current one: Finish there", {true, false, false}, -1,
       {true}, 0,
       "find 0 1; save 0; kill 0; hide 0; set 0; move 0 10,20; show 0; size 0 380x260; "
       "focus 0; show-control 132; hide-control 157; disable 164"},
      {"a refusal keeps the page, the buttons follow the target", {true, true, true}, 0,
       {true}, 0, "find 0 1; save 0; kill 0; hide-control 132; show-control 157; enable 164"},
      {"previous skips back over a disabled page", {true, false, true}, -1, {true, false}, 0,
       "find 2 2; save 2; kill 2; hide 2; set 0; move 0 10,20; show 0; size 0 380x260; "
       "focus 0; hide-control 132; show-control 157; disable 164"},
      {"previous on the first page re-enters it", {true, true}, -1, {false}, 0,
       "find 0 2; save 0; kill 0; hide 0; set 0; move 0 10,20; show 0; size 0 380x260; "
       "focus 0; hide-control 132; show-control 157; disable 164"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWizard wizard(kTranslatorIds, false, c.enabled);
    wizard.OnInitDialog();
    if (c.refusing >= 0) wizard.page(c.refusing).leave = false;
    for (const bool next : c.steps) {
      wizard.recording().log().clear();
      if (next) wizard.GoNext();
      else wizard.GoPrevious();
    }
    EXPECT_EQ(wizard.pages().current_index(), c.current);
    EXPECT_EQ(Joined(wizard.recording().log()), c.last_step_log);
    // Exactly the current page is shown.
    for (int i = 0; i < static_cast<int>(c.enabled.size()); ++i) {
      const auto* window = wizard.recording().page_window(wizard.page(i));
      EXPECT_EQ(window && window->shown, i == c.current) << "page " << i;
    }
  }
}

TEST(WizardFrameworkTest, BothFinishStylesFollowTheLastPage) {
  // Previous and Next by their command ids; after each step the state of
  // Next and Finish (shown, enabled) and of Previous (enabled).
  struct Expected {
    bool next_shown, finish_shown, finish_enabled, previous_enabled;
  };
  const struct Case {
    const char* name;
    WizardIds ids;
    bool has_finish;
    std::vector<std::pair<bool, Expected>> steps;  // true Next, false Previous
  } cases[] = {
      // Clear: Finish takes Next's place on the last page only.
      {"clear", kTranslatorIds, false,
       {{true, {true, false, true, true}},
        {true, {false, true, true, true}},
        {false, {true, false, true, true}},
        {false, {true, false, true, false}}}},
      // Set: Finish always shown, enabled on the last page only; Next stays.
      {"set", kAssistantIds, true,
       {{true, {true, true, false, true}},
        {true, {true, true, true, true}},
        {false, {true, true, false, true}},
        {false, {true, true, false, false}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWizard wizard(c.ids, c.has_finish, {true, true, true});
    wizard.OnInitDialog();
    const RecordingView& view = wizard.recording();
    // Not the last page at the start, whatever the pages.
    EXPECT_EQ(view.control(c.ids.next).shown, true);
    EXPECT_EQ(view.control(c.ids.finish).shown && view.control(c.ids.finish).enabled, false);
    EXPECT_FALSE(view.control(c.ids.previous).enabled);
    for (const auto& [next, want] : c.steps) {
      EXPECT_TRUE(wizard.OnCommand(next ? c.ids.next : c.ids.previous));
      EXPECT_EQ(view.control(c.ids.next).shown, want.next_shown);
      EXPECT_EQ(view.control(c.ids.finish).shown, want.finish_shown);
      EXPECT_EQ(view.control(c.ids.finish).enabled, want.finish_enabled);
      EXPECT_EQ(view.control(c.ids.previous).enabled, want.previous_enabled);
    }
    EXPECT_FALSE(wizard.OnCommand(c.ids.finish));  // the derived wizard's to handle
  }
}

TEST(WizardFrameworkTest, FindEnabledPageTable) {
  FakeWizard wizard(kTranslatorIds, false, {true, false, true, false, true});
  const struct {
    int start, direction, found;
  } cases[] = {
      {0, kForward, 2},  {2, kForward, 4},  {4, kForward, 4},   {-1, kForward, 0},
      {4, kBackward, 2}, {2, kBackward, 0}, {0, kBackward, 0},  {1, kBackward, 0},
      {3, 0, 3},         {3, 7, 3},         {9, kBackward, 4},  {9, kForward, 9},
      // Far outside the list: no page, and no overflow on the way.
      {INT_MAX, kForward, INT_MAX}, {INT_MAX, kBackward, 4}, {INT_MIN, kBackward, INT_MIN},
      {INT_MIN, kForward, 0},
  };
  wizard.OnInitDialog();
  for (const auto& c : cases) {
    EXPECT_EQ(wizard.FindEnabledPage(c.start, c.direction), c.found)
        << c.start << " direction " << c.direction;
  }
}

TEST(WizardFrameworkTest, PagesAreSizedToThePageAreaOnlyWhereTheDialogHasIt) {
  // The assistant's dialog has no control 175: its pages keep their size.
  FakeWizard assistant(kAssistantIds, true, {true, true});
  assistant.OnInitDialog();
  const auto* window = assistant.recording().page_window(assistant.page(0));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size, Size{});
  EXPECT_EQ(window->x, 10);
  EXPECT_EQ(window->y, 20);

  FakeWizard translator(kTranslatorIds, false, {true, true});
  translator.OnInitDialog();
  EXPECT_EQ(translator.recording().page_window(translator.page(0))->size, (Size{380, 260}));
}

TEST(WizardFrameworkTest, EdgeCasesChangeNothing) {
  // No pages: Next and Previous show nothing and leave the wizard unstarted.
  FakeWizard empty(kTranslatorIds, false, {});
  empty.OnInitDialog();
  empty.GoNext();
  empty.GoPrevious();
  EXPECT_EQ(empty.pages().current_index(), -1);
  EXPECT_EQ(empty.pages().current_page(), nullptr);

  // An index outside the list is refused before the current page is asked.
  FakeWizard wizard(kTranslatorIds, false, {true, true});
  EXPECT_FALSE(wizard.pages().ShowPage(0, 0, 0));  // before Start
  wizard.OnInitDialog();
  wizard.recording().log().clear();
  EXPECT_FALSE(wizard.pages().ShowPage(2, 10, 20));
  EXPECT_FALSE(wizard.pages().ShowPage(-1, 10, 20));
  EXPECT_TRUE(wizard.recording().log().empty());
  EXPECT_EQ(wizard.pages().current_index(), 0);

  // A page data-exchange runs once per leaving, also when refused.
  wizard.page(0).leave = false;
  wizard.GoNext();
  EXPECT_EQ(wizard.recording().page_window(wizard.page(0))->saves, 1);

  // Without a view the logic still runs and keeps its state.
  wizard.SetView(nullptr);
  wizard.page(0).leave = true;
  wizard.GoNext();
  EXPECT_EQ(wizard.pages().current_index(), 1);
}

}  // namespace
}  // namespace wizard
