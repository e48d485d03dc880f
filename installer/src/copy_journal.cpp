// The copy step's journal: what one run changed on disk, so that a failed
// install undoes that and nothing else.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "qob/common/shared_files.h"
#include "qob/common/win_init.h"
#include "qob/installer/file_copy.h"

namespace qob::installer {

namespace {

// Names tried for a back-up before giving up: another file of the same name
// may stand there already.
constexpr int kBackUpNameTries = 100;

}  // namespace

void CopyJournal::FolderMade(std::string native) { changes_.push_back({kFolderMade, std::move(native), {}, 0}); }

void CopyJournal::FileMade(std::string native) { changes_.push_back({kFileMade, std::move(native), {}, 0}); }

void CopyJournal::CountRaised(std::string path) { changes_.push_back({kCountRaised, std::move(path), {}, 0}); }

void CopyJournal::Deferred(std::string target, std::string source) {
  changes_.push_back({kDeferred, std::move(target), std::move(source), 0});
}

void CopyJournal::SourceMoved(std::string source_native, std::string target_native) {
  changes_.push_back({kSourceMoved, std::move(source_native), std::move(target_native), 0});
}

bool CopyJournal::KeepBackUp(const std::string& native) {
  struct stat info {};
  if (::lstat(native.c_str(), &info) != 0) return false;
  // A second link to the file is the file itself, owner and times
  // included; a copy serves where links cannot be made.
  for (int n = 0; n < kBackUpNameTries; ++n) {
    const std::string backup =
        native + ".~rollback" + std::to_string(::getpid()) + "-" + std::to_string(n);
    const bool kept = ::link(native.c_str(), backup.c_str()) == 0 ||
                      (errno != EEXIST && S_ISREG(info.st_mode) && CopyFileWithTimes(native, backup, true));
    if (kept) {
      changes_.push_back({kFileReplaced, native, backup, static_cast<unsigned>(info.st_mode & 07777)});
      return true;
    }
    struct stat there {};
    if (::lstat(backup.c_str(), &there) != 0) return false;  // not a clash of names
  }
  return false;
}

void CopyJournal::DropLastBackUp() {
  if (changes_.empty() || changes_.back().kind != kFileReplaced) return;
  ::unlink(changes_.back().other.c_str());
  changes_.pop_back();
}

void CopyJournal::Undo() {
  for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
    switch (change->kind) {
      case kFolderMade:
        ::rmdir(change->path.c_str());  // only while empty
        break;
      case kFileMade:
        ::unlink(change->path.c_str());
        break;
      case kFileReplaced:
        if (::rename(change->other.c_str(), change->path.c_str()) == 0)
          ::chmod(change->path.c_str(), change->mode);
        break;
      case kCountRaised:
        common::ReleaseSharedDllRef(change->path);
        break;
      case kDeferred: {
        common::CWinInit pending;
        pending.RemoveRename("rename", "NUL", change->path);
        pending.RemoveRename("rename", change->path, change->other);
        break;
      }
      case kSourceMoved: {
        struct stat info {};
        if (::lstat(change->path.c_str(), &info) != 0) CopyFileWithTimes(change->other, change->path, true);
        break;
      }
    }
  }
  changes_.clear();
}

void CopyJournal::Forget() {
  for (const Change& change : changes_) {
    if (change.kind == kFileReplaced) ::unlink(change.other.c_str());
  }
  changes_.clear();
}

}  // namespace qob::installer
