// The translator program's application: names the program, finds its help
// file and runs the main wizard once; the program ends when the wizard
// closes. Both programs (TolvaneEn, TolvaneIt) are this one code base with
// their own catalogue.
#pragma once

#include <functional>

#include "translator/pelvar_dlg.h"

namespace translator {

class CPelvarApp : public client::CVlmWinApp {
 public:
  // The product is identified by the program's own path.
  CPelvarApp(client::ClientSetup setup, CPelvarDlg::StringLoader strings);

  // Shows "Incorrect product installation, please reinstall." when the
  // application object could not be created; otherwise makes the wizard
  // and hands it to `run`, the view's modal loop. Answers false either
  // way: the program ends after the wizard.
  bool InitInstance(const std::function<void(CPelvarDlg&)>& run);

  const CPelvarDlg::StringLoader& strings() const { return strings_; }

 private:
  CPelvarDlg::StringLoader strings_;
};

}  // namespace translator
