/*
 * Base of the language and pair data objects. It builds file paths under a root folder from the
 * canonical name, and opens dictionaries with a fallback to importing their text form. It reads or
 * writes the whole object through an archive by calling Serialize. LoadArchive and SaveArchive
 * clear last_error_ first and set it on the first failing step. Saving writes a temporary file
 * beside the target and renames it into place only after every step succeeded.
 */
#include "qob/langdata/root_language_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "lexibase/lexibase.h"
#include "platform/archive/stream.h"
#include "platform/system/paths.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/language_codes.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/pattern/text_utils.h"

namespace qob {
namespace {

using platform::archive::Archive;
using platform::archive::FileStream;

// A root in Windows form ("C:\Data", "Data\Sub") takes "\" between names;
// any other takes "/".
bool IsWindowsForm(std::string_view folder) {
  // A drive letter such as "C:" is enough; otherwise the folder needs a backslash and no forward
  // slash, so a mixed "a\b/c" takes "/".
  if (folder.size() >= 2 && folder[1] == ':') return true;
  return folder.find('\\') != std::string_view::npos && folder.find('/') == std::string_view::npos;
}

// The name the storage library takes for a path text: a native path, still
// in Windows-1252 (the library converts it). A text that maps to no native
// path is given as it is, and the storage library refuses it.
std::string StorageFileName(const std::string& path) {
  std::string native;
  if (!platform::system::ToNativePath(path, native)) return path;
  return platform::system::FromNativePath(native);
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(CRootLanguageData, "CRootLanguageData", 1)

CRootLanguageData::CRootLanguageData() = default;

CRootLanguageData::CRootLanguageData(std::string name, std::string root_folder)
    : name_(std::move(name)), root_folder_(std::move(root_folder)) {}

CRootLanguageData::~CRootLanguageData() = default;

void CRootLanguageData::Serialize(Archive&) {}

std::string& CRootLanguageData::BuildPath(std::string& out, std::string_view name,
                                          bool language_before, bool language_after,
                                          std::string_view extension) const {
  out = GetRootFolder();
  if (out.empty()) {
    out = "\\";
  } else if (!platform::system::IsPathSeparator(out.back())) {
    out += IsWindowsForm(out) ? '\\' : '/';
  }
  // Example: with root "/data" and name "es", BuildPath("PNoun", true, false, ".DIC") gives
  // "/data/EsPNoun.DIC", so the caller's spelling of the name never reaches the file name.
  const std::string code = CanonicalDataName(GetName());
  if (language_before) out += code;
  out.append(name);
  if (language_after) out += code;
  ChangeFileExtension(out, extension);
  return out;
}

std::string CRootLanguageData::BuildPath(std::string_view name, bool language_before,
                                         bool language_after, std::string_view extension) const {
  std::string out;
  BuildPath(out, name, language_before, language_after, extension);
  return out;
}

bool CRootLanguageData::OpenDictionary(CHugeDic& dictionary, std::string_view name, int32_t mode,
                                       bool language_after) const {
  // The language code goes either before the name or after it, never both.
  const std::string path = BuildPath(name, !language_after, language_after, ".DIC");
  dictionary.Name = StorageFileName(path);
  if (dictionary.Open(mode, 0) == 1) return true;
  // When the binary dictionary does not open, the text form beside it is tried, as EsPNoun.TXT for
  // EsPNoun.DIC.
  std::string text_path = path;
  ChangeFileExtension(text_path, ".TXT");
  // The import creates the ".DIC" file under the stored name.
  dictionary.Name = StorageFileName(path);
  if (dictionary.ImportText(text_path, mode) == 1) return true;
  // A failed import closes the dictionary, so no half-open one is left.
  dictionary.Close();
  return false;
}

bool CRootLanguageData::SetDictionaryFileName(CHugeDic& dictionary, std::string_view name,
                                              int32_t /*mode*/, bool language_after) const {
  dictionary.Name = StorageFileName(BuildPath(name, !language_after, language_after, ".DIC"));
  return true;
}

std::unique_ptr<CSGrepArray> CRootLanguageData::LoadPatternArray(std::string_view name,
                                                                 bool replacing,
                                                                 bool numbered) const {
  return std::make_unique<CSGrepArray>(BuildPath(name, true, false, ".RE"), replacing, numbered);
}

// Succeeds only if the path converts, the file opens, Serialize reports no error, the stream read
// without failure and no bytes are left over.
bool CRootLanguageData::LoadArchive(const std::string& path) {
  last_error_.clear();
  std::string native;
  if (!platform::system::ToNativePath(path, native)) {
    last_error_ = path + ": not a usable path";
    return false;
  }
  std::unique_ptr<FileStream> stream(FileStream::Open(native, FileStream::Mode::kRead));
  if (!stream) {
    last_error_ = native + ": " + ErrnoText();
    return false;
  }
  Archive ar(*stream, Archive::Mode::kLoad);
  Serialize(ar);
  if (!ar.ok()) {
    last_error_ = native + ": " + ar.error();
    return false;
  }
  if (stream->Failed()) {
    last_error_ = native + ": the file could not be read";
    return false;
  }
  // Trailing bytes mean the file holds more than Serialize reads, so the load is refused even
  // though every member read.
  if (stream->Remaining() != 0) {
    last_error_ =
        native + ": " + std::to_string(stream->Remaining()) + " bytes follow the last member";
    return false;
  }
  return true;
}

bool CRootLanguageData::SaveArchive(const std::string& path) {
  last_error_.clear();
  std::string native;
  if (!platform::system::ToNativePath(path, native)) {
    last_error_ = path + ": not a usable path";
    return false;
  }
  std::string temp = native + ".XXXXXX";
  // mkostemp replaces the six X's with a unique suffix and creates the file, here with
  // close-on-exec.
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    last_error_ = native + ": " + ErrnoText();
    return false;
  }
  bool ok = false;
  {
    FileStream stream(fd, FileStream::Mode::kWrite);
    Archive ar(stream, Archive::Mode::kStore);
    Serialize(ar);
    if (!ar.ok()) {
      last_error_ = native + ": " + ar.error();
    } else if (!stream.Sync()) {
      last_error_ = native + ": the file could not be written";
    } else {
      ok = true;
    }
  }
  // mkostemp creates the file readable only by its owner, so the mode is widened to 0644 before
  // the data is flushed to disk.
  if (ok && (fchmod(fd, 0644) != 0 || fsync(fd) != 0)) {
    last_error_ = native + ": " + ErrnoText();
    ok = false;
  }
  // The descriptor is closed on every path. A close error replaces last_error_ only when nothing
  // failed before, so the first reason is kept.
  if (close(fd) != 0 && ok) {
    last_error_ = native + ": " + ErrnoText();
    ok = false;
  }
  // rename replaces an existing file in one step, so the target holds either its old contents or
  // the whole new file.
  if (ok && rename(temp.c_str(), native.c_str()) != 0) {
    last_error_ = native + ": " + ErrnoText();
    ok = false;
  }
  // On any failure the temporary file is removed and the target is left as it was.
  if (!ok) unlink(temp.c_str());
  return ok;
}

// Checks the user part when there is one, else the main part. A modified dictionary is flushed and
// Flush's result returned; any other LbIsModified result is returned as it is.
int CRootLanguageData::FlushIfModified(CHugeDic& dictionary) const {
  const LbHandle handle =
      dictionary.UserPartHandle != 0 ? dictionary.UserPartHandle : dictionary.MainHandle;
  const int modified = LbIsModified(handle);
  if (modified == 1) return dictionary.Flush();
  return modified;
}

}  // namespace qob
