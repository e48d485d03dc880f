// The forms' tests: a window of named controls kept in memory, an engine
// that also names directions and keeps the option-tabs mask, and a fixture
// that makes it the add-in's engine.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/form_view.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd::test {

// A control as the form left it: its text, tooltip, entries and their
// selection.
struct MemoryControl {
  std::string text, tip;
  std::vector<std::string> items;
  std::vector<bool> selected;
};

class MemoryForm final : public FormControls {
 public:
  std::string title;
  std::map<std::string, MemoryControl, std::less<>> controls;
  int closes = 0;

  void SetTitle(std::string_view text) override { title = std::string(text); }
  void SetText(std::string_view control, std::string_view text) override { At(control).text = std::string(text); }
  std::string Text(std::string_view control) const override {
    auto it = controls.find(control);
    return it == controls.end() ? std::string() : it->second.text;
  }
  void SetToolTip(std::string_view control, std::string_view tip) override { At(control).tip = std::string(tip); }
  void ClearItems(std::string_view control) override {
    At(control).items.clear();
    At(control).selected.clear();
  }
  void AddItem(std::string_view control, std::string_view item) override {
    At(control).items.emplace_back(item);
    At(control).selected.push_back(false);
  }
  size_t ItemCount(std::string_view control) const override {
    auto it = controls.find(control);
    return it == controls.end() ? 0 : it->second.items.size();
  }
  std::string Item(std::string_view control, size_t index) const override {
    auto it = controls.find(control);
    return it == controls.end() || index >= it->second.items.size() ? std::string() : it->second.items[index];
  }
  void SetSelected(std::string_view control, size_t index, bool selected) override {
    MemoryControl& c = At(control);
    if (index < c.selected.size()) c.selected[index] = selected;
  }
  bool IsSelected(std::string_view control, size_t index) const override {
    auto it = controls.find(control);
    return it != controls.end() && index < it->second.selected.size() && it->second.selected[index];
  }
  void Close() override { ++closes; }

  // The selected entries of a list.
  std::vector<std::string> Selected(std::string_view control) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < ItemCount(control); ++i) {
      if (IsSelected(control, i)) out.push_back(Item(control, i));
    }
    return out;
  }

 private:
  MemoryControl& At(std::string_view control) {
    auto it = controls.find(control);
    if (it == controls.end()) it = controls.emplace(std::string(control), MemoryControl{}).first;
    return it->second;
  }
};

// The recording engine with the direction's name and the option-tabs mask.
class FormEngine : public FakeEngine {
 public:
  std::string direction_name = "English - Spanish";
  int32_t option_tabs = 0;
  std::function<void()> on_translate;  // what the user does while a text translates

  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    if (on_translate) on_translate();
    return FakeEngine::TranslateText(text, out, code);
  }
  HRESULT GetTrdLangName(int32_t direction, BSTR* name) override {
    const HRESULT hr = Record("GetTrdLangName", std::to_string(direction));
    *name = pc::BstrFromAnsi(direction_name);
    return hr;
  }
  HRESULT GetParamLong(int32_t code, int32_t* out) override {
    if (code != 0x1000000) return FakeEngine::GetParamLong(code, out);
    const HRESULT hr = Record("GetParamLong", Hex(code));
    *out = option_tabs;
    return hr;
  }
  HRESULT SetParamLong(int32_t code, int32_t value) override {
    const HRESULT hr = Record("SetParamLong", Hex(code) + "," + std::to_string(value));
    if (pc::Succeeded(hr) && code == 0x1000000) option_tabs = value;
    return hr;
  }
};

class FormTest : public AddInTest {
 protected:
  // The test's clipboard and dialog factory over the fixture's bundle.
  FormTest() {
    services_ = platform::ui::InstalledServices();
    services_.clipboard = &clipboard;
    services_.dialogs = &dialogs;
    hooks_ = std::make_unique<platform::ui::ServiceHooks>(services_, platform::system::PumpHook());
  }

  // The engine made as a connection makes it, with the English texts.
  void UseEngine() {
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&form_engine);
      return pc::S_OK;
    };
    CreateEngine();
    form_engine.calls.clear();
  }
  void LoadEnglishTexts() {
    State().IfazLng = kLangEnglish;
    State().ProductEdition = "Velmora";
    LoadAddInMessages();
    LoadTranslationMessages();
  }

  FormEngine form_engine;
  MemoryForm window;
  platform::ui::FakeClipboard clipboard;
  platform::ui::FakeDialogFactory dialogs;

 private:
  platform::ui::UiServices services_;
  std::unique_ptr<platform::ui::ServiceHooks> hooks_;
};

}  // namespace vlmtrd::test
