// The language-pair dialog's presenter over scripted options and
// user-interface objects (fake_companions.h) and a view kept in memory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "lingoport/ui_presenters.h"
#include "platform/ui/message_box.h"

namespace lingoport {
namespace {

using platform::component::S_OK;
using platform::ui::kIdOk;
using platform::ui::WindowId;

// The dialog's controls: the direction list's entries, its selection, the
// Options button and the answer the presenter ended the run with (0 while
// the dialog is open).
class MemoryPairView final : public LanguagePairControls {
 public:
  // The window ids the view hands the presenter. kDialog shows up in the expected "UI.SetParent
  // 77" call of kAroundOptions, and kList is the id the fill hook checks.
  static constexpr WindowId kDialog = 77;
  static constexpr WindowId kList = 78;
  // Each entry holds the direction the fill hook put at that position. selection is a position,
  // with -1 meaning none, and answer stays 0 until the presenter calls Close.
  std::vector<int64_t> entries;
  int32_t selection = -1;
  bool options_hidden = false;
  int answer = 0;

  // Gives the selected entry's direction, or -1 with no selection, so it can be compared with a
  // case's `shown` value.
  int64_t SelectedData() const { return selection < 0 ? -1 : entries[selection]; }
  // The user picks the entry of `direction`, as the list reports it.
  void Pick(int32_t direction, LanguagePairPresenter& presenter) {
    // The loop runs to the end, so with a repeated direction the last match wins. A direction not
    // in the list leaves the selection as it was, but SelectionChanged still runs.
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == direction) selection = static_cast<int32_t>(i);
    presenter.SelectionChanged(*this);
  }

  WindowId DialogWindow() override { return kDialog; }
  WindowId DirectionList() override { return kList; }
  int32_t EntryCount() override { return static_cast<int32_t>(entries.size()); }
  // at() throws if the presenter asks past the end of the list, instead of reading outside the
  // vector.
  int64_t EntryData(int32_t position) override { return entries.at(position); }
  int32_t Selection() override { return selection; }
  void Select(int32_t position) override { selection = position; }
  void HideOptionsButton() override { options_hidden = true; }
  void Close(int result) override { answer = result; }
};

// The direction codes the scripted options report and store. kC is also what proposal 3 maps to
// and what the Options dialog switches to.
constexpr int32_t kA = 0x00010000;  // Spanish to English
constexpr int32_t kB = 0x00000001;  // English to Spanish
constexpr int32_t kC = 0x00030001;  // English to German

// The text the fake logs for each options call, so expected call lists can be written per
// direction. For example, Installed(kB) gives "Options.IsInstalledDict 1".
std::string Installed(int32_t d) { return "Options.IsInstalledDict " + std::to_string(d); }
std::string Stored(int32_t d) { return "Options.SetCurrTrdLang " + std::to_string(d); }
// The calls expected around the Options dialog, in order: the parent is set to the dialog's
// window, the dialog is shown, then the parent is restored.
const std::vector<std::string> kAroundOptions = {
    "UI.SetParent " + std::to_string(MemoryPairView::kDialog), "UI.ShowDlgOptions 1",
    "UI.RestoreParent"};

// `a` is taken by value, so the result is a new list and the caller's list is left alone.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SelTrdLanguageTest : public testing::AppFixture {
 protected:
  // Each ASSERT ends the test at once if the application does not hand out its options or
  // user-interface object.
  void SetUp() override {
    app_object_ = NewApp();
    Identify(app_object_, 2, 1);
    ASSERT_EQ(app_object_->GetIAppOptions(options_.Put()), S_OK);
    ASSERT_EQ(app_object_->GetIUserInterface(ui_.Put()), S_OK);
  }

  ComPtr<IVlmApplication> app_object_;
  ComPtr<IAppOptions> options_;
  ComPtr<IUserInterface> ui_;
};

// Setup refuses a null options or user-interface object. With zero directions it still succeeds
// and resets save and caption, but reports no choice and leaves selected at -1.
TEST_F(SelTrdLanguageTest, SetupNeedsBothObjectsAndNothingToChooseAnswersWithoutAView) {
  LanguagePairPresenter pair;
  EXPECT_FALSE(pair.Setup(kA, nullptr, ui_.Get()));
  EXPECT_FALSE(pair.Setup(kA, options_.Get(), nullptr));

  Log().trd_lang_count = 0;
  // Non-default values are set first, so that the expectations show Setup resets them.
  pair.caption = "old";
  pair.save = false;
  ASSERT_TRUE(pair.Setup(kA, options_.Get(), ui_.Get()));
  EXPECT_TRUE(pair.save);
  EXPECT_TRUE(pair.caption.empty());
  EXPECT_FALSE(pair.HasChoice());
  EXPECT_EQ(pair.selected, -1);

  // trd_lang_count is the number of directions the scripted options report, and HasChoice follows
  // it.
  Log().trd_lang_count = 3;
  ASSERT_TRUE(pair.Setup(kA, options_.Get(), ui_.Get()));
  EXPECT_TRUE(pair.HasChoice());
  EXPECT_EQ(pair.direction_count, 3);
}

TEST_F(SelTrdLanguageTest, OpeningChoosingOkAndTheOptionsButton) {
  enum class Act { kPick, kOk, kOptions };
  struct Step {
    Act act;
    int32_t direction = 0;  // kPick: the entry picked
  };
  struct Case {
    const char* what;
    std::vector<int32_t> offered;
    std::vector<int32_t> installed;
    int32_t current;
    int32_t proposed;
    bool save;
    std::vector<Step> steps;
    // Expected: the answer the dialog ended with (0 open), the direction
    // chosen, the entry shown selected, the options' current direction and
    // the calls in order.
    int answer;
    int32_t selected;
    int64_t shown;
    int32_t current_after;
    std::vector<std::string> calls;
  };
  // Worked case "OK stores the pick when saving": picking kB checks its dictionary once, and OK
  // checks it again and stores it. That gives Installed(kB), Installed(kB), Stored(kB) and the
  // answer kIdOk. With proposal 3, nearest_installed gives kC, so kC is shown while the options
  // keep kA.
  const Case cases[] = {
      {"one installed direction closes by itself with it", {kA}, {kA}, kA, -1, true, {},
       kIdOk, kA, kA, kA, {Installed(kA), Stored(kA)}},
      {"one direction without its dictionary stays open", {kA}, {}, kA, -1, true, {},
       0, kA, kA, kA, {Installed(kA)}},
      {"-1 preselects the current direction", {kA, kB, kC}, {kA, kB, kC}, kB, -1, true, {},
       0, kB, kB, kB, {}},
      {"a proposal becomes the installed direction near it", {kA, kB, kC}, {kA, kB, kC}, kA, 3,
       true, {}, 0, kC, kC, kA, {}},
      {"a pick without its dictionary brings the previous one back", {kA, kB}, {kA}, kA, -1,
       true, {{Act::kPick, kB}}, 0, kA, kA, kA, {Installed(kB)}},
      {"OK on a direction without its dictionary keeps the dialog open", {kA, kB}, {kB}, kA, -1,
       true, {{Act::kOk}}, 0, kA, kA, kA, {Installed(kA)}},
      {"OK stores the pick when saving", {kA, kB}, {kA, kB}, kA, -1, true,
       {{Act::kPick, kB}, {Act::kOk}}, kIdOk, kB, kB, kB,
       {Installed(kB), Installed(kB), Stored(kB)}},
      {"OK without saving leaves the current direction", {kA, kB}, {kA, kB}, kA, -1, false,
       {{Act::kPick, kB}, {Act::kOk}}, kIdOk, kB, kB, kA, {Installed(kB), Installed(kB)}},
      {"Options when saving stores, then reads the changed direction back", {kA, kB, kC},
       {kA, kB, kC}, kA, -1, true, {{Act::kPick, kB}, {Act::kOptions}}, 0, kC, kC, kC,
       Join({Installed(kB), Stored(kB)}, kAroundOptions)},
      {"Options without saving neither stores nor reads back", {kA, kB, kC}, {kA, kB, kC}, kA,
       -1, false, {{Act::kPick, kB}, {Act::kOptions}}, 0, kB, kB, kC,
       Join({Installed(kB)}, kAroundOptions)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPairView view;
    // The count comes from the offered list, so every case, each with at least one direction,
    // passes the HasChoice assertion.
    Log().trd_lang_count = static_cast<int32_t>(c.offered.size());
    Log().installed = c.installed;
    Log().options_trd_lang = c.current;
    Log().nearest_installed = {{3, kC}};
    // The presenter fills the list through the fake, which checks the list id and loads the case's
    // offered directions into the view.
    Log().on_fill_combo = [&](intptr_t list) {
      EXPECT_EQ(list, MemoryPairView::kList);
      view.entries.assign(c.offered.begin(), c.offered.end());
    };
    // The user switches the Options dialog to the third direction.
    Log().on_show_options = [] { Log().options_trd_lang = kC; };

    LanguagePairPresenter pair;
    // save is overridden after Setup because Setup resets it to true.
    ASSERT_TRUE(pair.Setup(c.proposed, options_.Get(), ui_.Get()));
    pair.save = c.save;
    ASSERT_TRUE(pair.HasChoice());
    // Cleared after Setup, so only the calls made by Open and the steps are compared.
    Log().calls.clear();
    pair.Open(view);
    for (const Step& step : c.steps) {
      if (step.act == Act::kPick) view.Pick(step.direction, pair);
      if (step.act == Act::kOk) pair.OkPressed(view);
      if (step.act == Act::kOptions) pair.OptionsPressed(view);
    }
    EXPECT_EQ(view.answer, c.answer);
    EXPECT_EQ(pair.selected, c.selected);
    EXPECT_EQ(view.SelectedData(), c.shown);
    EXPECT_EQ(Log().options_trd_lang, c.current_after);
    // No case is expected to hide the Options button.
    EXPECT_FALSE(view.options_hidden);
    EXPECT_EQ(Log().calls, c.calls);
  }
}

}  // namespace
}  // namespace lingoport
