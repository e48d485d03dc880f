#include "qob/installer/setwell_run.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"

namespace qob::installer {

int RunSetwell(std::vector<std::string> arguments, const platform::ui::UiServices& services,
               CDlgShowMsg& window, bool silent, const std::function<void(CInsWinApp&)>& on_app) {
  static constexpr std::string_view kRootOption = "--root=";
  // The option counts wherever it stands: joined into the command line it
  // would be a word of it, and the run would act on the real machine.
  std::optional<std::string> given_root;
  for (auto it = arguments.begin(); it != arguments.end();) {
    if (!it->starts_with(kRootOption)) {
      ++it;
      continue;
    }
    std::string root = it->substr(kRootOption.size());
    if (given_root && *given_root != root) {
      std::fprintf(stderr, "setwell: two different machine roots given (%s and %s)\n", given_root->c_str(),
                   root.c_str());
      return kRunFailed;
    }
    given_root = std::move(root);
    it = arguments.erase(it);
  }
  if (given_root) {
    const std::string& root = *given_root;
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
