// Glossdesk's start-up under the toolkit: the UI bundle, the client base
// identified by the program's path, the editor on the arguments' word; the
// program ends when the editor has closed, leaving no window.
#include <wx/app.h>

#include <memory>
#include <string>

#include "qob/common/file_helpers.h"
#include "glossdesk/glossdesk_app.h"
#include "lingoport/wx/server_views.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_services.h"

class GlossdeskProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    client::ClientSetup setup;
    setup.program_path = qob::common::GetModulePath("");
    for (int i = 1; i < argc; ++i) {
      if (i > 1) setup.command_line += ' ';
      setup.command_line += platform::text::Utf8ToCp1252(argv[i].ToStdString(wxConvUTF8));
    }
    glossdesk::CGlossdeskApp app(std::move(setup));
    lingoport::wx::RegisterServerViews(*bundle_, lingoport::wx::LoadServerCatalogue(app.ifaz_lng()));
    app.InitInstance();
    status_ = app.app_type() == 0 ? 1 : 0;
    app.ExitInstance();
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

wxIMPLEMENT_APP(GlossdeskProgram);
