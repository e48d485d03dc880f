// The editor dialog's logic over a fake engine and a recording view, with
// the English block of the real catalogues.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fake_engine.h"
#include "glossmith/entry_conversions.h"
#include "glossmith/glossmith_dlg.h"
#include "platform/system/pump.h"
#include "platform/ui/message_box.h"

namespace glossmith {
namespace {

namespace ui = platform::ui;
using test::FakeEngine;

// Records what the dialog pushes to it and answers its questions from a script. Tests read the
// public fields directly.
class RecordingView final : public IGlossmithView {
 public:
  std::string word;
  std::vector<std::string> message_lines;  // every text the line showed
  std::vector<std::string> lines;
  int selection = -1;
  std::vector<std::string> messages;  // every message box, in order
  std::deque<int> answers;            // answers to yes/no boxes; Yes when empty
  int escape_at_check = -1;           // Escape is down from this check on
  int escape_checks = 0;
  bool assistant_starts = true;
  CWordTrad* assistant_group = nullptr;
  bool enabled = true;

  std::string GetWord() override { return word; }
  void SetWord(const std::string& w) override { word = w; }
  void SetMessageLine(const std::string& text) override { message_lines.push_back(text); }
  void FillList(const std::vector<std::string>& l, int s) override {
    lines = l;
    selection = s;
  }
  int GetSelection() override { return selection; }
  // Only yes/no boxes take an answer from the queue. Any other box gets OK without touching the
  // queue, so the queued answers line up with yes/no questions alone.
  int ShowMessage(const std::string& text, unsigned flags) override {
    messages.push_back(text);
    if ((flags & ui::kMbButtonMask) != ui::kMbYesNo) return ui::kIdOk;
    if (answers.empty()) return ui::kIdYes;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // With escape_at_check at 0, the first call already compares 0 >= 0 and reports Escape down;
  // every later call does too. A value of -1 never does.
  bool EscapeDown() override {
    return escape_at_check >= 0 && escape_checks++ >= escape_at_check;
  }
  void EnableDialog(bool enable) override { enabled = enable; }
  bool StartAssistant(CWordTrad& group) override {
    assistant_group = &group;
    return assistant_starts;
  }
  intptr_t WindowId() override { return 77; }
};

class GlossmithDlgTest : public ::testing::Test {
 protected:
  // Loads the real English block. It replaces engine binding with a binder that hands over table_
  // when it is set and the fake engine's table otherwise. A test can therefore strip entry points
  // by pointing table_ at an edited copy before calling Open. Flushes go to the fake engine.
  GlossmithDlgTest() : dialog_(5, 1000, 0) {
    ui::CatalogueError error;
    auto block = ui::Catalogue::Load(GLOSSMITH_CATALOGUES "/GlossmithEn.cat", &error);
    EXPECT_TRUE(block) << error.Message();
    dialog_.SetCatalogue(block);
    dialog_.SetEngineBinder([this](lingoport::IVlmApplication*) {
      EngineBinding bound;
      bound.table = table_ ? *table_ : engine_.Table();
      return bound;
    });
    dialog_.SetFlush([this](void* dictionary) { return engine_.Flush(dictionary); });
    // Five general words in sorted order: a, aardvark, ab, abacus, b. Only "ab" is typed AA, and
    // the stepping tests walk this sequence.
    engine_.general = {{"a", {"SS", R"("un")"}},
                       {"aardvark", {"SS", R"("cerdo hormiguero")"}},
                       {"ab", {"AA", R"("ab")"}},
                       {"abacus", {"SS", R"("ábaco")"}},
                       {"b", {"SS", R"("be")"}}};
  }

  // The start word must be set before OnInitDialog, which reads it to fill the view.
  void Open(std::string word = "a") {
    dialog_.SetStartWord(std::move(word));
    dialog_.OnInitDialog(&view_);
  }
  std::string Text(int id) const { return dialog_.Text(id); }
  // Adds a group of `type` with one meaning through the assistant.
  void AddGroup(int type, std::string meaning) {
    dialog_.OnAddGroup();
    ASSERT_NE(dialog_.edited_group(), nullptr);
    dialog_.edited_group()->type_index = type;
    CWordMean mean;
    mean.text = std::move(meaning);
    dialog_.edited_group()->general.push_back(mean);
    // AssistantDone(1) accepts the edited group; 0 cancels it, as
    // GroupsAreChangedAndDeletedThroughTheList shows.
    dialog_.AssistantDone(1);
  }

  FakeEngine engine_;
  const EngineTable* table_ = nullptr;
  RecordingView view_;
  CGlossmithDlg dialog_;
};

TEST_F(GlossmithDlgTest, OpensOnTheStartWordOrReportsItMissing) {
  Open("ab");
  EXPECT_EQ(view_.word, "ab");
  ASSERT_EQ(view_.lines.size(), 1u);
  // A list line is the type label, then '#', then the meanings.
  EXPECT_EQ(view_.lines[0], "Adj.#ab");
  EXPECT_TRUE(dialog_.message_line().empty());

  // With the general part emptied, reopening reports the word missing and clears the list.
  engine_.general.clear();
  dialog_.SetStartWord("a");
  dialog_.OnInitDialog(&view_);
  EXPECT_EQ(dialog_.message_line(), "Word not found in the dictionary.");
  EXPECT_TRUE(view_.lines.empty());
}

TEST_F(GlossmithDlgTest, SteppingWithTheFilterShowsSkippedWordsAndStopsOnEscape) {
  Open();
  // With the filter set to begin with "ab", stepping forward from "a" passes "aardvark". That word
  // appears on the message line as skipped, and the step stops on "ab".
  dialog_.SetFilter("ab", "", 0);
  view_.message_lines.clear();
  dialog_.OnStep(true);
  EXPECT_EQ(dialog_.word(), "ab");
  EXPECT_NE(std::find(view_.message_lines.begin(), view_.message_lines.end(), "aardvark"),
            view_.message_lines.end());

  // Escape at the first check: the walk stops on the word it reached.
  dialog_.OnFirst();
  dialog_.SetFilter("zz", "", 0);
  // Escape is down from the first check, so the walk makes one move, from "a" to "aardvark", and
  // stops there.
  view_.escape_at_check = 0;
  dialog_.OnStep(true);
  EXPECT_EQ(dialog_.word(), "aardvark");

  // Back with an ending: "a" is the only earlier word ending in "a".
  dialog_.SetFilter("", "a", 0);
  view_.escape_at_check = -1;
  dialog_.OnLast();
  dialog_.OnStep(false);
  EXPECT_EQ(dialog_.word(), "a");
}

// Going from "a" to "b" takes four moves: aardvark, ab, abacus and b. The hook counts one pump per
// move.
TEST_F(GlossmithDlgTest, StepsPumpMessagesBetweenMoves) {
  int pumped = 0;
  const auto previous = platform::system::SetPumpHook([&] { ++pumped; });
  Open();
  dialog_.SetFilter("b", "", 0);
  dialog_.OnStep(true);
  platform::system::SetPumpHook(previous);
  EXPECT_EQ(dialog_.word(), "b");
  EXPECT_EQ(pumped, 4);
}

TEST_F(GlossmithDlgTest, TypeFilterFollowsTheTypeTable) {
  Open();
  dialog_.SetFilter("", "", 2);  // item 2: row 1, AA
  EXPECT_EQ(dialog_.filter_type_code(), "AA");
  struct Case {
    const char* types;
    bool accepted;
  } cases[] = {{"XJ", true}, {"AA", true}, {"SS", false}};
  for (const Case& c : cases) {
    engine_.general["a"].types = c.types;
    std::string word;
    EXPECT_EQ(dialog_.FilterAccepts(&word), c.accepted) << c.types;
    EXPECT_EQ(word, "a");
  }
  dialog_.SetFilter("", "", 0);
  EXPECT_TRUE(dialog_.filter_type_code().empty());
}

TEST_F(GlossmithDlgTest, DeleteAsksOnlyWithAUserPartAndFlushes) {
  Open("abacus");
  // Without a user part, delete only shows the refusal and makes no engine call.
  engine_.has_user = false;
  dialog_.OnDeleteEntry();
  ASSERT_EQ(view_.messages.size(), 1u);
  EXPECT_EQ(view_.messages[0].find("The word 'abacus' cannot be deleted because"), 0u);
  EXPECT_TRUE(engine_.calls.empty());

  // A user entry shadowing the general one: deleted and flushed, but the
  // general part still holds the word.
  engine_.has_user = true;
  engine_.user["abacus"] = {"SS", R"("contador")"};
  view_.messages.clear();
  dialog_.OnDeleteEntry();
  EXPECT_EQ(engine_.calls, (std::vector<std::string>{"delete abacus", "flush"}));
  ASSERT_EQ(view_.messages.size(), 2u);
  EXPECT_EQ(view_.messages[0], "Are you sure you want to delete the word 'abacus' in the dictionary?");
  EXPECT_EQ(view_.messages[1],
            "The word 'abacus' cannot be completely deleted, because it is in the general dictionary.");

  // A user-only entry goes; a flush that fails is reported.
  engine_.user["abz"] = {"SS", R"("z")"};
  engine_.flush_result = 0;
  view_.word = "abz";
  view_.messages.clear();
  dialog_.OnDeleteEntry();
  EXPECT_FALSE(engine_.user.contains("abz"));
  EXPECT_EQ(view_.messages.back(), "Changes can't be saved in the dictionary.");
  // After "abz" is removed, the dialog moves on to "b", the next word in the general part.
  EXPECT_EQ(dialog_.word(), "b");
}

TEST_F(GlossmithDlgTest, AddingToAnEntryWithFiveGroupsIsRefused) {
  std::vector<CWordTrad> groups;
  // Five groups of different types go into one entry, built with BuildEntryTexts. A sixth group is
  // then refused before any assistant starts, and the dialog stays enabled.
  for (int type : {0, 1, 3, 11, 2}) {  // SS AA VT VI DD: row UR
    CWordTrad group;
    group.headword = "run";
    group.type_index = type;
    group.general.push_back(CWordMean{});
    group.general.back().text = "x" + std::to_string(type);
    groups.push_back(group);
  }
  test::FakeEntry five;
  ASSERT_TRUE(BuildEntryTexts(groups, std::vector<std::string>{""}, &five.entry, &five.types));
  engine_.general["run"] = five;
  Open("run");
  ASSERT_EQ(dialog_.groups().size(), 5u);
  dialog_.OnAddGroup();
  EXPECT_EQ(view_.messages, (std::vector<std::string>{"No more grammar types."}));
  EXPECT_EQ(dialog_.edited_group(), nullptr);
  EXPECT_TRUE(view_.enabled);
}

TEST_F(GlossmithDlgTest, AddedGroupIsSavedAndFlushed) {
  // "zebra" is not found. Once a group is added, the entry is modified, listed and selected.
  // OnSave asks once, gets Yes because no answers are queued, inserts with type SS, flushes and
  // clears the modified flag.
  Open("zebra");
  EXPECT_EQ(dialog_.message_line(), "Word not found in the dictionary.");
  AddGroup(0, "cebra");
  EXPECT_TRUE(dialog_.modified());
  EXPECT_EQ(view_.lines, (std::vector<std::string>{"Noun.#cebra"}));
  EXPECT_EQ(view_.selection, 0);
  dialog_.OnSave();
  EXPECT_EQ(view_.messages,
            (std::vector<std::string>{"Are you sure you want to change the word 'zebra' in the dictionary?"}));
  EXPECT_EQ(engine_.calls, (std::vector<std::string>{"insert zebra SS \"cebra\"", "flush"}));
  EXPECT_FALSE(dialog_.modified());
  EXPECT_EQ(engine_.user.at("zebra").entry, "\"cebra\"");
}

TEST_F(GlossmithDlgTest, FailedSavesReportAndKeepTheEntryModified) {
  struct Case {
    const char* why;
    bool unbind_insert;
    int insert_result;
    int flush_result;
  } cases[] = {{"no insert entry point", true, 1, 1},
               {"insert refused", false, 0, 1},
               {"flush failed", false, 1, 0}};
  // Each case builds its own dialog so that the binder can capture this case's copy of the table.
  // A missing insert entry point, a refused insert and a failed flush must all give the same
  // message and leave the entry modified.
  for (const Case& c : cases) {
    EngineTable table = engine_.Table();
    if (c.unbind_insert) table.insert_item = nullptr;
    table_ = &table;
    engine_.insert_result = c.insert_result;
    engine_.flush_result = c.flush_result;
    CGlossmithDlg dialog(5, 1000, 0);
    dialog.SetCatalogue(dialog_.catalogue());
    dialog.SetEngineBinder([&](lingoport::IVlmApplication*) { return EngineBinding{{}, table}; });
    dialog.SetFlush([this](void* d) { return engine_.Flush(d); });
    RecordingView view;
    dialog.SetStartWord("zebra");
    dialog.OnInitDialog(&view);
    dialog.OnAddGroup();
    dialog.edited_group()->type_index = 0;
    dialog.edited_group()->general.push_back(CWordMean{});
    dialog.edited_group()->general.back().text = "cebra";
    dialog.AssistantDone(1);
    dialog.OnSave();
    EXPECT_EQ(view.messages.back(), "Changes can't be saved in the dictionary.") << c.why;
    EXPECT_TRUE(dialog.modified()) << c.why;
  }
}

TEST_F(GlossmithDlgTest, MissingEntryPointsFindNothingAndSaveNothing) {
  // An empty table means nothing can be found, saved or deleted.
  const EngineTable none;
  table_ = &none;
  Open("a");
  EXPECT_EQ(dialog_.message_line(), "Word not found in the dictionary.");
  AddGroup(0, "uno");
  dialog_.OnSave();
  EXPECT_EQ(view_.messages.back(), "Changes can't be saved in the dictionary.");
  dialog_.OnDeleteEntry();
  EXPECT_EQ(view_.messages.back().find("The word 'a' cannot be deleted"), 0u);
}

// The first keystroke after an edit asks once. Answering No drops the groups and clears the
// modified flag without any engine call, so the second keystroke asks nothing.
TEST_F(GlossmithDlgTest, TypingAfterAnEditOffersTheSaveOnce) {
  Open("a");
  AddGroup(1, "una");
  view_.answers = {ui::kIdNo};
  view_.word = "ax";
  dialog_.OnWordChanged();
  view_.word = "axe";
  dialog_.OnWordChanged();
  EXPECT_EQ(view_.messages,
            (std::vector<std::string>{"Are you sure you want to change the word 'a' in the dictionary?"}));
  EXPECT_TRUE(dialog_.groups().empty());
  EXPECT_TRUE(view_.lines.empty());
  EXPECT_FALSE(dialog_.modified());
  EXPECT_TRUE(engine_.calls.empty());

  // Answered yes, the groups are stored under their own word.
  Open("b");
  AddGroup(1, "bi");
  view_.messages.clear();
  view_.word = "bx";
  dialog_.OnWordChanged();
  // Answering Yes writes the general "be" (SS) and the added "bi" of "b" as one XJ entry.
  EXPECT_EQ(engine_.calls.front(), "insert b XJ (W=SS)?{\"be\"}:{\"bi\"}");
}

TEST_F(GlossmithDlgTest, GroupsAreChangedAndDeletedThroughTheList) {
  // The XJ entry reads as two groups. Changing group 1 opens the assistant on it, with SS removed
  // from allowed_types because group 0 already holds SS.
  engine_.general["blue"] = {"XJ", R"((W=SS)?{"azul"}:{"azul"})"};
  Open("blue");
  ASSERT_EQ(view_.lines.size(), 2u);
  view_.selection = 1;
  dialog_.OnChangeGroup();
  ASSERT_NE(dialog_.edited_group(), nullptr);
  EXPECT_EQ(dialog_.edited_group()->general[0].text, "azul");
  EXPECT_EQ(dialog_.edited_group()->allowed_types & 1u, 0u);  // SS is taken by group 0
  dialog_.edited_group()->general[0].text = "celeste";
  dialog_.AssistantDone(1);
  EXPECT_EQ(view_.lines[1], "Adj.#celeste");
  EXPECT_EQ(view_.selection, 1);

  // Deleting the selected group leaves only the first group, and the selection moves to 0.
  dialog_.OnDeleteGroup();
  EXPECT_EQ(view_.lines, (std::vector<std::string>{"Noun.#azul"}));
  EXPECT_EQ(view_.selection, 0);

  // A cancelled assistant changes nothing.
  dialog_.OnAddGroup();
  dialog_.AssistantDone(0);
  EXPECT_EQ(dialog_.groups().size(), 1u);
  EXPECT_TRUE(view_.enabled);
}

// Entry text the dialog cannot read makes the entry read-only. Each group command then shows the
// message instead of acting.
TEST_F(GlossmithDlgTest, UnreadableEntryIsReadOnly) {
  engine_.general["odd"] = {"SS", R"({"x"})"};
  Open("odd");
  EXPECT_TRUE(dialog_.read_only());
  EXPECT_EQ(dialog_.message_line(), "This word can't be modified.");
  for (auto command : {&CGlossmithDlg::OnAddGroup, &CGlossmithDlg::OnChangeGroup,
                       &CGlossmithDlg::OnDeleteGroup}) {
    view_.messages.clear();
    (dialog_.*command)();
    EXPECT_EQ(view_.messages, (std::vector<std::string>{"This word can't be modified."}));
  }
}

TEST(GlossmithDlgWordTest, ValidWords) {
  // Accepted are a trailing "'s" or "s'", "it's", the empty word and words with spaces. An
  // apostrophe elsewhere is refused, and so is one standing alone or at the end of a word that is
  // not plural.
  for (const char* word : {"dog's", "boys'", "it's", "house", "", "ice cream"})
    EXPECT_TRUE(IsValidWord(word)) << word;
  for (const char* word : {"o'clock", "a;b", "'", "x'"}) EXPECT_FALSE(IsValidWord(word)) << word;
  // Each character of this string, placed inside "ab_c", must make the word invalid.
  for (char c : std::string("\"\xA1!@#$%^*()_={}[]<>;\xBF:\xAB\xBB")) {
    const std::string word = std::string("ab") + c + "c";
    EXPECT_FALSE(IsValidWord(word)) << word;
  }
}

}  // namespace
}  // namespace glossmith
