// An installer application in the sandbox with a setup script of the test's
// own and an uninstall log in memory, for the copy and settings steps.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>

#include "installer_test_app.h"

namespace qob::installer::test {

class CopyStepTest : public InstallerAppTest {
 protected:
  // Loads `text` as the setup script of a fresh application, which shows
  // its messages through `services` (the fakes' when null).
  RecordingApp& AppWithScript(const std::string& text,
                              const platform::ui::UiServices* services = nullptr) {
    app_ = std::make_unique<RecordingApp>(window, services ? *services : fakes.services());
    app_->SetProgramPath(Program());
    RecordingApp& app = *app_;
    const std::string path = WriteFile("C/My Setup/setwell.ini", text);
    app.SetupScript().Load(path);
    app.SetupScript().SetReadOnly(true);
    app.SetupScript().SetAutoRefresh(false);
    app.UninstallLog().CreateNew(Below("C/Uninstal.log"));
    app.UninstallLog().SetAutoRefresh(false);
    return app;
  }
  static bool Exists(const std::string& native) {
    struct stat info {};
    return ::stat(native.c_str(), &info) == 0;
  }
  static struct stat StatOf(const std::string& native) {
    struct stat info {};
    ::stat(native.c_str(), &info);
    return info;
  }

 private:
  std::unique_ptr<RecordingApp> app_;
};

}  // namespace qob::installer::test
