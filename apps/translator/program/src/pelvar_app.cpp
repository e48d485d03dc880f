/*
 * Starts the translator. It names the application from the string loader and sets its help file.
 * It refuses to run when app_type() is 0. Otherwise it builds the wizard, hands it to the caller's
 * run function, then calls its OnDestroy.
 */
#include "translator/pelvar_app.h"

#include "platform/ui/message_box.h"
#include "platform/ui/services.h"

namespace translator {

CPelvarApp::CPelvarApp(client::ClientSetup setup, CPelvarDlg::StringLoader strings)
    : CVlmWinApp(client::kProductByExecPath, std::move(setup)), strings_(std::move(strings)) {}

bool CPelvarApp::InitInstance(const std::function<void(CPelvarDlg&)>& run) {
  if (strings_) SetAppName(strings_(kAppNameString));
  SetHelpFile("Tolvane%s.chm", "Help");
  if (app_type() == 0) {
    if (auto* box = platform::ui::InstalledServices().message_box)
      box->Show("Incorrect product installation, please reinstall.", app_name(),
                platform::ui::kMbOk | platform::ui::kMbIconError);
    return false;
  }
  CPelvarDlg wizard(*this, strings_);
  run(wizard);
  wizard.OnDestroy();
  return false;
}

}  // namespace translator
