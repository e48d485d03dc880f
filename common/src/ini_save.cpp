// CIniFile: saving, the file's lock, and the new-file state.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ini_grammar.h"
#include "ini_lock.h"
#include "platform/system/files.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"

namespace qob::common {

namespace sys = platform::system;

CIniFile::LockScope::LockScope(CIniFile& file, const std::string& native) : file_(file) {
  const std::string target = sys::FinalLinkTarget(native);
  // Not recursive: a second lock of the same file by this process would
  // wait for ever.
  if (file_.locked_path_ == target) return;
  if (!lock_.Lock(target + ".lock", 0666)) return;
  previous_ = std::move(file_.locked_path_);
  file_.locked_path_ = target;
  owner_ = true;
}

CIniFile::LockScope::~LockScope() {
  if (!owner_) return;
  file_.locked_path_ = std::move(previous_);
  // The lock file lives only while someone holds it: removed under the
  // lock, it never outlives a save (nor the file, which a save may delete).
  lock_.UnlockAndRemove();
}

bool CIniFile::HasContent() const {
  for (size_t p = ini::SkipBlanks(text_, 0); p < text_.size(); p = ini::NextLine(text_, p)) {
    if (!ini::IsBreak(text_[p]) && text_[p] != '[') return true;
  }
  return false;
}

bool CIniFile::WriteOut(const std::string& path) {
  std::string native;
  if (!NativePathOf(path, native)) {
    last_error_ = kIniCannotCreate;
    return false;
  }
  const std::string parent = GetParentFolder(path);
  if (!parent.empty() && !FileExists(parent)) CreateFolderTree(parent);
  // A link stays a link: its target is what gets written or deleted.
  const std::string target = sys::FinalLinkTarget(native);
  // Every writer holds the lock while it has a temporary file, so the ones
  // there now belong to writers that died.
  if (locked_path_ == target) sys::RemoveStaleTempFiles(target);
  if (!HasContent()) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return true;
      last_error_ = kIniCannotCreate;
      return false;
    }
    // Only a file is deleted; a FIFO, a folder or a device under the name
    // stays, and the save says so.
    if (!S_ISREG(st.st_mode) || unlink(target.c_str()) != 0) {
      last_error_ = kIniCannotCreate;
      return false;
    }
    return true;
  }
  while (!text_.empty() && static_cast<unsigned char>(text_.back()) <= 32) text_.pop_back();
  text_ += "\r\n";
  header_known_ = false;
  // Written whole and renamed into place: a reader sees the old file or the
  // new one, and the new one has a stamp of its own. A new file has no
  // write bits (the read-only attribute); a replaced one keeps its mode.
  if (!sys::WriteWatchedFile(target, text_, 0444)) {
    last_error_ = kIniCannotCreate;
    return false;
  }
  return true;
}

bool CIniFile::SaveLocked(std::string_view path) {
  last_error_ = kIniNoError;
  if (read_only_) {
    last_error_ = kIniReadOnly;
    return false;
  }
  if (!has_text_) {
    last_error_ = kIniNothingToSave;
    return false;
  }
  // Saved under another name, the text becomes that file's whole text.
  const bool renamed = !path.empty() && path != file_name_;
  if (!path.empty()) file_name_ = std::string(path);
  if (file_name_.empty()) return true;
  std::string native;
  if (!NativePathOf(file_name_, native)) {
    last_error_ = kIniCannotCreate;
    return false;
  }
  CreateFolderTree(GetParentFolder(file_name_));  // for the lock file too
  LockScope lock(*this, native);
  if (renamed) {
    new_text_ = true;
  } else if (IsFileChanged()) {
    // Another writer saved since this text was read: the unsaved edits go
    // onto its text, so that nothing it saved is lost.
    ReloadMerged();
    if (!has_text_) {  // the file cannot be read now; Load set the error
      modified_ = true;
      return false;
    }
  }
  const bool ok = WriteOut(file_name_);
  stamp_ = sys::StampOfFile(native);
  cursor_ = 0;
  modified_ = !ok;
  if (ok) {
    pending_.clear();
    replayable_ = true;
    new_text_ = false;
  }
  return ok;
}

bool CIniFile::Save(std::string_view path) { return SaveLocked(path); }

bool CIniFile::SaveAs(std::string_view path) {
  last_error_ = kIniNoError;
  if (!has_text_ || path.empty()) {
    last_error_ = kIniNothingToSave;
    return false;
  }
  const std::string target(path);
  std::string native;
  if (!NativePathOf(target, native)) {
    last_error_ = kIniCannotCreate;
    return false;
  }
  CreateFolderTree(GetParentFolder(target));
  LockScope lock(*this, native);
  const bool ok = WriteOut(target);
  if (target == file_name_) stamp_ = sys::StampOfFile(native);
  return ok;
}

void CIniFile::CreateNew(std::string_view path) {
  Free();
  SetFileName(path);
  read_only_ = false;
  loaded_ = true;
  modified_ = true;
  auto_refresh_ = true;
  last_error_ = kIniNoError;
  pending_.clear();
  replayable_ = true;
  new_text_ = true;
}

}  // namespace qob::common
