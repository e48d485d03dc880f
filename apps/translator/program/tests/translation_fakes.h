// Fakes of the translation and target pages' tests: an application object
// that opens a direction and translates sentences from a table (recording
// the calls the run makes, and able to press Escape at a sentence), a
// wizard with its real pages over the in-memory panes, and the page views
// as recorders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "platform/component/bstr.h"
#include "platform/system/pump.h"
#include "translator/pelvar_dlg.h"
#include "translator/save_page.h"
#include "translator/target_page.h"
#include "translator/translate_page.h"
#include "translator/txt_ini.h"
#include "wizard/recording_view.h"

namespace translator::test {

using platform::component::BSTR;
using platform::component::HRESULT;
using platform::component::S_OK;

// English into Spanish.
inline constexpr int32_t kEn2Es = 1;

// Fake application for the run: it answers InitTranslation with `handle`, translates from a table,
// and appends a readable record of InitTranslation, SetProgressStatus, GetFilterIndex and some
// GetFilterType calls to `calls` so tests can compare the exact order.
class RunApplication : public client::test::FakeApplication {
 public:
  // The page's tests set 0 and -1 here to make the run refuse with "cannot translate".
  intptr_t handle = 77;                       // InitTranslation's answer
  std::map<std::string, std::string> answers;  // sentence -> translation; others: "<sentence>" ("" for "")
  // Escape fires only when this is non-empty, equals the sentence just asked and on_escape is set;
  // all three are needed.
  std::string escape_at;                       // the sentence after which Escape goes down
  std::function<void()> on_escape;
  std::vector<std::string> sentences;          // every sentence asked, in order

  HRESULT InitTranslation(int32_t direction, intptr_t* out) override {
    calls.push_back("InitTranslation(" + std::to_string(direction) + ")");
    *out = handle;
    return S_OK;
  }
  HRESULT SetProgressStatus(int32_t status) override {
    calls.push_back("SetProgressStatus(" + std::to_string(status) + ")");
    return S_OK;
  }
  // Builds the answer from `answers` first, else wraps the sentence: "One cat" gives "<One cat>",
  // while "" stays "" so an empty sentence never becomes "<>". The code is always 0.
  HRESULT TranslateSentence(BSTR source, BSTR* target, int32_t* code) override {
    const std::string sentence = platform::component::BstrToAnsi(source);
    sentences.push_back(sentence);
    const auto it = answers.find(sentence);
    *target = platform::component::BstrFromAnsi(
        it != answers.end() ? it->second : sentence.empty() ? "" : "<" + sentence + ">");
    *code = 0;
    // Runs after *target is set and the sentence is recorded, so the sentence at `escape_at` still
    // gets its translation ("<Two dogs>" in the Escape test) and only later ones stay empty.
    if (!escape_at.empty() && sentence == escape_at && on_escape) on_escape();
    return S_OK;
  }

  // The save side of the document types: the types that can be saved, and
  // the save filter's types by 1-based position.
  std::vector<int32_t> save_filter;
  // A type is savable exactly when it appears somewhere in save_filter; an empty save_filter makes
  // none savable.
  bool Savable(int32_t type) const {
    return std::find(save_filter.begin(), save_filter.end(), type) != save_filter.end();
  }
  // Any type not in save_filter is answered with 3 rather than failing.
  HRESULT GetSaveFilter(int32_t type, int32_t* save_type) override {
    *save_type = Savable(type) ? type : 3;
    return S_OK;
  }
  // Replaces the extension with the one doc_types holds for the save type. A dot counts only after
  // the last slash: "/x/doc.rtf" loses ".rtf", but "/a.b/doc" keeps its whole name before the new
  // extension is added.
  HRESULT GetSaveFileName(int32_t type, BSTR file, BSTR* out) override {
    int32_t save_type = 0;
    GetSaveFilter(type, &save_type);
    std::string name = platform::component::BstrToAnsi(file);
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    *out = platform::component::BstrFromAnsi(name + "." + doc_types[save_type].ext);
    return S_OK;
  }
  // Answers the 1-based position in save_filter: with {5, 7}, type 7 gives 2; a type not present
  // also gives 2.
  HRESULT GetFilterIndex(int32_t open, int32_t type, int32_t* index) override {
    calls.push_back("GetFilterIndex(" + std::to_string(open) + "," + std::to_string(type) + ")");
    const auto at = std::find(save_filter.begin(), save_filter.end(), type);
    *index = at == save_filter.end() ? 2 : static_cast<int32_t>(at - save_filter.begin()) + 1;
    return S_OK;
  }
  // Handles only save filters (open 0) when save_filter is set; everything else goes to the base
  // fake. With {5, 7}, index 2 gives 7 and index 0 or 3 gives -1.
  HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) override {
    if (open != 0 || save_filter.empty()) return FakeApplication::GetFilterType(open, index, type);
    calls.push_back("GetFilterType(0," + std::to_string(index) + ")");
    *type = index >= 1 && index <= static_cast<int32_t>(save_filter.size()) ? save_filter[index - 1] : -1;
    return S_OK;
  }
};

// Recording view of the translation page: each call stores its arguments in the fields below for
// the tests to read.
struct FakeTranslateView final : TranslatePageView {
  std::function<void()> post;
  // Counts the post, then runs `post`; the fixture sets it to call OnLoadSent at once, so a show
  // finishes its load before ShowRun returns.
  void PostLoadSent() override {
    ++posts;
    if (post) post();
  }
  void ShowTexts(const std::string& s, const std::string& t) override {
    sentence = s;
    translation = t;
  }
  void ShowGauge(const GaugeState& state) override { gauge = state; }
  void ShowControl(int id, bool shown) override { controls[id] = shown; }
  void EnableMainWindow(bool enabled) override { main_enabled = enabled; }
  void SetWaitCursor(bool waiting) override { wait = waiting; }
  // Hands the page the selection tests placed here; SetSentenceSelection writes it back, which is
  // how tests see where the word ended up.
  void GetSentenceSelection(long& s, long& e) const override {
    s = selection_start;
    e = selection_end;
  }
  void SetSentenceSelection(long s, long e) override {
    selection_start = s;
    selection_end = e;
  }
  // This id is what the run passes to SetParent, hence "SetParent(4242)" in the expected calls.
  intptr_t WindowId() const override { return 4242; }

  int posts = 0;
  std::string sentence, translation;
  GaugeState gauge;
  std::map<int, bool> controls;
  bool main_enabled = true;
  bool wait = false;
  long selection_start = 0, selection_end = 0;
};

// A view of the context menus: records each menu shown with the commands
// it enabled and answers `choice`.
template <class PageView>
struct FakeMenuView : PageView {
  // Counts the opening and reports success through the comma operator.
  bool OpenFindDialog(bool, const FindSettings&) override { return ++opened, true; }
  void CloseFindDialog() override { ++closed; }
  // Keeps every menu's enabled map in order and answers the same `choice` each time; 0 unless a
  // test sets it.
  int TrackContextMenu(const std::map<int, bool>& enabled) override {
    menus.push_back(enabled);
    return choice;
  }
  bool ClipboardHasText() const override { return clipboard; }
  std::vector<std::map<int, bool>> menus;
  int choice = 0;
  int opened = 0, closed = 0;
  bool clipboard = false;
};
struct FakeSourceView final : FakeMenuView<SourcePageView> {
  void SetCaption(const std::string&) override {}
  void PlacePane() override {}
};
struct FakeTargetView final : FakeMenuView<TargetPageView> {
  void PlacePanes() override { ++placed; }
  int placed = 0;
};

// The wizard with its pages; the source page's in-memory pane holds the
// document.
class PagesFixture : public client::test::ClientFixture {
 protected:
  // The client is built over app_, the wizard over the client, and the pages are looked up only
  // after OnInitDialog, so this order matters.
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(&app_));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, [](int id) {
      switch (id) {
        case kTranslatingText: return std::string("Translating:");
        case kTranslationDoneText: return std::string("Finished.");
        case kTranslationStoppedText: return std::string("Stopped.");
        case kSplittingTextId: return std::string("Reading the text:");
        case kMsgCannotTranslate: return std::string("cannot translate");
        case kNoDirectionMessage: return std::string("no direction");
        case kSaveTypeRefused: return std::string("type refused");
        case kSavingTranslation: return std::string("Saving translated file:");
        case kSavingSource: return std::string("Saving source file:");
        case kSaveFailed: return std::string("The file cannot be saved.");
        default: return std::string();
      }
    });
    // Controls are added before SetView and OnInitDialog so the dialog finds them when it
    // initialises.
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId}) view_.AddControl(id, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    // Set after OnInitDialog so every test starts with English into Spanish; tests overwrite it
    // with -1 to get "no direction".
    wizard_->direction = kEn2Es;
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    run_ = dynamic_cast<CTranslate*>(wizard_->pages().page(kTranslatePage));
    target_ = dynamic_cast<CTxtTrad*>(wizard_->pages().page(kTargetPage));
    // A missing page or one of another type fails here instead of crashing on a null pointer
    // later.
    ASSERT_TRUE(source_ && run_ && target_);
    source_->SetView(&source_view_);
    source_->Activate(wizard_.get(), 0, 0, wizard_.get());  // lends the pane
    run_view_.post = [this] { run_->OnLoadSent(); };
    run_->SetView(&run_view_);
    target_->SetView(&target_view_);
  }
  // The pump hook goes first since it may capture run_; views are then detached while the pages
  // still exist, and wizard_ is reset before the client it refers to.
  void TearDown() override {
    platform::system::SetPumpHook({});
    run_->SetView(nullptr);
    target_->SetView(nullptr);
    source_->SetView(nullptr);
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  // The document in the source pane, marked as a load marks it.
  void Load(const std::string& rtf) {
    ASSERT_EQ(source_->Editor().LoadFromString(rtf), kStreamOk);
    // Marking the pane is what makes the next ShowRun split; a finished split clears the mark
    // again.
    source_->Editor().Pane().SetModified(true);
  }
  void ShowRun() { run_->Activate(wizard_.get(), 0, 0, wizard_.get()); }
  void ShowTarget() { target_->Activate(wizard_.get(), 0, 0, wizard_.get()); }
  ItemList& Items() { return wizard_->items; }
  std::string TargetText() { return target_->Editor().Pane().GetText(); }
  // Drains the recorded message boxes, so each call sees only those since the last one.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& call : ui_.message_box.calls) texts.push_back(call.text);
    ui_.message_box.calls.clear();
    return texts;
  }

  // Declared before client_ so it is built first and destroyed last, outliving the client that was
  // set up with it.
  RunApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* source_ = nullptr;
  CTranslate* run_ = nullptr;
  CTxtTrad* target_ = nullptr;
  FakeSourceView source_view_;
  FakeTranslateView run_view_;
  FakeTargetView target_view_;
};

}  // namespace translator::test
