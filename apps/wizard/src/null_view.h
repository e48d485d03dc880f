// The view of a wizard that has none (before SetView, after detaching):
// knows no control or page and does nothing. Internal to the library.
#pragma once

#include "wizard/wizard_view.h"

namespace wizard {

class NullView final : public WizardView {
 public:
  static NullView& Instance();

  bool HasControl(int) const override { return false; }
  Rect ControlRect(int) const override { return {}; }
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void Center() override {}
  void EndDialog(int) override {}
  bool PageExists(const CTabDlg&) const override { return false; }
  void CreatePage(CTabDlg&) override {}
  void SaveData(CTabDlg&) override {}
  void MovePage(CTabDlg&, int, int) override {}
  void SizePage(CTabDlg&, Size) override {}
  void ShowPage(CTabDlg&, bool) override {}
  void FocusPage(CTabDlg&) override {}
};

}  // namespace wizard
