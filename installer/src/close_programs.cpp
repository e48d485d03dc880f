// Closing running programs before files are replaced, and starting them
// again at the end of the run.
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/shortcut.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/message_fill.h"
#include "qob/installer/program_steps.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

constexpr int kCloseTries = 4;
constexpr int kTermTries = 3;
constexpr unsigned kCloseWaitMs = 1000;
constexpr unsigned kAbortRetryIgnoreWarning = 0x32;

struct RunningApp {
  std::string file_name;
  std::string display_name;
};

// A program that did not close when asked: ended by force afterwards.
struct StubbornApp {
  std::string file_name;
  std::string path;
  std::string restart_arguments;
};

// The program file to start with the close arguments: the running one's,
// else the one the machine's records name. Under a root only a file inside
// it, so that a trial run never starts a program of the machine.
std::string CloserProgram(const std::string& file_name) {
  std::string native;
  FindCountedProcess(file_name, &native);
  std::string path = native.empty() ? common::FindProgramPath(file_name)
                                    : platform::system::FromNativePath(native);
  const std::string root = MachineRoot();
  return root.empty() || IsPathWithin(path, root) ? path : std::string();
}

// Starts the program with its close arguments until it is gone; true when it
// closed.
bool AskToClose(const std::string& file_name, const std::string& path, const std::string& arguments) {
  for (int i = 0; i < kCloseTries && !path.empty() && common::FileExists(path); ++i) {
    common::StartProgram(path, arguments, kShowNormal);
    common::WaitWithMessages(kCloseWaitMs);
    if (!IsCountedProgramRunning(file_name)) return true;
    common::WaitWithMessages(kCloseWaitMs);
  }
  return false;
}

}  // namespace

bool CInsWinApp::CloseOpenApp(const char* key) {
  const char* const line_key = key ? key : "App";
  const std::vector<StringArray> lines = ReadStepLines(setup_script_, "CloseOpenApp", line_key, 2);
  const std::vector<StringArray> term_lines = ReadStepLines(setup_script_, "CloseOpenApp", "Term", 1);
  std::vector<RunningApp> running;
  std::vector<StubbornApp> stubborn;
  for (const StringArray& line : lines) {
    const std::string file_name = common::GetFileName(line[0]);
    const std::string& close_arguments = line[1];
    const std::string restart = line.size() > 2 ? line[2] : std::string();
    const std::string display = line.size() > 3 && !line[3].empty() ? line[3] : file_name;
    if (!IsCountedProgramRunning(file_name)) continue;
    running.push_back({file_name, display});
    if (close_arguments.empty()) continue;
    const std::string path = CloserProgram(file_name);
    if (AskToClose(file_name, path, close_arguments)) {
      if (!restart.empty() && common::FileExists(path)) AddClosedProgram(path, restart);
    } else {
      stubborn.push_back({file_name, path, restart});
    }
  }

  for (const StubbornApp& app : stubborn) {
    if (!IsCountedProgramRunning(app.file_name)) continue;
    TerminateCountedProgram(app.file_name);
    if (!IsCountedProgramRunning(app.file_name)) AddClosedProgram(app.path, app.restart_arguments);
  }

  for (const StringArray& line : term_lines) {
    const std::string file_name = common::GetFileName(line[0]);
    for (int i = 0; i < kTermTries && IsCountedProgramRunning(file_name); ++i) {
      TerminateCountedProgram(file_name);
    }
  }

  for (const RunningApp& app : running) {
    while (IsCountedProgramRunning(app.file_name)) {
      const std::string question = vars_.GetVar("%IdsAppIsRunning%");
      if (question.empty()) return false;
      const int answer = ShowMessage(FillMessage(question, {app.display_name}), kAbortRetryIgnoreWarning);
      if (answer == platform::ui::kIdAbort) return false;
      if (answer != platform::ui::kIdRetry) break;
    }
  }
  return true;
}

void CInsWinApp::AddClosedProgram(const std::string& program, const std::string& arguments) {
  if (program.empty()) return;
  for (const std::string& closed : closed_programs) {
    if (closed == program) return;
  }
  closed_programs.push_back(program);
  closed_program_arguments.push_back(arguments);
}

void CInsWinApp::RestartClosedPrograms() {
  for (size_t i = 0; i < closed_programs.size() && i < closed_program_arguments.size(); ++i) {
    const std::string& program = closed_programs[i];
    if (!common::FileExists(program) || IsCountedProgramRunning(common::GetFileName(program)))
      continue;
    common::StartProgram(program, closed_program_arguments[i], kShowNormal);
  }
}

}  // namespace qob::installer
