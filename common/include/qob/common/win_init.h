// CWinInit: files and folders to move, replace or delete at the next start
// of the system, and the withdrawal of such registrations.
//
// A registration is a pair (target, source): the source is the existing
// file or folder, the target its new path or one of the words "NUL" (delete
// the file) and "DIRNUL" (delete the folder), compared without case.
//
// On the NT family (GetPlatformId() == 2, the road taken here) the
// registrations are the pending list of platform/system's
// pending_operations.h, edited at once, each operation in one locked group
// (paths compare byte for byte: native names differ by case). On the 9x family (any other
// identifier; tests switch through OverridePlatformId) they are
// "target=source" lines of a section of WININIT.INI in the system root
// folder, read once by the constructor and written once by Save or the
// destructor (after copying the old file to WININIT.bak).
//
// One object per batch of operations, on one thread. Callers read
// `entriesChanged` before the object goes to learn that a restart is
// needed. Nothing is locked against other programs editing WININIT.INI
// between the constructor and the destructor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

class QOB_COMMON_API CWinInit {
 public:
  // Computes `iniPath` and loads the file (9x family).
  CWinInit();
  // Saves when `fileDirty` is set.
  virtual ~CWinInit();
  CWinInit(const CWinInit&) = delete;
  CWinInit& operator=(const CWinInit&) = delete;

  // Withdraws every registration equal to (target, source) in `section`
  // ("rename" and "[rename]" are one section). True when one was removed.
  // Nothing happens (false) when any argument is empty.
  bool RemoveRename(std::string_view section, std::string_view target, std::string_view source);

  // Registers (target, source), withdrawing an equal registration first so
  // that it is never there twice. `entriesChanged` tells whether it was
  // recorded. Nothing happens when any argument is empty.
  void AddRename(std::string_view section, std::string_view target, std::string_view source);

  // Reads `path` (empty: `iniPath`) into `lines` (9x family); clears both
  // flags. False when the file does not open (then `lines` is empty).
  bool Load(std::string_view path = {});

  // Writes `lines` to `iniPath` (9x family), keeping the old file as
  // WININIT.bak; with nothing but section headers left, no file is written.
  // Clears `fileDirty` once written (on the NT family, at once).
  bool Save();

  // Set when an operation added or removed a registration.
  bool entriesChanged = false;
  // Set with entriesChanged; the destructor saves while it is set.
  bool fileDirty = false;
  // WININIT.INI in the system root folder (a system path text).
  std::string iniPath;
  // The file's lines, each trimmed of blanks, tabs and line ends; no empty
  // lines.
  std::vector<std::string> lines;

 private:
  bool IsNt() const;
  int FindSection(const std::string& header) const;
  // The index after the last line of the section that starts at `header`.
  size_t SectionEnd(size_t header) const;
  bool RemoveRenameNt(std::string_view target, std::string_view source);
  bool RemoveRename9x(std::string_view section, std::string_view target, std::string_view source);
};

// "[" put in front and "]" behind a section name that lacks them.
QOB_COMMON_API std::string MakeSectionName(std::string_view name);

// The lines of a WININIT.INI text: split at line ends, each trimmed of
// blanks, tabs and line ends, empty ones left out. Linear in the text.
QOB_COMMON_API std::vector<std::string> WinInitLines(std::string_view text);

// Cuts every occurrence of `pattern` (one pending pair, NULs included,
// compared byte for byte) that starts a pair of the pending-list data; the
// walk ends at an empty source string. True when something was cut.
QOB_COMMON_API bool CutPendingPairs(std::string& data, std::string_view pattern);

// True for the deletion words "NUL" and "DIRNUL" (any case).
QOB_COMMON_API bool IsDeletionTarget(std::string_view target);

}  // namespace qob::common
