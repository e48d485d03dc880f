// A wizard of fake pages over the recording view: pages log their
// activations and answer OnKillActive as told; the wizard logs the
// FindEnabledPage calls and sets its context to itself after the base's
// initialisation, as the translator does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "wizard/asist_dlg.h"
#include "wizard/recording_view.h"

namespace wizard::testing {

class FakePage : public CTabDlg {
 public:
  FakePage(int number, std::vector<std::string>& log)
      : CTabDlg(500 + number), number_(number), log_(log) {}

  void OnSetActive(int) override {
    log_.push_back("set " + std::to_string(number_));
    contexts.push_back(context());
  }
  bool OnKillActive() override {
    log_.push_back("kill " + std::to_string(number_));
    return leave;
  }
  bool OnInitDialog() override {
    log_.push_back("init " + std::to_string(number_));
    return CTabDlg::OnInitDialog();
  }

  bool leave = true;
  std::vector<void*> contexts;  // the context at every OnSetActive

 private:
  int number_;
  std::vector<std::string>& log_;
};

class FakeWizard : public CAsistDlg {
 public:
  // Pages numbered 0.. with the given enabled flags.
  FakeWizard(const WizardIds& ids, bool has_finish, std::vector<bool> enabled)
      : CAsistDlg(300, ids, has_finish), enabled_(std::move(enabled)) {
    view_.AddControl(ids.previous, {200, 300, 260, 320});
    view_.AddControl(ids.next, {270, 300, 330, 320});
    view_.AddControl(ids.finish, {270, 300, 330, 320});
    view_.AddControl(ids.page_area, {10, 20, 390, 280});
    SetView(&view_);
  }

  bool OnInitDialog() override {
    std::vector<const CTabDlg*> names;
    for (size_t i = 0; i < enabled_.size(); ++i) {
      auto page = std::make_unique<FakePage>(static_cast<int>(i), view_.log());
      page->set_enabled(enabled_[i]);
      pages_made.push_back(page.get());
      names.push_back(page.get());
      pages().AddPage(std::move(page));
    }
    view_.NamePages(std::move(names));
    CAsistDlg::OnInitDialog();
    pages().set_context(this);
    return true;
  }

  int FindEnabledPage(int start, int direction) override {
    view_.log().push_back("find " + std::to_string(start) + " " + std::to_string(direction));
    return CAsistDlg::FindEnabledPage(start, direction);
  }

  RecordingView& recording() { return view_; }
  FakePage& page(int i) { return *pages_made[static_cast<size_t>(i)]; }

  std::vector<FakePage*> pages_made;

 private:
  RecordingView view_;
  std::vector<bool> enabled_;
};

}  // namespace wizard::testing
