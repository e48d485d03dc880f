// An installer application whose later steps record what the run asked of
// them, in a sandbox with fake UI services.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "installer_sandbox.h"
#include "platform/ui/fakes.h"
#include "qob/installer/installer.h"

namespace qob::installer::test {

class RecordingApp : public CSetwellApp {
 public:
  RecordingApp(CDlgShowMsg& window, const platform::ui::UiServices& services)
      : CSetwellApp(window, services) {}

  std::map<std::string, std::string> vars_at_start;  // set by InitInstallVars
  std::vector<long long> tested_roots;
  std::vector<long long> failing_roots;
  std::vector<std::string> steps;

  void InitInstallVars() override {
    for (const auto& [name, value] : vars_at_start) Vars().SetVar(name, value);
  }
  bool CanWriteRegistryRoot(common::HKEY root) override {
    tested_roots.push_back(root);
    for (long long failing : failing_roots) {
      if (failing == root) return false;
    }
    return true;
  }
  bool RunWizard() override { return steps.push_back("wizard"), true; }
  bool RunInstall() override { return steps.push_back("install"), true; }
  bool RunUninstall() override { return steps.push_back("uninstall"), true; }
  int RunReinstall() override { return steps.push_back("reinstall"), 1; }
  void RestartClosedPrograms() override { steps.push_back("restart programs"); }
};

// The sandbox with the installer's folder "C/My Setup" below the root and
// its program "setwell" there.
class InstallerAppTest : public InstallerSandbox {
 protected:
  std::string Folder() const { return Below("C/My Setup"); }
  std::string Program() const { return Folder() + "/setwell"; }
  std::string ErrorFile() const { return Folder() + "/setwell.err"; }
  RecordingApp& MakeApp(const std::string& command_line) {
    app_ = std::make_unique<RecordingApp>(window, fakes.services());
    app_->SetProgramPath(Program());
    app_->SetCommandLine(command_line);
    return *app_;
  }

  platform::ui::FakeServices fakes;
  RecordingShowMsg window;

 private:
  std::unique_ptr<RecordingApp> app_;
};

}  // namespace qob::installer::test
