// What the wizard's logic asks of the windows: its dialog's controls, and
// the windows of its pages. Implemented once with the toolkit (libqobui's
// wizard view) and once as a recording fake (recording_view.h); the logic
// never sees a toolkit. Every call comes on the UI thread.
#pragma once

#include "wizard/geometry.h"

namespace wizard {

class CTabDlg;

class WizardView {
 public:
  virtual ~WizardView() = default;

  // Controls of the dialog, by control id.
  virtual bool HasControl(int id) const = 0;
  // The control's rectangle in the dialog's client coordinates; empty for
  // no such control.
  virtual Rect ControlRect(int id) const = 0;
  virtual void EnableControl(int id, bool enabled) = 0;
  virtual void ShowControl(int id, bool shown) = 0;
  // Centres the dialog over its parent (or the screen).
  virtual void Center() = 0;
  // Ends the dialog with `result` (an answer id: kIdOk, kIdCancel ...); a
  // modal run returns it.
  virtual void EndDialog(int result) = 0;

  // The pages' windows. A page's window is made once, hidden, as a child
  // of the dialog from the page's template, and lives until the dialog is
  // destroyed.
  virtual bool PageExists(const CTabDlg& page) const = 0;
  virtual void CreatePage(CTabDlg& page) = 0;
  // Moves the page's values out of its controls (the page's data exchange).
  virtual void SaveData(CTabDlg& page) = 0;
  // Places the page's top-left corner in the dialog's client coordinates,
  // without resizing it.
  virtual void MovePage(CTabDlg& page, int x, int y) = 0;
  virtual void SizePage(CTabDlg& page, Size size) = 0;
  virtual void ShowPage(CTabDlg& page, bool shown) = 0;
  // Gives the keyboard focus to the page (its first control that takes it).
  virtual void FocusPage(CTabDlg& page) = 0;
};

}  // namespace wizard
