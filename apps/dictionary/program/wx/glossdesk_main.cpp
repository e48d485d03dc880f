// Glossdesk: the dictionary editor program. It has no window of its own
// and no event loop: the start-up runs the editor and the program ends
// when the editor has closed.
#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "glossdesk_startup.h"
#include "qob/common/file_helpers.h"

class GlossdeskProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    client::ClientSetup setup;
    setup.program_path = qob::common::GetModulePath("");
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].ToStdString(wxConvUTF8));
    setup.command_line = client::CommandLineOf(arguments);
    status_ = glossdesk::RunGlossdesk(*bundle_, std::move(setup));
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
