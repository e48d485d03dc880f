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

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/interface_language.h"
#include "qob/installer/show_msg_window.h"
#include "qob/installer_view/installer_views.h"
#include "qob/installer_view/show_msg_view.h"

namespace {

std::vector<std::string> g_arguments;

class SetwellProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    // The windows take the catalogue of the interface language once the run
    // has loaded it; before (the language choice) and without one, the
    // English catalogue beside the program serves as the program's own.
    std::string native;
    const std::string own_path =
        qob::common::MakePath(qob::common::GetModuleFolder(""), qob::installer::LanguageCatalogueName(1));
    if (qob::common::NativePathOf(own_path, native)) own_ = platform::ui::Catalogue::Load(native);
    const qob::installer::CatalogueSource source = [this] {
      return app_ != nullptr && app_->LanguageLibrary() ? app_->LanguageLibrary() : own_;
    };
    qob::installer::RegisterInstallerViews(*bundle_, source);
    qob::installer::WxShowMsgView view(nullptr, source);
    qob::installer::ShowMsgWindow window(view, "Setwell", [this](int string_id) {
      return app_ != nullptr ? app_->ResourceString(static_cast<unsigned>(string_id)) : std::string();
    });
    status_ = qob::installer::RunSetwell(g_arguments, bundle_->services(), window, false,
                                         [this](qob::installer::CInsWinApp& app) { app_ = &app; });
    app_ = nullptr;
    return true;
  }
  int OnRun() override { return status_; }
  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<platform::ui::WxServices> bundle_;
  platform::ui::CatalogueRef own_;
  qob::installer::CInsWinApp* app_ = nullptr;  // while the run lasts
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
