#include "client/wx/client_program.h"

#include <string>
#include <vector>

#include "qob/common/file_helpers.h"

namespace client::wx {

bool ClientProgram::OnInit() {
  bundle_ = std::make_unique<platform::ui::WxServices>();
  ClientSetup setup;
  setup.program_path = qob::common::GetModulePath("");
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].ToStdString(wxConvUTF8));
  setup.command_line = CommandLineOf(arguments);
  status_ = Run(*bundle_, std::move(setup));
  // The work is done: OnRun ends the program with its status, and the
  // toolkit still cleans up through OnExit (a false answer here would skip
  // that and end with status 255).
  return true;
}

int ClientProgram::OnExit() {
  bundle_.reset();
  return wxApp::OnExit();
}

}  // namespace client::wx
