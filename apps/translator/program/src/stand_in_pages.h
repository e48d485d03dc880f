// Stand-ins for the pages later work builds: they show nothing and keep
// the wizard's order and enabled flags.
#pragma once

#include "translator/pelvar_dlg.h"

namespace translator {

class CStandInPage final : public wizard::CTabDlg {
 public:
  using CTabDlg::CTabDlg;
};

}  // namespace translator
