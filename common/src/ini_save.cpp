// CIniFile: saving, and the new-file state.
#include <sys/stat.h>

#include "ini_grammar.h"
#include "platform/system/files.h"
#include "qob/common/file_deletion.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"

namespace qob::common {

namespace sys = platform::system;

namespace {

// "Archive only": the owner may write the file again, and the group too when
// the folder is writable by the group (a shared settings folder).
void AllowWriting(const std::string& native) {
  struct stat st {};
  if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  mode_t mode = st.st_mode | S_IWUSR;
  const size_t slash = native.rfind('/');
  struct stat folder {};
  if (slash != std::string::npos &&
      stat(slash == 0 ? "/" : native.substr(0, slash).c_str(), &folder) == 0 &&
      (folder.st_mode & S_IWGRP))
    mode |= S_IWGRP;
  chmod(native.c_str(), mode & 07777);
}

}  // namespace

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
  AllowWriting(native);
  if (!HasContent()) {
    DeleteFiles(path, kDeleteNormal);
    return true;
  }
  while (!text_.empty() && static_cast<unsigned char>(text_.back()) <= 32) text_.pop_back();
  text_ += "\r\n";
  // Written whole and renamed into place: a reader sees the old file or the
  // new one, and the new one has a stamp of its own. No write bits: the
  // read-only attribute.
  if (!sys::WriteWatchedFile(native, text_, 0444)) {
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
  if (!path.empty()) file_name_ = std::string(path);
  if (file_name_.empty()) return true;
  sys::FileLock lock;
  std::string native;
  if (edit_depth_ == 0 && auto_refresh_ && NativePathOf(file_name_, native)) {
    CreateFolderTree(GetParentFolder(file_name_));
    lock.Lock(native + ".lock", 0666);
  }
  const bool ok = WriteOut(file_name_);
  if (NativePathOf(file_name_, native)) stamp_ = sys::StampOfFile(native);
  cursor_ = 0;
  modified_ = !ok;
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
  const bool ok = WriteOut(target);
  std::string native;
  if (target == file_name_ && NativePathOf(target, native)) stamp_ = sys::StampOfFile(native);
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
}

}  // namespace qob::common
