#include "qob/installer/setwell_run.h"

#include <cstdio>
#include <cstdlib>

#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"

namespace qob::installer {

int RunSetwell(std::vector<std::string> arguments, const platform::ui::UiServices& services,
               CDlgShowMsg& window, bool silent, const std::function<void(CInsWinApp&)>& on_app) {
  static constexpr std::string_view kRootOption = "--root=";
  if (!arguments.empty() && arguments.front().starts_with(kRootOption)) {
    const std::string root = arguments.front().substr(kRootOption.size());
    arguments.erase(arguments.begin());
    if (!ApplyMachineRoot(root)) {
      std::fprintf(stderr, "setwell: cannot use %s as the machine root\n", root.c_str());
      return kRunFailed;
    }
  } else if (const std::string root = MachineRoot(); !root.empty()) {
    // Inherited from the installer that started this one.
    if (!ApplyMachineRoot(root)) return kRunFailed;
  }
  CSetwellApp app(window, services);
  if (silent) {
    app.language_dialog_template = 0;
    app.show_wizard = false;
  }
  if (on_app) on_app(app);
  app.SetCommandLine(JoinCommandLine(arguments));
  app.InitInstance();
  return app.ExitInstance();
}

}  // namespace qob::installer
