// CIniFile: state, loading, the reload rule, the cursor and the value
// helpers that need no text.
#include "qob/common/ini_file.h"

#include <new>
#include <utility>

#include "ini_grammar.h"
#include "platform/system/files.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {

namespace sys = platform::system;

// Every "#elif" and "#if" is cut out wherever it occurs in the line, in any case, and the rest is
// trimmed of blanks at both ends: "#IF (A) #elif B" becomes " (A)  B" and then "(A)  B".
std::string IniPool::EvaluateConditionLine(std::string_view line) { return RawCondition(line); }

std::string RawCondition(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    if (ini::StartsNoCase(line, i, "#elif")) {
      i += 5;
    } else if (ini::StartsNoCase(line, i, "#if")) {
      i += 3;
    } else {
      out += line[i++];
    }
  }
  size_t b = 0, e = out.size();
  while (b < e && ini::IsBlank(out[b])) ++b;
  while (e > b && ini::IsBlank(out[e - 1])) --e;
  return out.substr(b, e - b);
}

CIniFile::CIniFile() = default;
CIniFile::CIniFile(IniPool* pool) : pool_(pool) {}
CIniFile::~CIniFile() = default;

// Each of these flag setters returns the flag's previous value, so a caller can restore it
// afterwards; SetParseVars instead returns the pool just set.
bool CIniFile::SetReadOnly(bool read_only) { return std::exchange(read_only_, read_only); }
bool CIniFile::SetAutoRefresh(bool auto_refresh) { return std::exchange(auto_refresh_, auto_refresh); }
bool CIniFile::SetEvalConditions(bool evaluate) { return std::exchange(evaluate_conditions_, evaluate); }
bool CIniFile::SetLiteralValues(bool literal) { return std::exchange(literal_values_, literal); }
IniPool* CIniFile::SetParseVars(IniPool* pool) { return pool_ = pool; }

// A new name clears unreadable_, since that flag is about the old file and would otherwise keep
// Splice refusing every edit.
void CIniFile::SetFileName(std::string_view path) {
  file_name_ = std::string(path);
  unreadable_ = false;
}

void CIniFile::SetCommonDocumentsFile(std::string_view relative) {
  SetFileName(MakePath(GetShellFolderPath("Common Documents"), relative));
}

// Swapping with an empty string releases the text's memory, which clear() would keep. Free also
// drops the cursor and the saved positions, but leaves loaded_, modified_, pending_ and stamp_ as
// they are.
void CIniFile::Free() {
  std::string().swap(text_);
  has_text_ = false;
  header_known_ = false;
  cursor_ = kNoPosition;
  positions_.clear();
}

// Load drops the pending edits, so ReloadMerged must take them out before calling it. An empty
// path reloads the current name.
bool CIniFile::Load(std::string_view path) {
  if (has_text_) {
    Free();
    loaded_ = false;
    evaluate_conditions_ = true;
  }
  last_error_ = kIniNoError;
  pending_.clear();
  replayable_ = true;
  new_text_ = false;
  if (!path.empty()) file_name_ = std::string(path);
  std::string native;
  unreadable_ = false;
  if (file_name_.empty() || !NativePathOf(file_name_, native)) {
    last_error_ = kIniCannotOpen;
    return false;
  }
  std::string data;
  sys::FileStamp stamp;
  switch (sys::ReadWholeFileStamped(native, data, stamp, kMaxIniTextBytes)) {
    case sys::ReadStatus::kOk: break;
    case sys::ReadStatus::kCannotOpen:
      last_error_ = kIniCannotOpen;
      // A missing file is only a new file that edits may create. A file that exists but cannot be
      // opened is marked unreadable, so Splice will not overwrite it with a text built without it.
      unreadable_ = sys::StampOfFile(native).exists;
      return false;
    case sys::ReadStatus::kTooLarge:
      last_error_ = kIniOutOfMemory;
      unreadable_ = true;
      return false;
    case sys::ReadStatus::kReadFailed:
      last_error_ = kIniShortRead;
      unreadable_ = true;
      return false;
  }
  unreadable_ = false;
  try {
    text_ = std::move(data);
    has_text_ = true;
    header_known_ = false;
    stamp_ = stamp;
    ReplaceAll("[End_Of_File]", "");
    replayable_ = true;  // what Load removes is no edit
    while (!text_.empty() && static_cast<unsigned char>(text_.back()) <= 32) text_.pop_back();
    text_ += "\r\n";
  } catch (const std::bad_alloc&) {
    Free();
    last_error_ = kIniOutOfMemory;
    return false;
  }
  cursor_ = 0;
  loaded_ = true;
  modified_ = false;
  return true;
}

// Without a usable name, the file never counts as changed. Otherwise the stamp taken now is
// compared with the one recorded at the last load.
bool CIniFile::IsFileChanged() const {
  std::string native;
  if (file_name_.empty() || !NativePathOf(file_name_, native)) return false;
  const sys::FileStamp now = sys::StampOfFile(native);
  // Gone since it was read: another writer deleted its last key, or a user
  // removed the file; the stale text must not come back.
  return now.exists ? !(now == stamp_) : stamp_.exists;
}

// Returns true only when the text was read again. While replaying_ is set, nothing reloads, so the
// edits being reapplied are not interrupted. With no text yet, pending edits force a merged reload
// instead of a plain Load.
bool CIniFile::ApplyReloadRule() {
  if (replaying_) return false;
  if (!has_text_) return pending_.empty() ? Load() : ReloadMerged();
  if (auto_refresh_ && IsFileChanged()) return ReloadMerged();
  return false;
}

// A new text, or a pending list that lost an entry, cannot be rebuilt by replaying. In either
// case, reloading would drop edits, so it is refused.
bool CIniFile::ReloadMerged() {
  if (new_text_ || (!pending_.empty() && !replayable_)) return false;
  // A moved-from vector is only valid in an unspecified state, so clear makes sure it is empty.
  std::vector<PendingEdit> pending = std::move(pending_);
  pending_.clear();
  std::string native;
  const bool gone = stamp_.exists && NativePathOf(file_name_, native) && !sys::StampOfFile(native).exists;
  // A file removed since it was read leaves an empty text with a blank stamp, and the edits are
  // replayed onto that empty text instead of the stale one.
  if (gone) {
    Free();
    has_text_ = true;
    stamp_ = sys::FileStamp();
    cursor_ = 0;
    loaded_ = true;
    modified_ = false;
    unreadable_ = false;
    last_error_ = kIniNoError;
  } else if (!Load()) {
    pending_ = std::move(pending);  // applied once the file reads again
    return false;
  }
  replaying_ = true;
  // Replay runs only the raw edits, which never call Remember, so the list is not doubled. It is
  // kept afterwards, so a later reload can apply it again.
  for (const PendingEdit& edit : pending) Replay(edit);
  replaying_ = false;
  if (!pending.empty()) modified_ = true;
  pending_ = std::move(pending);
  return true;
}

CIniFile::Position CIniFile::PushPosition() {
  positions_.push_back(cursor_);
  return cursor_;
}

// With no saved position, the cursor stays where it is and the argument comes back. Otherwise the
// given position, or the saved one for kNoPosition, becomes the cursor, and the top entry is
// dropped either way.
CIniFile::Position CIniFile::PopPosition(Position position) {
  if (positions_.empty()) return position;
  cursor_ = position != kNoPosition ? position : positions_.back();
  positions_.pop_back();
  return cursor_;
}

std::string CIniFile::ExpandValue(std::string_view text, IniPool* pool) {
  IniPool* use = pool ? pool : pool_;
  return use ? use->ExpandText(text) : std::string(text);
}

// "YES" or "TRUE" anywhere in the text, in any case, counts as true. Failing that, the leading
// number must be at least 1, so "2 items" is true and "0" is false.
bool CIniFile::IsTrueValue(std::string_view text) {
  const std::string upper = platform::text::ToUpper(text);
  if (upper.find("YES") != std::string::npos || upper.find("TRUE") != std::string::npos) return true;
  return qob::LeadingInteger(text) >= 1;
}

// Repeated opening and closing characters are stripped before one of each is added, so
// Enclose("[[Main]", '[', ']') gives "[Main]". A close of 0 adds only the opening character.
std::string CIniFile::Enclose(std::string_view text, char open, char close) {
  while (!text.empty() && text.front() == open) text.remove_prefix(1);
  while (close != 0 && !text.empty() && text.back() == close) text.remove_suffix(1);
  std::string out(1, open);
  out += text;
  if (close != 0) out += close;
  return out;
}

// Each byte becomes two lowercase digits, joined by dashes: {0x0A, 0xFF} gives "0a-ff".
std::string CIniFile::BytesToHex(const uint8_t* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  if (!bytes) return out;
  out.reserve(count * 3);
  for (size_t i = 0; i < count; ++i) {
    if (i) out += '-';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

// The text is split at dashes, and a negative maximum means no limit. Each piece skips leading
// spaces and reads hex digits up to the first other character, and only its low byte is kept. So
// "0a- ff-1x9" gives {0x0a, 0xff, 0x01}, and an empty piece gives 0.
std::vector<uint8_t> HexPiecesToBytes(std::string_view text, int maximum) {
  std::vector<uint8_t> out;
  if (text.empty()) return out;
  size_t pos = 0;
  for (;;) {
    if (maximum >= 0 && out.size() >= static_cast<size_t>(maximum)) break;
    const size_t dash = text.find('-', pos);
    std::string_view piece = text.substr(pos, dash == std::string_view::npos ? text.npos : dash - pos);
    while (!piece.empty() && platform::text::IsSpace(static_cast<unsigned char>(piece.front())))
      piece.remove_prefix(1);
    uint32_t value = 0;
    for (char c : piece) {
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else break;
      // Once the value passes 0x0FFFFFFF, one more digit would overflow, so it sticks at
      // 0xFFFFFFFF. For example, nine digits "100000000" end as byte 0xFF.
      value = value > 0x0FFFFFFFu ? 0xFFFFFFFFu : value * 16 + static_cast<uint32_t>(digit);
    }
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    if (dash == std::string_view::npos) break;
    pos = dash + 1;
  }
  return out;
}

bool IsWritableKeyLine(std::string_view section, std::string_view key, std::string_view line) {
  // The explicit length 3 puts the NUL into the set; a plain literal would end the view before it.
  auto clean = [](std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == s.npos; };
  if (!clean(section) || !clean(key) || !clean(line)) return false;
  if (key.empty()) return true;
  // The key must read back as this key: its line starts with the key, a
  // reader takes the name up to the first "=" without the blanks around it,
  // and a line starting "[", "#", ";", "'" or "//" is a header, a directive
  // or a comment.
  if (ini::IsBlank(key.front()) || ini::IsBlank(key.back())) return false;
  if (key.find('=') != std::string_view::npos) return false;
  const char c = key.front();
  return c != '[' && c != '#' && c != ';' && c != '\'' && !key.starts_with("//");
}

}  // namespace qob::common
