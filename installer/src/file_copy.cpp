// The copy step: every file line of [CopyFiles] and [MoveFiles] copied to its
// target, a failed copy asked about or left for the next restart, and the
// write test of the target folders.
#include "qob/installer/file_copy.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/text/case_table.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_deletion.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shared_files.h"
#include "qob/common/wildcard.h"
#include "qob/common/win_init.h"
#include "qob/installer/file_steps.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/message_fill.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

constexpr const char* kFileSections[2] = {"CopyFiles", "MoveFiles"};
constexpr unsigned kAbortRetryIgnoreQuestion = 0x142;

bool SameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && platform::text::ToUpper(a) == platform::text::ToUpper(b);
}

// Whether `source` is the running installer's own program file (the same
// file, whatever the path that names it). Only that file is left alone when
// it cannot be copied: the running program holds it. A product file is
// judged by what it is, never by its name.
bool IsRunningInstallerFile(const std::string& source, const std::string& program) {
  std::string native_source, native_program;
  if (program.empty() || !common::NativePathOf(source, native_source) ||
      !common::NativePathOf(program, native_program)) {
    return false;
  }
  struct stat a {}, b {};
  return ::stat(native_source.c_str(), &a) == 0 && ::stat(native_program.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The line's items: false for a line that ends its section.
bool FileLineParts(const StringArray& items, std::string& source, std::string& target,
                   uint32_t& flags) {
  if (items.size() < 2) return false;
  source = items[0];
  target = items[1];
  flags = FileLineFlags(items.size() > 2 ? std::string_view(items[2]) : std::string_view());
  return true;
}

// Whether anything, a link included, stands at the native path.
bool IsPresent(const std::string& native) {
  struct stat info {};
  return ::lstat(native.c_str(), &info) == 0;
}

// Records in the copy journal the files a [MoveFiles] line is about to
// delete at its source, each with the copy that can stand in for it.
void RecordMovedSources(RunContext& run, const std::string& source, const std::string& target) {
  std::string native_source, native_target;
  if (!common::HasWildcards(source)) {
    if (common::NativePathOf(source, native_source) && common::NativePathOf(target, native_target))
      run.Journal().SourceMoved(native_source, native_target);
    return;
  }
  const std::string folder = common::GetParentFolder(source);
  std::string native_folder;
  if (!common::NativePathOf(folder.empty() ? std::string(".") : folder, native_folder)) return;
  common::ListMatching(native_folder, common::GetFileName(source),
                       [&](const common::FolderEntry& entry) {
                         if (!entry.is_folder &&
                             common::NativePathOf(common::MakePath(target, entry.name), native_target))
                           run.Journal().SourceMoved(entry.native_path, native_target);
                         return true;
                       });
}

bool CopyFileLine(RunContext& run, const std::string& section, const StringArray& items) {
  std::string source, target;
  uint32_t flags = kFileNormal;
  FileLineParts(items, source, target, flags);
  if (SameTextNoCase(source, target)) return true;

  std::vector<std::string> counted;
  run.line_shared_targets = &counted;
  struct Reset {
    std::vector<std::string>*& slot;
    ~Reset() { slot = nullptr; }
  } reset{run.line_shared_targets};

  bool copied = false;
  for (;;) {
    if (CopyFileEntry(run, source, target, flags, false)) {
      copied = true;
      break;
    }
    if (IsRunningInstallerFile(
            source, run.ProgramPath().empty() ? common::GetModulePath("") : run.ProgramPath()))
      return true;
    if (common::FileExists(source) && common::FileExists(target)) break;
    const std::string text =
        FillMessage(run.Vars().GetVar("%IdsCantCopyFile%"), {std::string_view(source), target});
    const int answer = run.ShowMessage(text, kAbortRetryIgnoreQuestion);
    if (answer == platform::ui::kIdAbort) return false;
    if (answer != platform::ui::kIdRetry) break;
  }

  if (!copied) {
    // The replacement waits for the restart. Only an existing single file
    // can be moved then: registering the target's deletion for a source that
    // is missing (or a pattern, which names no file) would lose the
    // installed file at the restart and put nothing in its place.
    std::string native;
    const bool source_is_file = !common::HasWildcards(source) &&
                                common::NativePathOf(source, native) &&
                                ReadFileStatus(native).regular;
    if (source_is_file && MayChangePath(target, "file copy")) {
      const bool deletion = common::RenameAtReboot("NUL", target);
      const bool move = common::RenameAtReboot(target, source);
      if (deletion || move) run.Journal().Deferred(target, source);
      if (deletion || move) run.restart_needed = true;
      run.deferred_sources.push_back(source);
    }
    return true;
  }
  if (section == "MoveFiles") {
    // The source is removed like every other file the installer removes:
    // through the deletion guard and, with a machine root, inside it only.
    if (!MayRemoveFile(source, "file move")) return true;
    RecordMovedSources(run, source, target);
    int restart = 0;
    common::DeleteFiles(source, common::kDeleteNormal, &restart);
    if (restart) run.restart_needed = true;
  }
  return true;
}

}  // namespace

bool CopyFiles(RunContext& run) {
  long long total = 0;
  StringArray items;
  for (const char* section : kFileSections) {
    for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 2;
         n = run.SetupScript().FindNextKeyList("File", items)) {
      ++total;
    }
  }
  run.Progress().SetMessage(run.Vars().GetVar("%IdsCopyingFiles%"));
  run.Progress().StartProgress();
  run.deferred_sources.clear();

  long long handled = 0;
  for (const char* section : kFileSections) {
    for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 2;
         n = run.SetupScript().FindNextKeyList("File", items)) {
      // The handling of a line reads nothing of the script, so the cursor
      // still stands after this line when the next one is looked for.
      const StringArray line = items;
      run.UninstallLog().AppendKeyList(section, "File", line);
      run.Progress().StepProgress(handled++, total);
      run.PumpMessages();
      if (!CopyFileLine(run, section, line)) return false;
    }
  }
  // Nothing will be undone now: the back-ups go.
  run.Journal().Forget();
  run.Progress().StepProgress(total, total);
  run.PumpMessages();
  run.Progress().HideProgress();
  return true;
}

bool CopyFileEntry(RunContext& run, const std::string& source, const std::string& target,
                   uint32_t flags, bool fail_if_exists) {
  if (common::HasWildcards(source))
    return CopyWildcardFiles(run, source, target, flags, fail_if_exists);
  return CopySingleFile(run, source, target, flags, fail_if_exists);
}

bool CopySingleFile(RunContext& run, const std::string& source, const std::string& target,
                    uint32_t flags, bool fail_if_exists) {
  std::string native_source, native_target;
  if (!common::NativePathOf(target, native_target) || !MayChangePath(target, "file copy")) {
    return false;
  }
  const std::string folder = common::GetParentFolder(target);
  if (!folder.empty() && !common::FileExists(folder)) {
    std::vector<std::string> created;
    common::internal::CreateFolderTree(folder, &created);
    for (std::string& made : created) run.Journal().FolderMade(std::move(made));
  }

  if (flags & kFileShared) {
    const bool counted = run.line_shared_targets &&
                         std::find(run.line_shared_targets->begin(), run.line_shared_targets->end(),
                                   target) != run.line_shared_targets->end();
    if (!counted) {
      common::AddSharedDllRef(target);
      run.Journal().CountRaised(target);
      if (run.line_shared_targets) run.line_shared_targets->push_back(target);
    }
  } else if (!common::FileExists(target)) {
    common::DropSharedDllRefs(target);
  }

  if (!common::NativePathOf(source, native_source)) return false;
  const FileStatus from = ReadFileStatus(native_source);
  if (!from.regular) return false;
  const FileStatus to = ReadFileStatus(native_target);
  bool result = true;
  if (to.exists && (flags & kFileNoOverwrite) && from.write_time <= to.write_time) {
    result = true;
  } else {
    // Whatever stands at the target's name (a link too) is kept until the
    // run is over, so that a failed install can put it back.
    const bool present = IsPresent(native_target);
    if (present && !run.Journal().KeepBackUp(native_target)) return false;
    if (to.exists) MakeOwnerWritable(native_target);
    if (!CopyFileWithTimes(native_source, native_target, fail_if_exists)) {
      if (present) run.Journal().DropLastBackUp();
      return false;
    }
    if (!present) run.Journal().FileMade(native_target);
  }
  common::CWinInit pending;
  pending.RemoveRename("rename", "NUL", target);
  return result;
}

bool CopyWildcardFiles(RunContext& run, const std::string& pattern,
                       const std::string& target_folder, uint32_t flags, bool fail_if_exists) {
  const std::string folder = common::GetParentFolder(pattern);
  std::string native_folder;
  if (!common::NativePathOf(folder.empty() ? std::string(".") : folder, native_folder)) return true;
  // The matches are listed first, so that files the copy adds to a target
  // inside the pattern's own folder are not copied again.
  std::vector<std::string> names;
  common::ListMatching(native_folder, common::GetFileName(pattern),
                       [&names](const common::FolderEntry& entry) {
                         if (!entry.is_folder) names.push_back(entry.name);
                         return true;
                       });
  for (const std::string& name : names) {
    if (!CopySingleFile(run, common::MakePath(folder, name), common::MakePath(target_folder, name),
                        flags, fail_if_exists)) {
      return false;
    }
  }
  return true;
}

bool CanWriteTargetFolders(RunContext& run) {
  run.SetupScript().SetEvalConditions(false);
  StringArray accepted;
  StringArray items;
  bool writable = true;
  for (const char* section : kFileSections) {
    for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 2 && writable;
         n = run.SetupScript().FindNextKeyList("File", items)) {
      const std::string source_folder = common::GetParentFolder(items[0]);
      const std::string target_folder = common::GetParentFolder(items[1]);
      if (SameTextNoCase(source_folder, target_folder)) continue;
      if (std::find(accepted.begin(), accepted.end(), target_folder) != accepted.end()) continue;
      if (target_folder.find('%') == std::string::npos &&
          (!MayChangePath(target_folder, "folder test") || !common::IsFolderWritable(target_folder))) {
        writable = false;
        break;
      }
      accepted.push_back(target_folder);
    }
    if (!writable) break;
  }
  run.SetupScript().SetEvalConditions(true);
  return writable;
}

bool CreateDirs(RunContext& run) {
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "CreateDir", "Dir", 1)) {
    if (line[0].empty() || !MayChangePath(line[0], "folder creation")) continue;
    std::vector<std::string> created;
    common::internal::CreateFolderTree(line[0], &created);
    for (std::string& made : created) run.Journal().FolderMade(std::move(made));
  }
  return true;
}

}  // namespace qob::installer
