// CHugeDic: one logical dictionary over up to 20 Lexibase handles ("parts").
//
// Parts are kept in search order: an optional user part first, speciality
// parts after it, the main part last. Keyed look-ups search the parts in that
// order and stop at the first hit; navigation (First, Last, Next, Previous)
// walks all parts as one list sorted by key, where among equal keys the part
// with the lower index wins. Every dictionary of the engine is a CHugeDic,
// and whole dictionaries are embedded in the data archives (Serialize).
//
// Stored data. Keys are stored as they are. Data is stored as its bytes
// followed by one zero byte; unless the dictionary is plain (property 15 of
// the main handle is "DW", or property 6 has bit 0x10), every data byte but
// that terminating zero is stored as its bitwise complement ("ab" is stored
// as 9E 9D 00). Reads take the stored size, undo the complement and end the
// text at its first zero byte, so callers only ever see clear text; a data
// text never holds a zero byte of its own.
//
// Ownership. The object owns the handles it opened or was given, and closes
// them when it releases a part, unless property 17 of the handle has bit
// 0x100 (the keep value "256", written by InsertPart with keep): such a
// borrowed handle is only forgotten. The object owns its mutex.
//
// One contract for every deliverable. The engine hands pointers to its
// dictionary objects to the word reduction library, the spell checker, the
// component server and the dictionary editor, which read the public fields
// below and call the methods with their own copy of this library; the
// engine keeps ownership and no receiver frees an object handed to it. So
// the fields keep this order and these types, the mutex name stays "_%lx_"
// of the main handle, and the keep value stays "256".
//
// Thread safety. One object is used by one thread at a time. Objects that
// hold the same main handle, in any deliverable of the process, take turns
// in the locked operations: each waits without time-out on the process-wide
// recursive mutex named "_%lx_" after the main handle (lower-case hex, no
// leading zeros) around Flush, ContainsKey, GetCount, Find, DeleteCurrent,
// FindLongestPrefix, FindLongestSuffix, Lookup, ReadPlainFlag, AddEntry,
// PutEntry and Close. The owning thread may take it again, so a locked
// operation may call another. Navigation, FindKey, FindInParts,
// FindExactOrPartial, HasKeyStartingWith, the reads of the current entry,
// SetPosition, the part operations and Serialize run unlocked. Before
// AttachMain there is no mutex and the locked operations run unlocked.
//
// Invariants: the first PartCount elements of Parts are distinct nonzero
// handles and PartCount <= kMaxParts; 0 <= CurrentPart < PartCount whenever
// PartCount > 0; MainHandle, when there are parts, is the last one (only
// AttachFromFile on a dictionary that has parts appends after it);
// UserPartHandle, when nonzero, is Parts[0].
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lexibase/lexibase.h"
#include "platform/archive/archive.h"
#include "platform/archive/serializable.h"
#include "platform/system/named_mutex.h"
#include "qob/dictionary/api.h"

namespace qob {

// The named system mutex of a dictionary: "_%lx_" formed from its main
// handle, shared by every object of the process that holds that handle.
class QOB_DICTIONARY_API CHugeDicMutex {
 public:
  explicit CHugeDicMutex(LbHandle main_handle);
  // The name for `main_handle`: "_" + lower-case hex + "_".
  static std::string NameFor(LbHandle main_handle);
  // Waits without time-out; the owning thread may lock again.
  void Lock();
  void Unlock();
  const std::string& Name() const { return mutex_.Name(); }

 private:
  platform::system::NamedMutexHandle mutex_;
};

// Why ImportText refused a file: the first line at fault (numbered from 1;
// 0 when no single line is to blame) and the reason.
struct TextImportError {
  int64_t line = 0;
  std::string reason;
};

class QOB_DICTIONARY_API CHugeDic : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CHugeDic)

 public:
  // Size of the part array; InsertPart stops one short of it.
  static constexpr int kMaxParts = 20;
  // Maximum size handed to Lexibase when a file is created.
  static constexpr int32_t kDefaultPartSize = 15000000;
  // The two fixed creation numbers of every dictionary file.
  static constexpr int32_t kCreateParam1 = 34;
  static constexpr int32_t kCreateParam2 = 25;
  // Storage properties read and written here.
  static constexpr int32_t kPropertyFlags = 6;       // bit 0x10: plain
  static constexpr int32_t kPropertyPlainMark = 15;  // "DW": plain
  static constexpr int32_t kPropertyKeep = 17;       // bit 0x100: never close
  static constexpr int32_t kFlagPlain = 0x10;
  static constexpr int32_t kKeepBit = 0x100;
  static constexpr const char* kKeepValue = "256";

  // ---- fields (one layout for every deliverable; see the file comment) ----

  // File name of the main part: set by Create, used by Open and by
  // ImportText when it creates the file.
  std::string Name;
  // The main part; 0 = none.
  LbHandle MainHandle = 0;
  // The user part; 0 = none. When nonzero it is Parts[0].
  LbHandle UserPartHandle = 0;
  // Index into Parts of the part whose position is the dictionary's
  // position; reads of the current entry read this part.
  int32_t CurrentPart = 0;
  // Maximum size handed to Lexibase when a file is created.
  int32_t PartSize = kDefaultPartSize;
  // The parts in search order; the first PartCount are used.
  std::array<LbHandle, kMaxParts> Parts{};
  // Number of used elements of Parts.
  int32_t PartCount = 0;
  // Reserved; never read or written.
  int32_t Reserved = 0;
  // 1: data is stored unchanged; 0: complemented. Describes the main part
  // and is applied to every part.
  uint8_t Plain = 0;
  // The named mutex of the main handle; null before AttachMain.
  std::unique_ptr<CHugeDicMutex> Mutex;

  // ---- construction ----

  // An empty dictionary: no parts, no mutex, PartSize 15000000. Every
  // object is listed in the process's table of live objects
  // (platform/modules/live_objects.h, kind kDictionary) until destroyed.
  CHugeDic();
  // An empty dictionary, then Create(file_name, mode, part_size).
  CHugeDic(const std::string& file_name, int32_t mode, int32_t part_size);
  // Leaves the table of live objects, then Close().
  ~CHugeDic() override;
  CHugeDic(const CHugeDic&) = delete;
  CHugeDic& operator=(const CHugeDic&) = delete;

  // ---- parts (unlocked, apart from Close and Flush) ----

  // Close; Name := file_name; PartSize := part_size; creates the file
  // (replacing one of that name) and attaches it as main part. 1 / 0.
  int Create(const std::string& file_name, int32_t mode, int32_t part_size);
  // Close; opens the file Name and attaches it as main part. 1 / 0.
  int Open(int32_t mode, int32_t flags);
  // Makes `handle` the main and only part, creates the mutex and reads the
  // plain flag. 0 for a null handle or when the dictionary has parts.
  int AttachMain(LbHandle handle);
  // Reads a dictionary from the open file descriptor at its current offset
  // (Lexibase leaves the offset after it). Without parts it becomes the
  // main part; otherwise it is appended last. The new handle, or 0 (also
  // when all 20 places are taken; the handle is then closed).
  LbHandle AttachFromFile(intptr_t file);
  // Inserts `handle` at `index` (0 <= index < PartCount, never behind the
  // main part); the parts from index on move up one. On an empty dictionary
  // the handle becomes the main part. Index 0 while a user part is attached
  // removes that user part first. With `keep`, property 17 of the handle
  // := "256", so no CHugeDic will close it. 0 for a null handle, a handle
  // already attached, a bad index, or when the count would reach 20.
  int InsertPart(LbHandle handle, int32_t index, bool keep);
  // Replaces the user part by the file `file_name` (opened when it exists,
  // created when it does not; an existing file that does not open is never
  // replaced). Other parts stay. An empty name only removes the user part
  // (1). 0 when the file neither opens nor can be created.
  int SetUserDictionary(const std::string& file_name, int32_t mode);
  // Inserts `handle` at index 0 (replacing an attached user part) and makes
  // it the user part. 1 / 0 (a null handle, or InsertPart refused).
  int AttachUserHandle(LbHandle handle, bool keep);
  // Opens `file_name` and inserts it just before the main part. 1 / 0.
  int AddSpecialityDictionary(const std::string& file_name, int32_t mode);
  // Removes the part at `index`. The user part is flushed first; the main
  // part is refused (0). The handle is released (see ReleaseHandle). 1 / 0.
  int RemovePart(int32_t index);
  // With `all`: releases every part; the dictionary is left without parts
  // and MainHandle is 0. Without: releases the speciality parts only; the
  // user part is flushed and kept, and the main part stays counted. Returns
  // the former MainHandle.
  LbHandle DetachParts(bool all);
  // Closes `handle` unless its property 17 has bit 0x100. True when closed.
  bool ReleaseHandle(LbHandle handle);
  // Under the lock: releases every part and empties the object (PartSize
  // back to 15000000, Name kept); then destroys the mutex.
  void Close();
  // Under the lock: flushes the user part alone when there is one, else
  // every part. 1 when no flush failed.
  int Flush();
  // Storing writes the main part at the archive's position (nothing without
  // a main part). Loading closes, then reads a dictionary there and makes it
  // the main part; when none is there, the object stays empty and the
  // archive continues at the same position.
  void Serialize(platform::archive::Archive& ar) override;

  // ---- reading ----

  // Unlocked. With at most one part: looks the key up in the main handle
  // (CurrentPart unchanged). Else in each part in order: the first hit
  // becomes CurrentPart. 1 / 0; on a miss every part stands on the first
  // greater key.
  int FindKey(const std::string& key);
  // FindKey under the lock.
  int Find(const std::string& key);
  // Under the lock: FindKey, then restores CurrentPart and its position.
  int ContainsKey(const std::string& key);
  // Under the lock: FindKey, then the data of the entry found. On a miss
  // `data` is left unchanged. 1 / 0.
  int Lookup(const std::string& key, std::string& data);
  // Unlocked: each part in order; the first hit becomes CurrentPart and its
  // data is read. `data` unchanged on a miss. 1 / 0.
  int FindInParts(const std::string& key, std::string& data);
  // FindInParts for a search that reads no data: the same answer and
  // position, the entry's data left unread.
  int FindInParts(const std::string& key);
  // Unlocked. 2: some part holds the key (the first becomes CurrentPart and
  // its data is read); 1: no part holds it but some key begins with it (the
  // last such part becomes CurrentPart, data unchanged); 0: neither.
  int FindExactOrPartial(const std::string& key, std::string& data);
  // FindExactOrPartial for a search that reads no data.
  int FindExactOrPartial(const std::string& key);
  // Under the lock, main part only: the longest prefix of `word` (down to
  // its first character) that is a key; its data goes to `data`. 1 / 0.
  int FindLongestPrefix(const std::string& word, std::string& data);
  // Under the lock, main part only: the longest suffix of `word` (down to
  // its last character) that is a key; its data goes to `data`. 1 / 0.
  int FindLongestSuffix(const std::string& word, std::string& data);
  // Unlocked: 1 when the key at the current position of some part begins
  // with `word` followed by a space (callers position the parts first with
  // FindKey on the word), else 0.
  int HasKeyStartingWith(const std::string& word);
  // Unlocked: the data of the entry at the current part's position. 1, or 0
  // (and `data` empty) when that part stands on no entry.
  int ReadCurrentData(std::string& data);
  // Unlocked: key and data of that entry. 1, or 0 (both empty).
  int ReadCurrentEntry(std::string& key, std::string& data);
  // Unlocked: a copy of the whole key at the current position of part
  // `index`; empty when there is none or the index is not a part.
  std::string GetCurrentKeyOfPart(int32_t index);
  // Under the lock: the sum of the parts' entry counts.
  int32_t GetCount();
  // Unlocked: whether no part holds an entry (GetCount() == 0), for a
  // search that goes on unlocked.
  bool IsEmpty() const;

  // ---- navigation (unlocked) ----

  // Every part to its first entry; the smallest key becomes current. 1 / 0.
  int First();
  // Every part to its last entry; the largest key becomes current. 1 / 0.
  int Last();
  // The smallest key of all parts above the current key becomes current;
  // 0 at the end, and when the current part stands past its last entry.
  int Next();
  // The largest key of all parts below the current key becomes current;
  // 0 at the start. From past the last entry: Last().
  int Previous();
  // The part whose current key is smallest becomes current (nothing changes
  // when no part stands on an entry).
  void SelectSmallestCurrent();
  // 1 when the current key is the one First (Last) selects; CurrentPart and
  // its position are restored.
  int IsFirst();
  int IsLast();
  // Moves the current part to `position`. 1 / 0.
  int SetPosition(int32_t position);

  // ---- writing (under the lock) ----

  // Stores (key, data) into the user part when there is one, else into the
  // main part; an existing key gets the new data. Lexibase's result (1 / 0).
  int AddEntry(const std::string& key, const std::string& data);
  // Replaces the data of an existing key in the same target. 1 / 0.
  int PutEntry(const std::string& key, const std::string& data);
  // Deletes the entry at the current part's position, repositions every
  // part on the deleted key and makes the smallest current. 1 / 0.
  int DeleteCurrent();

  // ---- text files ----

  // Adds the (key line, data line) pairs of the text file `path` (LF or
  // CRLF line ends; the last line may lack its end). Without a main part
  // the file Name is created first (size limit: file length + 1000000).
  // The whole file is checked before anything is added: a key line left
  // without its data line, a key or data line holding a zero byte (which
  // would cut the stored text short), or a key too long to store, gives 0
  // and adds nothing. 0 as well when an add fails (the pairs before it
  // stay). The two numbers are accepted and ignored. With `error`, a
  // refusal names its line and reason there.
  int ImportText(const std::string& path, int32_t unused1 = 0, int32_t unused2 = 0);
  int ImportText(const std::string& path, int32_t unused1, int32_t unused2, TextImportError* error);
  // Writes every entry of every part, in merged key order, as a key line
  // and a data line (LF ends), replacing `path` atomically. 0 (nothing
  // written) when a key or data holds a line end, a read fails or the file
  // cannot be written.
  int ExportText(const std::string& path);

  // Complements every byte of `text` unless the dictionary is plain (the
  // same operation scrambles and unscrambles).
  void Scramble(std::string& text) const;
  // Under the lock: Plain := 1 when property 15 of the main handle is "DW"
  // or property 6, read as a decimal number, has bit 0x10; else 0. Returns
  // Plain.
  int ReadPlainFlag();

 private:
  // Holds the mutex (when there is one) for the guard's lifetime.
  class ReleaseLock;

  // The handle of the current part (MainHandle when there are no parts).
  LbHandle CurrentHandle() const;
  // Reads and decodes the data of the entry at `handle`'s position.
  bool ReadDataOf(LbHandle handle, std::string& data) const;
  // ReadPlainFlag without the lock, for AttachMain.
  int ReadPlainFlagUnlocked();
  // Lexibase creation of `file_name` with the fixed block and `max_size`.
  static LbHandle CreateFile(const std::string& file_name, int32_t mode, int32_t max_size);
  int StoreEntry(const std::string& key, const std::string& data, bool replace);
  int FindLongestPart(const std::string& word, std::string& data, bool suffix);
  int NavigateEnd(bool last);
  int IsAtEnd(bool last);
  bool HasPart(LbHandle handle) const;
  void SerializeStoring(platform::archive::Archive& ar);
  void SerializeLoading(platform::archive::Archive& ar);
};

}  // namespace qob
