// Closing running programs before files are replaced, and starting them
// again at the end of the run.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/shortcut.h"
#include "qob/common/trusted_program.h"
#include "qob/installer/close_programs.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/message_fill.h"
#include "qob/installer/program_steps.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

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
  ProgramOwner owner;
};

// The product's own running copy of a program: its file (a path text) and
// who runs it. Empty path: none of the running copies is the product's.
struct ProductCopy {
  std::string path;
  ProgramOwner owner;
};

// Whether the native program file is the installed product's own: inside
// one of the product's folders, and a file that no one but root or the
// installing user could have put or changed there, reached without a link.
// Anything else (a file of the same name in a user's home folder, one that
// others may write) is never started by the installer, whose rights are
// not the user's.
bool IsProductProgram(const std::string& native, const std::vector<std::string>& folders) {
  if (native.empty() || !common::IsTrustedProgramFile(native)) return false;
  const std::string path = platform::system::FromNativePath(native);
  for (const std::string& folder : folders) {
    if (!folder.empty() && IsPathWithin(path, folder)) return true;
  }
  return false;
}

// The running copy of the program whose file is the product's own: the
// running program's file, else the one the machine's records name (when
// the system does not show another user's program file). Under a root the
// file must lie inside it as well.
ProductCopy FindProductCopy(const std::string& file_name, const std::vector<std::string>& folders) {
  const std::string root = MachineRoot();
  for (const platform::system::RunningProcess& process : ListCountedProcesses(file_name)) {
    if (process.user_id == static_cast<uid_t>(-1) || process.group_id == static_cast<gid_t>(-1))
      continue;
    std::string native = process.executable;
    if (native.empty() && !common::NativePathOf(common::FindProgramPath(file_name), native)) continue;
    if (!IsProductProgram(native, folders)) continue;
    const std::string path = platform::system::FromNativePath(native);
    if (!root.empty() && !IsPathWithin(path, root)) continue;
    return {path, {process.user_id, process.group_id}};
  }
  return {};
}

// Starts the program with its close arguments, as the user who runs it,
// until it is gone; true when it closed.
bool AskToClose(const std::string& file_name, const ProductCopy& copy, const std::string& arguments) {
  for (int i = 0; i < kCloseTries && !copy.path.empty() && common::FileExists(copy.path); ++i) {
    common::StartProgramAs(copy.path, arguments, copy.owner.user, copy.owner.group);
    common::WaitWithMessages(kCloseWaitMs);
    if (!IsCountedProgramRunning(file_name)) return true;
    common::WaitWithMessages(kCloseWaitMs);
  }
  return false;
}

}  // namespace

std::vector<std::string> ProductFolders(RunContext& run, const std::string& program) {
  std::vector<std::string> folders;
  if (const std::string folder = common::GetParentFolder(program); !folder.empty())
    folders.push_back(folder);
  if (const std::string install = run.Vars().GetVar("%InstallDir%");
      !install.empty() && install.find('%') == std::string::npos)
    folders.push_back(install);
  return folders;
}

bool CloseOpenApp(RunContext& run, const char* key) {
  const char* const line_key = key ? key : "App";
  const std::vector<StringArray> lines =
      ReadStepLines(run.SetupScript(), "CloseOpenApp", line_key, 2);
  const std::vector<StringArray> term_lines =
      ReadStepLines(run.SetupScript(), "CloseOpenApp", "Term", 1);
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
    // A copy that is not the product's own is never started: it is ended
    // below like a program that ignores its close request, and not started
    // again.
    const ProductCopy copy = FindProductCopy(file_name, ProductFolders(run, line[0]));
    if (AskToClose(file_name, copy, close_arguments)) {
      if (!restart.empty() && common::FileExists(copy.path))
        AddClosedProgram(run, copy.path, restart, copy.owner);
    } else {
      stubborn.push_back({file_name, copy.path, restart, copy.owner});
    }
  }

  for (const StubbornApp& app : stubborn) {
    if (!IsCountedProgramRunning(app.file_name)) continue;
    TerminateCountedProgram(app.file_name);
    if (!IsCountedProgramRunning(app.file_name))
      AddClosedProgram(run, app.path, app.restart_arguments, app.owner);
  }

  for (const StringArray& line : term_lines) {
    const std::string file_name = common::GetFileName(line[0]);
    for (int i = 0; i < kTermTries && IsCountedProgramRunning(file_name); ++i) {
      TerminateCountedProgram(file_name);
    }
  }

  for (const RunningApp& app : running) {
    while (IsCountedProgramRunning(app.file_name)) {
      const std::string question = run.Vars().GetVar("%IdsAppIsRunning%");
      if (question.empty()) return false;
      const int answer =
          run.ShowMessage(FillMessage(question, {app.display_name}), kAbortRetryIgnoreWarning);
      if (answer == platform::ui::kIdAbort) return false;
      if (answer != platform::ui::kIdRetry) break;
    }
  }
  return true;
}

void AddClosedProgram(RunContext& run, const std::string& program, const std::string& arguments,
                      const ProgramOwner& owner) {
  if (program.empty()) return;
  for (const std::string& closed : run.closed_programs) {
    if (closed == program) return;
  }
  run.closed_programs.push_back(program);
  run.closed_program_arguments.push_back(arguments);
  run.closed_program_owners.push_back(owner);
}

void RestartClosedPrograms(RunContext& run) {
  const size_t count = std::min({run.closed_programs.size(), run.closed_program_arguments.size(),
                                 run.closed_program_owners.size()});
  for (size_t i = 0; i < count; ++i) {
    const std::string& program = run.closed_programs[i];
    if (!common::FileExists(program) || IsCountedProgramRunning(common::GetFileName(program)))
      continue;
    // The install may have replaced the file: it is judged again.
    std::string native;
    if (!common::NativePathOf(program, native) || !common::IsTrustedProgramFile(native)) continue;
    const ProgramOwner& owner = run.closed_program_owners[i];
    common::StartProgramAs(program, run.closed_program_arguments[i], owner.user, owner.group);
  }
}

}  // namespace qob::installer
