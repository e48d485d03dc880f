// Stand-ins for the pages later work builds: they show nothing and keep
// the wizard's order and enabled flags. The presentation page already turns
// itself off when first shown, so it is seen once and Previous stops at the
// file page.
#pragma once

#include "translator/pelvar_dlg.h"

namespace translator {

class CStandInPage final : public wizard::CTabDlg {
 public:
  using CTabDlg::CTabDlg;
};

class CPresentStandIn final : public wizard::CTabDlg {
 public:
  using CTabDlg::CTabDlg;
  void OnSetActive(int) override { set_enabled(false); }
};

class CFileStandIn final : public CFilePage {
 public:
  using CFilePage::CFilePage;
  FileChoice SelectedFile() override { return {}; }
};

class CSaveStandIn final : public CSavePage {
 public:
  using CSavePage::CSavePage;
  bool SaveAll() override { return true; }
};

}  // namespace translator
