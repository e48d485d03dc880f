// The entry assistant over the editor's logic, with fakes for every window:
// the editor's view starts a CDiccAsist on the group it is handed, the
// wizard's recording view stands for the frame, and each page gets fake
// controls (kept by control id) when its window is made. The user's part
// is played through Type, LeaveLine and Click, which notify the page as the
// toolkit would. English block of the real catalogues.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fake_engine.h"
#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/glossmith_dlg.h"
#include "glossmith/word_trad.h"
#include "platform/ui/message_box.h"
#include "wizard/recording_view.h"

namespace glossmith::test {

// The assistant's buttons, by control id.
inline constexpr int kPrevious = 130, kNext = 131, kEnd = 224;

// A meaning of `text` alone.
inline CWordMean Meaning(std::string text) {
  CWordMean mean;
  mean.text = std::move(text);
  return mean;
}

class FakeControls final : public IAsistControls {
 public:
  struct Control {
    std::string text;
    bool enabled = true;
    bool shown = true;
    bool checked = false;
    int limit = -1;
    std::vector<std::string> items;
    int selection = -1;
    std::vector<int> selections;
    int caret = -1;
    std::vector<int> stops;
  };
  std::map<int, Control> controls;
  int focused = -1;
  std::vector<std::string> messages;

  std::string GetText(int id) override { return controls[id].text; }
  void SetText(int id, const std::string& text) override { controls[id].text = text; }
  void LimitText(int id, int chars) override { controls[id].limit = chars; }
  void Enable(int id, bool enabled) override { controls[id].enabled = enabled; }
  bool IsEnabled(int id) override { return controls[id].enabled; }
  void Show(int id, bool shown) override { controls[id].shown = shown; }
  bool IsShown(int id) override { return controls[id].shown; }
  void SetChecked(int id, bool checked) override { controls[id].checked = checked; }
  bool IsChecked(int id) override { return controls[id].checked; }
  void Focus(int id) override { focused = id; }
  void FillList(int id, const std::vector<std::string>& items) override {
    controls[id].items = items;
    controls[id].selection = -1;
    controls[id].selections.clear();
  }
  void SelectItem(int id, int index) override { controls[id].selection = index; }
  int Selection(int id) override { return controls[id].selection; }
  int ItemCount(int id) override { return static_cast<int>(controls[id].items.size()); }
  std::vector<int> Selections(int id) override { return controls[id].selections; }
  void SelectItems(int id, const std::vector<int>& items) override { controls[id].selections = items; }
  int Caret(int id) override { return controls[id].caret; }
  void SetTabStops(int id, const std::vector<int>& stops) override { controls[id].stops = stops; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
};

// The frame's windows: every page made gets its fake controls.
class AssistantWindows final : public wizard::RecordingView {
 public:
  std::map<const wizard::CTabDlg*, std::shared_ptr<FakeControls>> pages;
  void CreatePage(wizard::CTabDlg& page) override {
    RecordingView::CreatePage(page);
    auto controls = std::make_shared<FakeControls>();
    pages[&page] = controls;
    if (auto* assistant_page = dynamic_cast<CAsistPage*>(&page)) assistant_page->SetControls(controls);
  }
};

// The editor's window: starts the assistant as the wx view does.
class EditorWindow final : public IGlossmithView {
 public:
  explicit EditorWindow(CGlossmithDlg& editor) : editor_(editor) {}
  std::string word;
  std::vector<std::string> lines;
  bool enabled = true;
  int assistant_ends = 0;
  std::unique_ptr<CDiccAsist> assistant;
  // Made afresh with every assistant, so no page is taken for one of the
  // assistant before.
  std::unique_ptr<AssistantWindows> windows;
  // Fills the working group before the assistant's pages are made.
  std::function<void(CWordTrad&)> before_start;

  std::string GetWord() override { return word; }
  void SetWord(const std::string& w) override { word = w; }
  void SetMessageLine(const std::string&) override {}
  void FillList(const std::vector<std::string>& l, int) override { lines = l; }
  int GetSelection() override { return lines.empty() ? -1 : 0; }
  int ShowMessage(const std::string&, unsigned flags) override { return platform::ui::SilentAnswer(flags); }
  bool EscapeDown() override { return false; }
  void EnableDialog(bool enable) override { enabled = enable; }
  bool StartAssistant(CWordTrad& group) override {
    if (before_start) before_start(group);
    assistant.reset();
    windows = std::make_unique<AssistantWindows>();
    assistant = std::make_unique<CDiccAsist>(editor_);
    assistant->set_group(&group);
    assistant->SetView(windows.get());
    return assistant->OnInitDialog();
  }
  void EndAssistant() override { ++assistant_ends; }
  intptr_t WindowId() override { return 0; }

 private:
  CGlossmithDlg& editor_;
};

class AssistantFixture : public ::testing::Test {
 protected:
  AssistantFixture() : editor_(5, 1000, 0), window_(editor_) {
    platform::ui::CatalogueError error;
    auto block = platform::ui::Catalogue::Load(GLOSSMITH_CATALOGUES "/GlossmithEn.cat", &error);
    EXPECT_TRUE(block) << error.Message();
    editor_.SetCatalogue(block);
    editor_.SetEngineBinder([this](lingoport::IVlmApplication*) {
      EngineBinding bound;
      bound.table = engine_.Table();
      return bound;
    });
    editor_.SetFlush([this](void* dictionary) { return engine_.Flush(dictionary); });
    editor_.SetHelp([this](intptr_t, std::string_view, int32_t topic, int32_t type) {
      help_.push_back(std::to_string(type) + ":" + std::to_string(topic));
    });
    engine_.general = {{"house", {"SS", R"("casa")"}}};
  }

  // Opens the editor on `word` (the fake engine's entry) and starts the
  // assistant on a new group, which `fill` may change before the pages
  // are made.
  void Start(const std::string& word = "door", int source = 1,
             std::function<void(CWordTrad&)> fill = {}) {
    editor_.SetLanguages(source, source == 0 ? 1 : 0);
    editor_.SetStartWord(word);
    editor_.OnInitDialog(&window_);
    window_.word = word;
    window_.before_start = std::move(fill);
    editor_.OnAddGroup();
    ASSERT_NE(window_.assistant, nullptr);
  }

  CDiccAsist& frame() { return *window_.assistant; }
  int Current() { return frame().pages().current_index(); }
  CAsistPage& Page(int index) { return *dynamic_cast<CAsistPage*>(frame().pages().page(index)); }
  FakeControls& Controls(int index) { return *window_.windows->pages.at(frame().pages().page(index)); }
  bool ButtonEnabled(int id) { return window_.windows->control(id).enabled; }
  void Press(int id) { frame().OnCommand(id); }

  // The user clicks a radio or check of page `index`.
  void Click(int index, int id) {
    Controls(index).controls[id].checked = true;
    Controls(index).focused = id;
    Page(index).OnControl(id, ControlEvent::kClicked);
  }
  // The user types `text` over what control `id` of page `index` holds.
  void Type(int index, int id, const std::string& text) {
    Controls(index).focused = id;
    Controls(index).controls[id].text = text;
    Page(index).OnControl(id, ControlEvent::kChanged);
  }
  void LeaveLine(int index, int id) {
    Controls(index).focused = -1;
    Page(index).OnControl(id, ControlEvent::kFocusOut);
  }
  // The group the editor holds last.
  const CWordTrad& LastGroup() { return editor_.groups().back(); }

  FakeEngine engine_;
  CGlossmithDlg editor_;
  EditorWindow window_;
  std::vector<std::string> help_;
};

}  // namespace glossmith::test
