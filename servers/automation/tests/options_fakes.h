// Scripted stand-ins for the Options dialog's tests: an application and an
// options object that answer from maps and log every call that changes
// something or shows something, and memory views of the dialog and its
// pages. All live on the test's stack; reference counts are their own.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../apps/client/tests/silent_options.h"
#include "../../../apps/translator/splitter/tests/silent_translators.h"
#include "lingoport/options_dialog.h"
#include "lingoport/options_pages.h"
#include "platform/component/bstr.h"
#include "platform/ui/message_box.h"

namespace lingoport::testing {

using platform::component::BstrFromAnsi;
using platform::component::BstrToAnsi;
using platform::component::E_FAIL;
using platform::component::S_OK;

// Reference counting and QueryInterface of an object on the stack, and
// parameters answered from maps (a code not listed fails).
template <class Interface, class Base>
class OnStack : public Base {
 public:
  using BSTR = platform::component::BSTR;
  using HRESULT = platform::component::HRESULT;
  // GetParamStr answers from this map; ScriptedApplication::SetParamStr writes into it, so a
  // string the dialog stores through the application can be read back.
  std::map<int32_t, std::string> texts;  // GetParamStr
  std::map<int32_t, int32_t> numbers;    // GetParamLong

  // A code missing from texts returns E_FAIL and leaves *out untouched. A listed code is copied
  // into a newly made BSTR.
  HRESULT GetParamStr(int32_t p, BSTR* out) override {
    if (!texts.count(p)) return E_FAIL;
    *out = BstrFromAnsi(texts[p]);
    return S_OK;
  }
  // Works like GetParamStr over numbers. Both SetParamLong overrides store into this map, so a
  // value written earlier is what this returns.
  HRESULT GetParamLong(int32_t p, int32_t* out) override {
    if (!numbers.count(p)) return E_FAIL;
    *out = numbers[p];
    return S_OK;
  }

  // *out is cleared first, so a refused interface leaves the caller with null. Only the template's
  // Interface and IUnknown are answered, both through the Interface pointer. The returned
  // reference is counted, as a real object would count it.
  platform::component::HRESULT QueryInterface(const platform::component::IID& iid,
                                              void** out) override {
    *out = nullptr;
    if (iid != Interface::kIid && iid != platform::component::IUnknown::kIid)
      return platform::component::E_NOINTERFACE;
    *out = static_cast<Interface*>(this);
    this->AddRef();
    return S_OK;
  }
  // The counters only count: Release never frees anything, because the object lives on the test's
  // stack. references is public so a test can check that every AddRef was matched by a Release.
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  uint32_t references = 0;
};

// An options object answering from the fields below. Each setter and each IsInstalledDict query is
// appended to log when log is set.
class ScriptedOptions final : public OnStack<IAppOptions, client::test::SilentOptions> {
 public:
  // Not owned; when it is null the setters still change state but nothing is recorded.
  std::vector<std::string>* log = nullptr;
  // GetTxtLangData reads by position in this vector, and GetTxtLangCount is its size.
  std::vector<std::pair<std::string, int32_t>> languages;  // GetTxtLangData
  std::set<int32_t> installed_languages;
  int32_t sound = 0;
  // GetMarkers returns this pair. SetMarkers only logs, so the pair stays as scripted.
  std::string begin = "|", end = "|";
  // -1 until SetCurrTrdLang stores a direction, which GetCurrTrdLang then reads back.
  int32_t current = -1;
  // IsInstalledDict's answer per direction (0 for others); nearest
  // installed per direction (itself when not listed).
  std::map<int32_t, int32_t> dictionaries;
  // Directions missing from nearest map to themselves in GetInstalledDict.
  std::map<int32_t, int32_t> nearest;
  // Directions offered to the combo, and who fills it.
  std::vector<int32_t> directions;
  // Called with the combo's window and the directions. When it is empty, TrdLangFillCombo leaves
  // the combo alone but still succeeds.
  std::function<void(intptr_t, const std::vector<int32_t>&)> fill;
  // Specialities per direction: (name, path) and selected (name, file).
  std::map<int32_t, std::vector<std::pair<std::string, std::string>>> specs, selected;
  std::string download_url;

  // The value is logged and then stored, so a later GetParamLong for p returns v.
  HRESULT SetParamLong(int32_t p, int32_t v) override {
    Log("Options.SetParamLong " + std::to_string(p) + " " + std::to_string(v));
    numbers[p] = v;
    return S_OK;
  }
  HRESULT GetTxtLangCount(int32_t* n) override {
    *n = static_cast<int32_t>(languages.size());
    return S_OK;
  }
  // at() throws for an index outside languages, so a bad index ends the test instead of returning
  // an error code.
  HRESULT GetTxtLangData(int32_t i, BSTR* name, int32_t* number) override {
    *name = BstrFromAnsi(languages.at(static_cast<size_t>(i)).first);
    *number = languages.at(static_cast<size_t>(i)).second;
    return S_OK;
  }
  // 1 for a language in installed_languages, 0 for any other.
  HRESULT IsInstalledIfazLng(int32_t lng, int32_t* status) override {
    *status = installed_languages.count(lng) ? 1 : 0;
    return S_OK;
  }
  HRESULT GetSoundStatus(int32_t* s) override {
    *s = sound;
    return S_OK;
  }
  // Only logged; sound keeps its scripted value.
  HRESULT SetSoundStatus(int32_t s) override {
    Log("Options.SetSoundStatus " + std::to_string(s));
    return S_OK;
  }
  HRESULT GetMarkers(BSTR* b, BSTR* e) override {
    *b = BstrFromAnsi(begin);
    *e = BstrFromAnsi(end);
    return S_OK;
  }
  HRESULT SetMarkers(BSTR b, BSTR e) override {
    Log("Options.SetMarkers " + BstrToAnsi(b) + " " + BstrToAnsi(e));
    return S_OK;
  }
  HRESULT GetCurrTrdLang(int32_t* d) override {
    *d = current;
    return S_OK;
  }
  HRESULT SetCurrTrdLang(int32_t d) override {
    Log("Options.SetCurrTrdLang " + std::to_string(d));
    current = d;
    return S_OK;
  }
  HRESULT TrdLangFillCombo(intptr_t window) override {
    if (fill) fill(window, directions);
    return S_OK;
  }
  // Each query is logged, so a test can see which directions the dialog checked. Unlisted
  // directions answer 0.
  HRESULT IsInstalledDict(int32_t d, int32_t* answer) override {
    Log("Options.IsInstalledDict " + std::to_string(d));
    *answer = dictionaries.count(d) ? dictionaries[d] : 0;
    return S_OK;
  }
  // Not logged. For example, nearest {5: 3} answers 3 for direction 5, and 8 for an unlisted
  // direction 8.
  HRESULT GetInstalledDict(int32_t d, int32_t* found) override {
    *found = nearest.count(d) ? nearest[d] : d;
    return S_OK;
  }
  // The count call picks the direction that the following GetSpecData calls read.
  HRESULT GetSpecCount(int32_t d, int32_t* n) override { return Count(specs, d, n); }
  HRESULT GetSpecData(int32_t i, BSTR* name, BSTR* path) override {
    return Row(specs, i, name, path);
  }
  HRESULT GetSelSpecCount(int32_t d, int32_t* n) override { return Count(selected, d, n); }
  HRESULT GetSelSpecData(int32_t i, BSTR* name, BSTR* file) override {
    return Row(selected, i, name, file);
  }
  // DeleteAllSelSpecialty, ResetSelSpecialty and SaveSelSpecData only log; the selected map is
  // never changed by them.
  HRESULT DeleteAllSelSpecialty(int32_t d) override {
    Log("Options.DeleteAllSelSpecialty " + std::to_string(d));
    return S_OK;
  }
  HRESULT ResetSelSpecialty() override {
    Log("Options.ResetSelSpecialty");
    return S_OK;
  }
  // Logged in argument order, path first, which is the reverse of GetSelSpecData's (name, file)
  // order.
  HRESULT SaveSelSpecData(BSTR path, BSTR name) override {
    Log("Options.SaveSelSpecData " + BstrToAnsi(path) + " " + BstrToAnsi(name));
    return S_OK;
  }
  HRESULT GetUrlDownloadDicts(BSTR* url) override {
    *url = BstrFromAnsi(download_url);
    return S_OK;
  }

 private:
  // Takes the line by value and moves it into the log, so callers can pass temporaries.
  void Log(std::string line) {
    if (log) log->push_back(std::move(line));
  }
  using Rows = std::map<int32_t, std::vector<std::pair<std::string, std::string>>>;
  // A count call names the direction whose rows the data calls read next.
  HRESULT Count(Rows& rows, int32_t d, int32_t* n) {
    // Keyed by the map's address, so specs and selected each remember their own last direction.
    // rows[d] inserts an empty list for an unknown direction, which gives a count of 0.
    listed_[&rows] = d;
    *n = static_cast<int32_t>(rows[d].size());
    return S_OK;
  }
  HRESULT Row(Rows& rows, int32_t i, BSTR* first, BSTR* second) {
    // Reads the direction set by the last Count on the same map. Before any Count, listed_
    // default-inserts direction 0. An index past the rows throws through at().
    const auto& row = rows[listed_[&rows]].at(static_cast<size_t>(i));
    *first = BstrFromAnsi(row.first);
    *second = BstrFromAnsi(row.second);
    return S_OK;
  }
  // One entry per rows map that a Count has named.
  std::map<const Rows*, int32_t> listed_;
};

// An application whose setters, message boxes, help requests and dialog-status calls are all
// appended to calls in order.
class ScriptedApplication final
    : public OnStack<IVlmApplication, translator::test::SilentApplication> {
 public:
  std::vector<std::string> calls;
  // Not owned; GetIAppOptions hands it out with an AddRef.
  ScriptedOptions* options = nullptr;
  // ReadIfazLng returns this until SaveIfazLng replaces it.
  int32_t saved_language = 1;
  // Message box answers in order (the silent answer once empty).
  std::deque<int> answers;

  HRESULT TranslateSentence(BSTR, BSTR*, int32_t*) override {
    return platform::component::E_NOTIMPL;
  }
  // *out is written before the null check, so a missing options object yields both a null pointer
  // and E_FAIL.
  HRESULT GetIAppOptions(IAppOptions** out) override {
    *out = options;
    if (!options) return E_FAIL;
    options->AddRef();
    return S_OK;
  }
  // The code is logged in hex and the text stored in texts, so GetParamStr returns it afterwards.
  HRESULT SetParamStr(int32_t p, BSTR v) override {
    calls.push_back("SetParamStr " + Hex(p) + " " + BstrToAnsi(v));
    texts[p] = BstrToAnsi(v);
    return S_OK;
  }
  HRESULT SetParamLong(int32_t p, int32_t v) override {
    calls.push_back("SetParamLong " + Hex(p) + " " + std::to_string(v));
    numbers[p] = v;
    return S_OK;
  }
  HRESULT ReadIfazLng(int32_t* lng) override {
    *lng = saved_language;
    return S_OK;
  }
  HRESULT SaveIfazLng(int32_t lng) override {
    calls.push_back("SaveIfazLng " + std::to_string(lng));
    saved_language = lng;
    return S_OK;
  }
  // Answers "tab <id>" for any id, so tab captions in tests are predictable.
  HRESULT LoadString(int32_t id, BSTR* out) override {
    *out = BstrFromAnsi("tab " + std::to_string(id));
    return S_OK;
  }
  // Each box is logged by id. Scripted answers are used oldest first; for example, with answers
  // {a}, the first box gets a and the second gets SilentAnswer for its flags.
  HRESULT AfxMessageBox(int32_t id, int32_t flags, int32_t* answer) override {
    calls.push_back("Message " + std::to_string(id));
    if (answers.empty()) {
      *answer = platform::ui::SilentAnswer(static_cast<unsigned>(flags));
    } else {
      *answer = answers.front();
      answers.pop_front();
    }
    return S_OK;
  }
  HRESULT ShowHelpTopic(intptr_t window, BSTR file, BSTR popup, int32_t topic,
                        int32_t type) override {
    calls.push_back("Help " + std::to_string(window) + " " + BstrToAnsi(file) + " " +
                    BstrToAnsi(popup) + " " + Hex(topic) + " " + std::to_string(type));
    return S_OK;
  }
  HRESULT SetDialogStatus(BSTR name, intptr_t window) override {
    calls.push_back("SetDialogStatus " + BstrToAnsi(name) + " " + std::to_string(window));
    return S_OK;
  }

  // Uppercase with no prefix; negatives show as 32-bit two's complement through the unsigned cast.
  // For example, 255 gives "FF" and -1 gives "FFFFFFFF". Sixteen chars hold the at most eight
  // digits plus the terminator.
  static std::string Hex(int32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(v));
    return text;
  }
};

// A page's window in memory: Pull changes nothing (a test sets the page's
// values as the user would), the choice control keeps (text, number)
// entries and its selection.
class MemoryPage final : public OptionsPageControls {
 public:
  // Every choice control of every page reports this same window.
  static constexpr platform::ui::WindowId kChoiceWindow = 900;
  explicit MemoryPage(platform::ui::WindowId window) : window_(window) {}
  // Controls currently hidden; ShowControl adds to the set or removes from it.
  std::set<int> hidden;
  // Each Focus call in order, repeats kept.
  std::vector<int> focused;
  // Item data of the single choice list; an entry's position is its index.
  std::vector<int64_t> entries;
  int32_t selection = -1;
  // Counts Refresh calls; the argument is ignored.
  int refreshed = 0;

  platform::ui::WindowId PageWindow() override { return window_; }
  void Pull() override {}
  void Refresh(int) override { ++refreshed; }
  void ShowControl(int control, bool shown) override {
    if (shown) {
      hidden.erase(control);
    } else {
      hidden.insert(control);
    }
  }
  void Focus(int control) override { focused.push_back(control); }
  // All choice methods ignore the control argument: the page has one list.
  platform::ui::WindowId ChoiceWindow(int) override { return kChoiceWindow; }
  int32_t ChoiceCount(int) override { return static_cast<int32_t>(entries.size()); }
  // Out-of-range positions give -1. For example, with entries {4, 9}, position 1 gives 9 and
  // position 2 gives -1.
  int64_t ChoiceData(int, int32_t position) override {
    if (position < 0 || position >= ChoiceCount(0)) return -1;
    return entries[static_cast<size_t>(position)];
  }
  int32_t ChoiceSelection(int) override { return selection; }
  // Stored without a range check.
  void SelectChoice(int, int32_t position) override { selection = position; }
  // The user picks the entry of `direction`.
  void Pick(int64_t direction) {
    // The scan does not stop at a match, so the last matching entry wins. With no match, selection
    // is left unchanged.
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == direction) selection = static_cast<int32_t>(i);
  }

 private:
  platform::ui::WindowId window_;
};

// The dialog's window in memory: its tabs, the page windows it made (each
// with a window id of 100 + its index), the current tab and the answer it
// was closed with (0 while open).
class MemoryDialog final : public OptionsDialogControls {
 public:
  static constexpr platform::ui::WindowId kWindow = 77;
  std::vector<std::string> tabs;
  // The dialog owns each page it made, keyed by tab index; erasing an entry destroys that page.
  std::map<int, std::unique_ptr<MemoryPage>> pages;
  std::set<int> visible;
  // -1 until SetCurrentTab is called.
  int current = -1;
  int answer = 0;
  // Counts BringForward calls.
  int raised = 0;
  std::set<int> refuse;  // page windows that cannot be made
  MemoryPage* last_made = nullptr;

  // Null for an index whose page was never made or was destroyed.
  MemoryPage* Page(int index) {
    const auto it = pages.find(index);
    return it == pages.end() ? nullptr : it->second.get();
  }

  platform::ui::WindowId DialogWindow() override { return kWindow; }
  // The index is ignored; tabs are appended in call order.
  void AddTab(int, std::string_view text) override { tabs.emplace_back(text); }
  void SetCurrentTab(int index) override { current = index; }
  // A refused index returns false with nothing attached. Otherwise the page is attached before it
  // moves into the map, and gets window 100 + index (index 2 gives 102). A second call for the
  // same index replaces and frees the earlier page.
  bool CreatePageWindow(CTabPage& page) override {
    if (refuse.count(page.index())) return false;
    auto made = std::make_unique<MemoryPage>(100 + page.index());
    page.Attach(made.get());
    last_made = made.get();
    pages[page.index()] = std::move(made);
    return true;
  }
  void ShowPageWindow(int index, bool shown) override {
    if (shown) {
      visible.insert(index);
    } else {
      visible.erase(index);
    }
  }
  // last_made is cleared before the erase, while Page(index) can still find the page; after the
  // erase it would point at freed memory.
  void DestroyPageWindow(int index) override {
    if (last_made == Page(index)) last_made = nullptr;
    pages.erase(index);
  }
  void BringForward() override { ++raised; }
  // Only the first nonzero result is kept. A result of 0 leaves the dialog looking open.
  void Close(int result) override {
    if (answer == 0) answer = result;
  }
};

}  // namespace lingoport::testing
