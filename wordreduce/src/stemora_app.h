// CStemoraApp: the state of the word reduction library — its language
// slots and where their data is found.
//
// The library holds one application object (Instance()) from load to unload;
// the exported functions work on it. A slot goes from empty to open with a
// successful Open and stays open (Close changes nothing) until the object is
// destroyed, which releases every slot and its dictionaries. A failed Open
// leaves the slot empty, and a later Open tries again.
//
// Root folder of a slot's data file: the data path when set; else, when a
// registry path is set, the value "QobRootDir" of HKEY_LOCAL_MACHINE\<registry
// path>, read into a buffer of 520 bytes that the object keeps (a failed read
// leaves the buffer as it was: empty until some read has succeeded); else no
// folder, and the file is looked for under "\".
//
// Thread safety: one mutex guards the slot table and the paths, so a
// reduction may look a slot up while another thread opens a different one.
// The text DataPathText() returns stays valid until the next SetDataPath.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "stm_dic_ref.h"

namespace stemora {

// The number of a slot given as decimal text, read as the usual decimal
// conversion does: leading blanks (space, tab, line feed, vertical tab, form
// feed, carriage return), an optional sign, then digits up to the first
// non-digit; no digits give 0. A value beyond the range of int is clamped.
// A null text gives -1, which names no slot.
int ParseSlotText(const char* text);

class CStemoraApp {
 public:
  // Slots 0 to 9.
  static constexpr int kSlotCount = 10;
  // Size of the buffer for the registry value QobRootDir, its closing zero
  // included.
  static constexpr size_t kRootDirBufferSize = 520;

  // The library's application object.
  static CStemoraApp& Instance();

  // Ten empty slots, no paths.
  CStemoraApp();
  // Releases every open slot.
  ~CStemoraApp();
  CStemoraApp(const CStemoraApp&) = delete;
  CStemoraApp& operator=(const CStemoraApp&) = delete;

  static bool IsValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

  // 1 when the slot is open (already: its file is not read again; or now);
  // 0 when it cannot be opened or the number names no slot.
  int Open(int slot);
  // 1 for a slot number 0 to 9 (the slot stays open and loaded); 0 else.
  int Close(int slot);
  // The open slot, or null (also for a number that names no slot).
  CStmDicRef* FindSlot(int slot) const;

  // Null gives the empty text.
  void SetDataPath(const char* folder);
  void SetRegPath(const char* key_path);
  // The data path; empty when never set.
  const char* DataPathText() const;

  // The root folder Open would use now (reads the registry when it has to).
  std::string RootFolder();
  // Why the last Open that failed did; empty when it succeeded.
  std::string LastOpenError() const;

 private:
  std::string RootFolderLocked();

  mutable std::mutex mu_;
  std::string reg_path_;
  std::string data_path_;
  std::string root_dir_buffer_;
  std::string last_open_error_;
  std::array<std::unique_ptr<CStmDicRef>, kSlotCount> slots_;
};

}  // namespace stemora
