/*
 * Tests the installer's dialog pieces through fake views that record what they are asked to show.
 * The pieces are the check list that forces each item's check by its kind, the reader that turns a
 * text layout block into a DialogLayout, the progress window with its message escapes and bar, and
 * the language choice built from a script's [Message#] sections. The checks look at the calls and
 * values the fakes receive, not at a real window. FakeCheckList is both the list's view and its
 * owner, and FakeShowMsgView can be built with or without the bar's placeholder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qob/installer/dialog_layout.h"
#include "qob/installer/install_options.h"
#include "qob/installer/option_check_list.h"
#include "qob/installer/select_language.h"
#include "qob/installer/show_msg_window.h"

namespace qob::installer::test {
namespace {

// A list of checks, with the item under a point given by its row (y / 10).
class FakeCheckList final : public CheckListView, public CheckListOwner {
 public:
  // Each item's on-screen check by index; its size is the item count the list sees.
  std::vector<int> checks;
  // Stays -1 until the list calls Select, so a test can tell whether a selection happened.
  int selected = -1;
  // Counts the owner notifications the list sends.
  int changes = 0;

  int ItemCount() const override { return static_cast<int>(checks.size()); }
  // at() throws std::out_of_range on a bad index, so a list reading past its items fails the test.
  int GetCheck(int index) const override { return checks.at(static_cast<size_t>(index)); }
  void SetCheck(int index, int state) override { checks.at(static_cast<size_t>(index)) = state; }
  // Rows are ten units tall: y = 25 is row 2, and a row at or past the item count gives -1, as y =
  // 95 does with three items.
  int ItemAt(int, int y) const override { return y / 10 < ItemCount() ? y / 10 : -1; }
  void Select(int index) override { selected = index; }
  void OnCheckListChanged() override { ++changes; }
};

// Every item gets the case's kind and the recorded state kOptionYes. Then the view's checks change
// to 0, 1, 2 as if clicked, and releasing space must leave the checks in after; for kKindYsNo the
// clicked 0 and 1 stand and 2 becomes 0.
TEST(InstallerDialogsTest, EnforceKindsOverEveryKindAndState) {
  // The state each kind leaves of a check the user set to N, Y and C.
  const struct {
    int32_t kind;
    int after[3];
  } cases[] = {
      {kKindNoNo, {0, 0, 0}}, {kKindYsYs, {1, 1, 1}}, {kKindYsNo, {0, 1, 0}},
      {kKindYnCd, {0, 1, 2}}, {kKindYsCd, {1, 1, 2}}, {kKindNoCd, {0, 2, 2}},
      {9, {0, 1, 2}},  // a kind outside the table enforces nothing
  };
  // A fresh view and list each round, so no kind or state carries over into the next case.
  for (const auto& c : cases) {
    FakeCheckList view;
    // Three items exist before the setters run, so indices 0 to 2 address real items.
    view.checks = {0, 0, 0};
    CCheckListBoxVariable list(view);
    for (int i = 0; i < 3; ++i) {
      list.SetItemKind(i, c.kind);
      list.SetItemState(i, kOptionYes);  // the recorded state
    }
    // The clicks change the view behind the list's back, after the recorded state was set.
    view.checks = {0, 1, 2};  // what the user clicked
    list.OnSpaceReleased();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.checks[i], c.after[i]) << "kind " << c.kind << " from " << i;
  }
}

// Enforcement waits until every item has both a kind and a state: with kinds on both items but a
// state only on item 0, EnforceKinds leaves the checks at 2, 2, and the out-of-range indices 5 and
// -1 add nothing.
TEST(InstallerDialogsTest, KindsAreEnforcedOnlyWhenEveryItemHasKindAndState) {
  FakeCheckList view;
  view.checks = {2, 2};
  CCheckListBoxVariable list(view);
  list.SetItemKind(0, kKindYsNo);
  list.SetItemKind(1, kKindYsNo);
  list.SetItemState(0, kOptionThird);
  list.SetItemKind(5, kKindNoNo);  // no such item
  list.SetItemState(-1, kOptionYes);
  list.EnforceKinds();
  EXPECT_EQ(view.checks, (std::vector<int>{2, 2}));  // one state recorded for two items
  // Reading item 1 takes its check from the view and records it, so both items are now complete.
  EXPECT_EQ(list.GetItemState(1), kOptionThird);    // reading records it
  // An index with no item reads as 0.
  EXPECT_EQ(list.GetItemState(7), 0);
  // Now both items count, and space turns each third-state YSNO check into 0, as in the kKindYsNo
  // row above.
  list.OnSpaceReleased();
  EXPECT_EQ(view.checks, (std::vector<int>{0, 0}));  // space on a YSNO item in the third state
}

// The list selects the row under the last pointer position when activated and, once it has an
// owner, tells the owner after each activation.
TEST(InstallerDialogsTest, AClickSelectsTheItemUnderThePointerAndTellsTheOwner) {
  FakeCheckList view;
  view.checks = {0, 0, 0};
  CCheckListBoxVariable list(view);
  // With no pointer move yet, activation selects row 0, and no owner is told.
  list.OnMouseActivate();  // no owner yet
  EXPECT_EQ(view.selected, 0);
  list.SetOwner(&view);
  list.OnMouseMove(4, 25);
  list.OnMouseActivate();
  EXPECT_EQ(view.selected, 2);
  // y = 95 is row 9, past three items, so the selection stays at 2; the owner is told anyway,
  // hence two changes in all.
  list.OnMouseMove(4, 95);
  list.OnMouseActivate();
  EXPECT_EQ(view.selected, 2);
  EXPECT_EQ(view.changes, 2);
}

// A layout block: a first line of width, height and window styles, then one control per line as
// kind, id, x, y, width, height and optional styles. The CRLF ending, the blank line, the tab and
// the leading blanks show the reader accepts such spacing.
constexpr const char* kProgressLayout =
    "213 43 popup modalframe\r\n"
    "icon 2125 7 12 21 20\n"
    "\n"
    "group 0 37 2 168 35\n"
    "static 2122 46 9 155 11\n"
    "  placeholder\t2123 45 22 152 10 hidden\n"
    "static 0 1 1 1 1\n";

// The block is wrapped in a layout entry of a parsed catalogue and loaded back by its number. Two
// controls share id 0 without an error, and Find(0) finds neither, so 0 is never looked up as an
// id.
TEST(InstallerDialogsTest, LayoutBlocksFromACatalogue) {
  const platform::ui::CatalogueRef catalogue = platform::ui::Catalogue::Parse(
      "catalogue 1\nlayout 2121 <<END\n" + std::string(kProgressLayout) + "END\ndialog 2121 = Setup\n",
      "InstallEn.cat", ".");
  ASSERT_NE(catalogue, nullptr);
  platform::ui::CatalogueError error;
  const std::optional<DialogLayout> layout = LoadDialogLayout(*catalogue, 2121, "InstallEn.cat", &error);
  ASSERT_TRUE(layout) << error.Message();
  EXPECT_EQ(layout->width, 213);
  EXPECT_EQ(layout->height, 43);
  EXPECT_EQ(layout->styles, (std::vector<std::string>{"popup", "modalframe"}));
  ASSERT_EQ(layout->controls.size(), 5u);
  const LayoutControl* bar = layout->Find(2123);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->kind, ControlKind::kPlaceholder);
  EXPECT_EQ(ControlKindWord(bar->kind), "placeholder");
  EXPECT_EQ((std::vector<int>{bar->x, bar->y, bar->width, bar->height}), (std::vector<int>{45, 22, 152, 10}));
  EXPECT_TRUE(bar->HasStyle("hidden"));
  EXPECT_EQ(layout->Find(0), nullptr);
  EXPECT_EQ(layout->Find(1051), nullptr);

  EXPECT_FALSE(LoadDialogLayout(*catalogue, 51, "InstallEn.cat", &error));
  EXPECT_EQ(error.Message(), "InstallEn.cat:0: no layout 51");
}

// Each broken block must fail, naming the file passed in, the faulty line counted from 1 (0 for a
// block with no lines) and a reason containing the given words.
TEST(InstallerDialogsTest, LayoutReaderRefusesBrokenBlocks) {
  std::string crowded = "10 10\n";
  for (size_t i = 0; i <= kMaxLayoutControls; ++i) crowded += "static 0 1 1 1 1\n";
  // Negative coordinates, ids above 65535 and sizes above 32767 are out of range, and 0x10 is
  // reported the same way instead of being read as hex. "Static" is an unknown kind, so kinds
  // match case by case.
  const struct {
    std::string text;
    size_t line;
    const char* reason;
  } cases[] = {
      {"", 0, "empty"},
      {"\n  \n", 0, "empty"},
      {"213\nstatic 1 0 0 1 1\n", 1, "first line"},
      {"213 x\n", 1, "first line"},
      {"213 43 pop(up)\n", 1, "style"},
      {"213 43\nslider 1 0 0 1 1\n", 2, "unknown control kind \"slider\""},
      {"213 43\nStatic 1 0 0 1 1\n", 2, "unknown control kind"},
      {"213 43\nstatic 7 0 0 1 1\nedit 7 0 0 1 1\n", 3, "the id 7 is used twice"},
      {"213 43\nstatic 7 0 0 1\n", 2, "needs"},
      {"213 43\nstatic 7 0 -1 1 1\n", 2, "out of range"},
      {"213 43\nstatic 65536 0 0 1 1\n", 2, "out of range"},
      {"213 43\nstatic 1 0 0 32768 1\n", 2, "out of range"},
      {"213 43\nstatic 1 0 0 1 0x10\n", 2, "out of range"},
      {"213 43\nstatic 1 0 0 1 1 a=b\n", 2, "style"},
      {crowded, kMaxLayoutControls + 2, "more than"},
  };
  for (const auto& c : cases) {
    // Only the first 60 characters go into the trace, so the crowded case stays readable.
    SCOPED_TRACE(c.text.substr(0, 60));
    platform::ui::CatalogueError error;
    EXPECT_FALSE(ReadDialogLayout(c.text, "InstallDe.cat", &error));
    EXPECT_EQ(error.file, "InstallDe.cat");
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
  }
}

// A progress window that keeps what it shows; `has_placeholder` says
// whether its template has the bar's placeholder.
class FakeShowMsgView final : public ShowMsgView {
 public:
  // Decides whether CreateBar succeeds, as a template with or without the bar's placeholder would.
  bool has_placeholder = true;
  bool created = false;
  std::string title, text;
  int text_height = 0;
  int icon = 0;
  bool bar = false, bar_shown = false;
  // -1 until the window sets a bar position.
  int bar_percent = -1;
  // Counts ShowOnTop calls, so a test can see which messages bring the window forward.
  int raised = 0;

  // Only kShowMsgTemplate creates the window, so a wrong template is seen to fail.
  bool Create(int dialog_template) override { return created = dialog_template == kShowMsgTemplate; }
  void Destroy() override { created = false; }
  bool IsWindow() const override { return created; }
  void SetIcon(int icon_id) override { icon = icon_id; }
  void SetTitle(const std::string& value) override { title = value; }
  void SetText(const std::string& value, int height) override {
    text = value;
    text_height = height;
  }
  void ShowOnTop() override { ++raised; }
  bool CreateBar() override { return bar = has_placeholder; }
  void ShowBar(bool shown) override { bar_shown = shown; }
  void SetBarPercent(int percent) override { bar_percent = percent; }
};

// Covers message escapes, the empty message, messages given by id and the text height without a
// bar.
TEST(InstallerDialogsTest, MessagesTheirEscapesAndTheRoomTheyGet) {
  FakeShowMsgView view;
  // The loader knows only id 2114; every other id gives an empty string.
  ShowMsgWindow window(view, "Setwell", [](int id) { return id == 2114 ? std::string("Wait a moment please...") : ""; });
  EXPECT_FALSE(window.Create(51));
  ASSERT_TRUE(window.Create(kShowMsgTemplate));
  EXPECT_EQ(view.icon, kShowMsgIcon);
  // \n and \t expand, while \x and a trailing lone backslash stay as written.
  window.SetMessage("Copying\\nfiles\\t1\\x\\");
  EXPECT_EQ(view.text, "Copying\nfiles\t1\\x\\");
  EXPECT_EQ(view.title, "Setwell");
  EXPECT_EQ(view.text_height, kTextHeightWithoutBar);
  const int raised = view.raised;
  // An empty message changes nothing: the window is not raised again and the old text stays.
  window.SetMessage("");
  EXPECT_EQ(view.raised, raised);
  EXPECT_EQ(window.Message(), "Copying\nfiles\t1\\x\\");
  window.SetMessageId(2114);
  EXPECT_EQ(view.text, "Wait a moment please...");
  // Id 9999 loads nothing, so the window shows the name it was made with.
  window.SetMessageId(9999);
  EXPECT_EQ(view.text, "Setwell");
  // \r expands as well. A doubled backslash is not an escape: in \\n the first backslash stays and
  // the second pairs with n into a newline.
  EXPECT_EQ(ExpandMessageEscapes("a\\r\\nb\\\\n"), "a\r\nb\\\n");
}

// The percentage is done × 100 / total, rounded down and kept within 0 to 100: 5 of 20 gives 25,
// 30 of 20 gives 100, -3 gives 0. A total of 0 or less is ignored. The near-full case must give
// 99, neither 100 nor a wrapped value.
TEST(InstallerDialogsTest, ProgressPercentages) {
  const struct {
    bool placeholder;
    long long done, total;
    int percent;  // -1: no step shown
    int bar;      // the bar's position, -1 when it shows none
  } cases[] = {
      {true, 5, 20, 25, 25},
      {true, 5, 0, -1, -1},  // no total: nothing happens
      {true, 3, -4, -1, -1},
      {true, 30, 20, 100, 100},
      {true, -3, 20, 0, 0},
      {true, LLONG_MAX - 1, LLONG_MAX, 99, 99},
      {false, 5, 20, 25, -1},  // no placeholder: the percentage only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + "/" + std::to_string(c.total));
    FakeShowMsgView view;
    view.has_placeholder = c.placeholder;
    ShowMsgWindow window(view, "Setwell", nullptr);
    ASSERT_TRUE(window.Create(kShowMsgTemplate));
    window.SetMessage("Copying");
    window.StepProgress(c.done, c.total);
    EXPECT_EQ(view.bar_percent, c.bar);
    EXPECT_EQ(view.bar_shown, c.bar >= 0);
    // The text shrinks to kTextHeightWithBar only while the bar shows.
    EXPECT_EQ(view.text_height, c.bar >= 0 ? kTextHeightWithBar : kTextHeightWithoutBar);
    // Where the step was ignored, Percent is not pinned.
    if (c.percent >= 0) {
      EXPECT_EQ(window.Percent(), c.percent);
    }
    // StartProgress resets to 0. After HideProgress, the next message hides the bar and restores
    // the full text height.
    window.StartProgress();
    EXPECT_EQ(window.Percent(), 0);
    window.HideProgress();
    window.SetMessage("Next");
    EXPECT_FALSE(view.bar_shown);
    EXPECT_EQ(view.text_height, kTextHeightWithoutBar);
  }
  FakeShowMsgView view;
  ShowMsgWindow window(view, "Setwell", nullptr);
  // Stop works on a window that was never created and only raises the flag StopRequested reports.
  window.Stop();
  EXPECT_TRUE(window.StopRequested());
}

// A setup script offering the languages given by number and name.
class LanguageScript {
 public:
  // Each pair becomes a [Message<n>] section with its LanguageName, and a trailing [Other] section
  // puts a non-message section among them.
  explicit LanguageScript(const std::vector<std::pair<int, std::string>>& names) {
    // Starts an empty script in memory before the text is appended.
    script.CreateNew("");
    std::string text;
    for (const auto& [language, name] : names)
      text += "[Message" + std::to_string(language) + "]\nLanguageName = " + name + "\n";
    script.AppendText(text + "[Other]\nx = 1\n");
  }
  common::CIniFile script;
};

// Entries keep the script's order. A preferred language that is not offered selects entry 0, and 9
// is outside 0 to 4 and falls to English, which is also not offered. The title follows the
// selected entry's language.
TEST(InstallerDialogsTest, LanguageListAndTheLanguageItSpeaks) {
  const struct {
    std::vector<std::pair<int, std::string>> names;
    int preferred;
    std::vector<std::string> listed;
    int selected;
    const char* title;
  } cases[] = {
      {{{1, "English"}, {3, "Deutsch"}}, 3, {"English", "Deutsch"}, 1, "W\xE4hlen Sie die Sprache der zu Interface."},
      {{{1, "English"}, {3, "Deutsch"}}, 2, {"English", "Deutsch"}, 0, "Select the user interface language."},
      {{{3, "Deutsch"}, {4, "Fran\xE7" "ais"}}, 9, {"Deutsch", "Fran\xE7" "ais"}, 0,
       "W\xE4hlen Sie die Sprache der zu Interface."},  // outside 0 to 4: English, which has no name
      {{{0, "Espa\xF1ol"}, {4, "Fran\xE7" "ais"}}, 4, {"Espa\xF1ol", "Fran\xE7" "ais"}, 1,
       "S\xE9lectionner la langue de l'interface ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    LanguageScript script(c.names);
    CSelectLang dialog(&script.script, kLanguageDialogTemplate);
    dialog.SetPreferredLanguage(c.preferred);
    dialog.OnInitDialog();
    std::vector<std::string> listed;
    for (const auto& entry : dialog.Entries()) listed.push_back(entry.name);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(dialog.Selection(), c.selected);
    EXPECT_EQ(dialog.Title(), c.title);
    EXPECT_EQ(dialog.Prompt().back(), ':');  // the prompt keeps its colon
    EXPECT_TRUE(dialog.OkEnabled());
    ASSERT_TRUE(dialog.OnOK());
    // OK stores the selected entry's language number.
    EXPECT_EQ(dialog.Language(), dialog.Entries()[static_cast<size_t>(c.selected)].language);
    // Cancel is refused while a usable language is offered.
    EXPECT_FALSE(dialog.OnCancel());
  }
}

// A name marked "(Not supported)" is listed and can be selected, but OK is disabled and OnOK
// fails, leaving Language at 1. Choosing entry 0 enables it again.
TEST(InstallerDialogsTest, UnsupportedLanguagesAreListedButNotChosen) {
  LanguageScript script({{1, "English"}, {2, "Italiano (Not supported)"}});
  CSelectLang dialog(&script.script, kLanguageDialogTemplate);
  dialog.SetPreferredLanguage(2);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.Selection(), 1);
  EXPECT_FALSE(dialog.OkEnabled());
  EXPECT_EQ(dialog.OkText(), "&OK");
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(dialog.Language(), 1);
  EXPECT_FALSE(dialog.OnCancel());  // English is there to choose
  dialog.OnSelect(0);
  EXPECT_TRUE(dialog.OkEnabled());

  // With no usable entry, Cancel is the way out and is allowed.
  LanguageScript none_supported({{2, "Italiano (Not supported)"}});
  CSelectLang stuck(&none_supported.script, kLanguageDialogTemplate);
  stuck.OnInitDialog();
  EXPECT_TRUE(stuck.OnCancel());

  // An empty name, or no script at all, makes DoModal return kNoLanguageOffered.
  LanguageScript empty({{1, ""}});
  CSelectLang nothing(&empty.script, kLanguageDialogTemplate);
  EXPECT_EQ(nothing.DoModal(platform::ui::SilentServices(), 0), kNoLanguageOffered);
  CSelectLang no_script(nullptr, kLanguageDialogTemplate);
  EXPECT_EQ(no_script.DoModal(platform::ui::SilentServices(), 0), kNoLanguageOffered);
}

}  // namespace
}  // namespace qob::installer::test
