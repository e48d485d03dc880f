// setwell: installs, uninstalls or reinstalls a product from its setup
// script. With a display the toolkit's bundle shows the windows; without
// one every message goes to the error stream with its silent answer.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/codec.h"
#include "platform/ui/services.h"
#include "qob/installer/progress_window.h"
#include "qob/installer/setwell_run.h"

#ifdef QOB_SETWELL_WX
#include <wx/app.h>

#include <memory>

#include "platform/ui/wx/wx_services.h"

namespace {

std::vector<std::string> g_arguments;

class SetwellProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    // The progress window of the toolkit comes with the installer's dialogs;
    // until then the run records its steps.
    qob::installer::RecordingShowMsg window;
    status_ = qob::installer::RunSetwell(g_arguments, bundle_->services(), window, false);
    return true;
  }
  int OnRun() override { return status_; }
  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<platform::ui::WxServices> bundle_;
  int status_ = 0;
};

}  // namespace

#endif

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(platform::text::Utf8ToCp1252(argv[i]));
#ifdef QOB_SETWELL_WX
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) {
    g_arguments = std::move(arguments);
    wxApp::SetInstance(new SetwellProgram);
    return wxEntry(argc, argv);
  }
#endif
  qob::installer::RecordingShowMsg window;
  return qob::installer::RunSetwell(std::move(arguments), platform::ui::SilentServices(), window,
                                    true);
}
