// The wizard dialog's logic: one page at a time in the page area, moved
// with Previous, Next and Finish. Two Finish styles: with the has-finish
// flag Finish is always visible and enabled only on the last page (the
// entry assistant); without it Finish and Next share one place and Finish
// is shown only on the last page (the translator).
//
// A derived wizard makes its pages in its OnInitDialog, adds them in wizard
// order, sets their enabled flags and then calls CAsistDlg::OnInitDialog,
// which shows page 0. The view is set before OnInitDialog and outlives the
// wizard's use of it (SetView(nullptr) detaches it). UI thread only.
#pragma once

#include "wizard/tab_pages.h"
#include "wizard/wizard_view.h"

namespace wizard {

// The control ids a wizard dialog uses.
struct WizardIds {
  int previous;
  int next;
  int finish;
  int page_area;  // a static control whose rectangle is the page area
};
inline constexpr WizardIds kTranslatorIds{164, 157, 132, 175};
inline constexpr WizardIds kAssistantIds{130, 131, 224, 154};

// Directions of FindEnabledPage.
inline constexpr int kForward = 1;
inline constexpr int kBackward = 2;

class CAsistDlg {
 public:
  CAsistDlg(int template_id, const WizardIds& ids, bool has_finish);
  // Deletes the pages before anything else of the wizard goes.
  virtual ~CAsistDlg();
  CAsistDlg(const CAsistDlg&) = delete;
  CAsistDlg& operator=(const CAsistDlg&) = delete;

  // The windows the logic drives; null detaches them (calls then do
  // nothing).
  void SetView(WizardView* view);
  WizardView& view() const;

  // Starts the pages in the page area (page 0 shown), disables Previous,
  // sets the buttons for a page that is not the last and centres the
  // dialog.
  virtual bool OnInitDialog();
  // Move to the nearest enabled page before or after the current one
  // (FindEnabledPage, so a derived wizard can act on leaving a page); the
  // buttons follow that target even when the current page refused to go.
  virtual void GoPrevious();
  virtual void GoNext();
  // The nearest index below (kBackward) or above (kForward) `start` whose
  // page is enabled; `start` when there is none or the direction is
  // neither.
  virtual int FindEnabledPage(int start, int direction);
  // A command of the dialog's controls: Previous and Next go to GoPrevious
  // and GoNext. True when handled; a derived wizard adds its own.
  virtual bool OnCommand(int id);
  // The dialog was resized and its anchored controls re-arranged (a view
  // with a layout table calls it). The base does nothing.
  virtual void OnSize() {}

  // Sets the buttons for page `index`: the last-page style when no enabled
  // page follows it, Previous enabled when an enabled page precedes it.
  void UpdateButtons(int index);
  // Finish and Next for the last page or another one, in the wizard's
  // Finish style.
  void SetLastPage(bool is_last);

  CTabPages& pages() { return pages_; }
  const CTabPages& pages() const { return pages_; }
  int template_id() const { return template_id_; }
  const WizardIds& ids() const { return ids_; }
  bool has_finish() const { return has_finish_; }

 private:
  // Shows `target` when it is a page, then sets the buttons for it.
  void GoTo(int target);
  // The nearest enabled page strictly before (kBackward) or after
  // (kForward) `index`, -1 for none; asks no virtual, so setting the
  // buttons never acts like leaving a page.
  int NearestEnabledPage(int index, int direction) const;

  int template_id_;
  WizardIds ids_;
  bool has_finish_;
  WizardView* view_ = nullptr;
  CTabPages pages_;
};

}  // namespace wizard
