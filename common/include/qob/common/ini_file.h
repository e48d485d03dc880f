// CIniFile: one settings file of the settings-script dialect, held whole in
// memory as one Windows-1252 text, read, edited and saved.
//
// The dialect: "[section]" headers (names compared with case); "key = value"
// lines (names without case; a key may repeat); comment lines ("//", "'",
// ";"); conditional blocks ("#if", "#elif", "#else", "#endif"); "#endsec",
// which ends a section for key lookups; "@Section.Key" references; comma
// lists ending at "NULL"; "%Name%" variables expanded by an attached pool.
// CRLF, LF and CR line ends read alike; a saved file ends in one CRLF.
//
// Positions are byte offsets into the text, kNoPosition for none. A position
// the caller holds stays meaningful until the text is edited, reloaded or
// freed; only the cursor follows insertions before it. Every function takes
// any position: one past the text reads as the end.
//
// Sharing a file between objects and processes: with auto refresh on (the
// default), every section lookup first reloads a file that changed on disk
// (a file replaced by another writer has another FileStamp, also within one
// tick of the clock; a file that existed and is gone reads as an empty
// text), and every edit runs under an exclusive lock on "<file>.lock" beside
// the file (a file that exists only while the lock is held): reload when changed, edit, save (a new file renamed over the old
// one). Edits of different keys by several processes therefore all survive,
// and a reader never sees half a file.
//
// Edits not yet saved (auto refresh off, or a save that failed) are kept as
// a list besides the text. Whenever the file is read again under them (a
// lookup's reload, a save finding the file changed), they are applied anew
// to the text on disk, so a save writes this object's changes merged into
// what other writers saved meanwhile, never its whole older text. Only an
// insertion at a caller's position (InsertText) or ReplaceAll cannot be
// applied anew; after one of those a save writes the text as it stands. A
// text started by CreateNew replaces the file.
//
// Saves take the lock too, remove the temporary files of writers that died
// while saving, write through a symbolic link to its target and keep the
// mode of the file they replace.
//
// Bounds: a file or text over kMaxIniTextBytes is refused (load error 1, an
// edit returns false); a reference chain is followed at most
// kMaxReferenceDepth steps; names copied out of the text keep the
// original's limits (259 characters for key and reference names, 253 for
// headers found by prefix). Every lookup is linear in the text.
//
// One object is used by one thread. The pool is not owned and must outlive
// its use. Nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"
#include "qob/common/api.h"

namespace qob::common {

// What a settings file asks of its variable pool: expanding a value and
// deciding the condition of an "#if" or "#elif" line. CParseVars implements
// it; tests may give their own.
class QOB_COMMON_API IniPool {
 public:
  virtual ~IniPool() = default;
  // The text with its variables and expressions expanded.
  virtual std::string ExpandText(std::string_view text) = 0;
  // The condition of a whole "#if ..." / "#elif ..." line, as a text that
  // CIniFile::IsTrueValue judges. By default the line without its directive
  // words (RawCondition), unexpanded.
  virtual std::string EvaluateConditionLine(std::string_view line);
};

// The condition of an "#if" / "#elif" line as written: every "#if" and
// "#elif" (any case) removed, blanks and tabs trimmed. "#if 1" gives "1".
QOB_COMMON_API std::string RawCondition(std::string_view line);

// Error codes of CIniFile::GetLastError.
enum IniError : int {
  kIniNoError = 0,
  kIniOutOfMemory = 1,  // no memory for the text, or the file is over kMaxIniTextBytes
  kIniCannotOpen = 3,   // the file cannot be opened for reading
  kIniShortRead = 4,    // reading the file failed part way
  kIniNothingToSave = 6,
  kIniCannotCreate = 7,  // the file cannot be created for writing
  kIniReadOnly = 8,
  kIniRefusedName = 9,  // an edit was refused: a name or line would read as another line kind
};

inline constexpr size_t kNoPosition = static_cast<size_t>(-1);
inline constexpr size_t kMaxIniTextBytes = size_t{32} << 20;
inline constexpr int kMaxReferenceDepth = 16;
inline constexpr size_t kMaxIniNameLength = 259;    // key and reference names
inline constexpr size_t kMaxIniHeaderLength = 253;  // headers found by prefix
inline constexpr int kMaxCountedKeys = 65534;

class QOB_COMMON_API CIniFile {
 public:
  using Position = size_t;
  using StringArray = std::vector<std::string>;

  CIniFile();
  // Attaches `pool` (not owned) for expansion and conditions.
  explicit CIniFile(IniPool* pool);
  // Frees the text; never saves.
  ~CIniFile();
  CIniFile(const CIniFile&) = delete;
  CIniFile& operator=(const CIniFile&) = delete;

  // ---- settings and state (each setter returns the previous value) ----
  bool SetReadOnly(bool read_only);
  bool SetAutoRefresh(bool auto_refresh);
  bool SetEvalConditions(bool evaluate);
  // Values read as written: the text after "=" and its blanks to the line
  // end, trailing blanks dropped; no reference followed, no comment cut, no
  // expansion. For files whose values are data, not script (the shared
  // settings store). Off by default.
  bool SetLiteralValues(bool literal);
  // Attaches the pool (null detaches); returns it.
  IniPool* SetParseVars(IniPool* pool);
  IniPool* GetParseVars() const { return pool_; }
  bool IsModified() const { return modified_; }
  // True after a successful Load or CreateNew, or an edit.
  bool IsLoaded() const { return loaded_; }
  // True when there is no text because the last Load failed on a file that
  // exists.
  bool IsUnreadable() const { return !has_text_ && unreadable_; }
  int GetLastError() const { return last_error_; }
  const std::string& GetFileName() const { return file_name_; }
  // The whole text (empty when there is none).
  const std::string& GetText() const { return text_; }
  bool HasText() const { return has_text_; }
  Position GetCursor() const { return cursor_; }

  // ---- loading ----
  // Reads the file (a non-empty `path` first becomes the file name): every
  // "[End_Of_File]" removed, trailing bytes of 32 or less dropped, one CRLF
  // added; cursor at the start. False with error 1, 3 or 4; no text then.
  bool Load(std::string_view path = {});
  // Sets the file name only.
  void SetFileName(std::string_view path);
  // The file name becomes "Common Documents" joined with `relative`.
  void SetCommonDocumentsFile(std::string_view relative);
  // Frees the text: no cursor, empty position stack; the flags stay.
  void Free();
  // True when the file's stamp differs from the one recorded at the last
  // load or save. A file that existed then and is gone now has changed; a
  // file still missing, or an empty name, has not.
  bool IsFileChanged() const;

  // ---- saving (ini_save.cpp) ----
  // Writes the text to the file name (a non-empty `path` first becomes it).
  // Error 8 read-only, 6 no text, 7 cannot write (or delete). An empty file
  // name writes nothing and succeeds. When the file changed since the text
  // was read, the unsaved edits are first applied to its new text. A text
  // with nothing but headers and blank lines deletes the file instead. A new
  // file is created without write bits; a replaced one keeps its mode.
  bool Save(std::string_view path = {});
  // Writes the text to `path`; the file name, modified flag and cursor stay.
  bool SaveAs(std::string_view path);
  // Starts an empty text (none until the first append) for a new file.
  void CreateNew(std::string_view path);

  // ---- cursor ----
  Position PushPosition();
  // With an empty stack: returns `position`, nothing changes. Else the
  // cursor becomes `position` (when not kNoPosition) or the top of the
  // stack, the top is removed, and the cursor is returned.
  Position PopPosition(Position position = kNoPosition);

  // ---- lookup (ini_lookup.cpp) ----
  // The first body line of the section (after the reload rule), or none.
  Position FindSection(std::string_view section);
  // The value position of the first line of `key` from `position` on,
  // conditions honoured, stopping at a header or "#endsec".
  Position FindKey(Position position, std::string_view key);
  // FindKey with a non-empty `name`; with an empty one the next key line of
  // any name, whose name (at most 259 characters) goes to `name`.
  Position FindNextKey(Position position, std::string& name);
  // The next occurrence of `text` at or after `position` with only blanks
  // before it on its line.
  Position FindAtLineStart(std::string_view text, Position position) const;
  // The names of the sections whose header begins "[" + prefix, in text
  // order, duplicates kept, the prefix itself left out. An empty prefix
  // gives 0 and leaves `names` alone.
  int FindSectionsWithPrefix(std::string_view prefix, StringArray& names);
  // Number of lines of the key in the section, at most 65534.
  int CountKeys(std::string_view section, std::string_view key);
  // The last header line of the text, "[" to its "]"; empty when none.
  // After appends only the appended lines are looked at.
  std::string LastSectionHeader() const;
  // The section end of the section holding `position` (see the dialect).
  Position GetSectionEnd(Position position) const;

  // ---- values (ini_lookup.cpp) ----
  std::string ReadKey(std::string_view section, std::string_view key);
  bool ReadBoolKey(std::string_view section, std::string_view key, IniPool* pool = nullptr);
  // Items of the key's first line; `items` replaced (emptied on a miss).
  int ReadKeyList(std::string_view section, std::string_view key, StringArray& items);
  // The section's raw lines to its end, expanded, conditions not applied.
  std::string GetSectionText(std::string_view section);
  std::string GetValueAt(Position value);
  std::string ReadFirstKey(std::string_view section, std::string& name);
  std::string ReadNextKey(std::string& name);
  // Misses leave `items` as they were.
  int ReadFirstKeyList(std::string_view section, std::string& name, StringArray& items);
  int ReadNextKeyList(std::string& name, StringArray& items);
  // Misses empty `items`.
  int FindKeyList(std::string_view section, std::string_view key, StringArray& items);
  int FindNextKeyList(std::string_view key, StringArray& items);
  // The bytes of the key's value written as "-"-separated hexadecimal
  // pairs; at most `maximum` of them unless it is -1. Returns the count.
  int ReadBinaryKey(std::string_view section, std::string_view key, std::vector<uint8_t>& bytes,
                    int maximum);

  // ---- value helpers ----
  // Single value at a value position: reference followed, comment cut,
  // expanded.
  std::string ExtractValue(Position value);
  // Items of the list value at `value`, expanded.
  StringArray SplitValue(Position value);
  std::string ExpandValue(std::string_view text, IniPool* pool = nullptr);
  static bool IsTrueValue(std::string_view text);
  // `open` + text without leading `open`s and trailing `close`s + `close`
  // (close 0 adds nothing).
  static std::string Enclose(std::string_view text, char open, char close);
  static std::string BytesToHex(const uint8_t* bytes, size_t count);
  // "key = value", the value expanded with `pool` (else the attached one).
  std::string FormatKeyLine(std::string_view key, std::string_view value, IniPool* pool = nullptr);

  // ---- editing (ini_edit.cpp). An empty section, key, value, text or list
  // returns true and changes nothing. While there is no text because the
  // last Load failed on a file that exists (unreadable, over the size
  // limit), every edit returns false: such a file is never replaced by a
  // text built without it. Each successful edit marks the text
  // modified and, with auto refresh on and not read-only, saves it; the
  // edit's result is then the save's (false with GetLastError set, the
  // edit kept unsaved). A write of one key line returns false with error
  // 9 and changes nothing when IsWritableKeyLine refuses it. ----
  // Replaces every occurrence; not an edit that saves, yet the text counts
  // as changed by its caller from then on (see above). Returns the count.
  int ReplaceAll(std::string_view find, std::string_view replacement);
  bool AppendText(std::string_view text);
  // Inserts before `position`; a cursor after it moves along. With auto
  // refresh on, false when the file changed on disk meanwhile (the position
  // belongs to the text that was replaced).
  bool InsertText(Position position, std::string_view text);
  bool AppendSectionHeader(std::string_view section);
  bool AppendSectionText(std::string_view section, std::string_view text);
  bool AppendKey(std::string_view section, std::string_view key, std::string_view value);
  bool AppendKeyList(std::string_view section, std::string_view key, const StringArray& items,
                     IniPool* pool = nullptr);
  bool WriteKey(std::string_view section, std::string_view key, std::string_view value);
  bool SaveKey(std::string_view section, std::string_view key, std::string_view value,
               IniPool* pool = nullptr);
  bool SaveKeyList(std::string_view section, std::string_view key, const StringArray& items,
                   IniPool* pool = nullptr);
  bool SaveBinaryKey(std::string_view section, std::string_view key, const uint8_t* bytes,
                     size_t count, IniPool* pool = nullptr);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);

 private:
  class EditScope;
  friend class EditScope;
  class LockScope;
  friend class LockScope;

  // One edit as it was applied, kept until saved so that it can be applied
  // again to a newer text of the file.
  struct PendingEdit {
    enum class Kind { kAppend, kHeader, kSectionText, kKeyLine, kDeleteKey, kDeleteSection };
    Kind kind;
    std::string section, key, text;  // text: the appended text or the key's whole line
  };

  // Load when no text is present, or reload a changed file with auto refresh
  // on. True when the text was (re)loaded.
  bool ApplyReloadRule();
  // Reads the file again (a file that existed and is gone gives an empty
  // text) and applies the unsaved edits to it. Does nothing for a text
  // that replaces the file (CreateNew) or whose edits cannot be applied
  // anew. True when the text was reloaded.
  bool ReloadMerged();
  void Replay(const PendingEdit& edit);
  void Remember(PendingEdit::Kind kind, std::string_view section, std::string_view key,
                std::string_view text);
  bool Sharing() const;
  // The key scan of FindKey; `stop` receives where a miss ended (a header,
  // an "#endsec" line, or the end).
  Position ScanForKey(Position position, std::string_view key, Position* stop);
  Position SkipFalseBranches(Position line);
  // The next "#elif" / "#else" (with `any_branch`) or "#endif" of the same
  // level from `line` on, or the header or end that ends the block.
  Position SkipToNextBranch(Position line, bool any_branch) const;
  Position SkipToEndif(Position line) const;
  bool ConditionHolds(Position line);
  // The referenced key's value position when the value at `value` is a
  // valid reference; kNoPosition otherwise.
  Position ResolveReference(Position value);
  std::string SingleValue(Position value) const;
  std::string LiteralValue(Position value) const;
  StringArray SplitAt(Position value) const;
  void TakeListHit(Position value, StringArray& items);

  // Raw edits; false (nothing changed) when memory or the size limit fails.
  bool Splice(Position at, size_t erase, std::string_view insert);
  bool AppendRaw(std::string_view text);
  bool InsertRaw(Position position, std::string_view text);
  bool HeaderRaw(std::string_view section);
  bool WriteKeyLine(std::string_view section, std::string_view key, const std::string& line,
                    size_t value_offset, std::string_view replace_value);
  // Sets the first line of `key` in `section` (the section appended when
  // missing, the line inserted at its end when the key is): -1 failed, 0
  // the line was there already, 1 changed. `written` receives the line.
  int SetKeyLineRaw(std::string_view section, std::string_view key, const std::string& line,
                    size_t value_offset, std::string_view replace_value, std::string* written);
  bool DeleteKeyRaw(std::string_view section, std::string_view key);
  bool DeleteSectionRaw(std::string_view section);
  bool Refuse();
  void Touch(bool save);
  bool HasContent() const;
  // Writes the text to `path` (through a link to its target), or deletes
  // the file when the text has no content.
  bool WriteOut(const std::string& path);
  bool SaveLocked(std::string_view path);

  std::string file_name_;
  bool read_only_ = false;
  bool loaded_ = false;
  bool modified_ = false;
  platform::system::FileStamp stamp_;
  bool auto_refresh_ = true;
  bool evaluate_conditions_ = true;
  bool literal_values_ = false;
  bool has_text_ = false;
  std::string text_;
  Position cursor_ = kNoPosition;
  IniPool* pool_ = nullptr;
  std::vector<Position> positions_;
  int last_error_ = kIniNoError;
  // The last Load failed on a file that exists (no permission, over the
  // size limit, a read error); edits are refused until a text is present.
  bool unreadable_ = false;
  // Depth of nested edits; the outermost one locks, reloads and saves.
  int edit_depth_ = 0;
  bool save_pending_ = false;
  bool reloaded_in_edit_ = false;
  // The edits made since the text was last read or saved, in order; while
  // `replayable_` they are the whole difference from that text.
  std::vector<PendingEdit> pending_;
  bool replayable_ = true;
  // The text replaces the file instead of being merged into it (CreateNew).
  bool new_text_ = false;
  bool replaying_ = false;
  // The native path whose "<path>.lock" this object holds, or empty.
  std::string locked_path_;
  // LastSectionHeader's memory: the text up to `header_scanned_` was
  // scanned and its last header starts at `header_at_` (kNoPosition: none).
  // Valid while the text only grew at its end.
  mutable bool header_known_ = false;
  mutable size_t header_scanned_ = 0;
  mutable Position header_at_ = kNoPosition;
};

// True when the section name, the key name and the key line can be written
// as one key line that reads back as that key: none holds CR, LF or NUL,
// and the key (when not empty) has no blank or tab at either end, holds no
// "=", and does not start as another line kind would ("[", "#", ";", "'",
// "//").
QOB_COMMON_API bool IsWritableKeyLine(std::string_view section, std::string_view key,
                                      std::string_view line);

// Bytes of a text of "-"-separated hexadecimal numbers, each one byte (its
// low eight bits); at most `maximum` pieces unless it is negative.
QOB_COMMON_API std::vector<uint8_t> HexPiecesToBytes(std::string_view text, int maximum);

}  // namespace qob::common
