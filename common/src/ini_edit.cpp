// CIniFile: editing the text. Every public edit runs in an EditScope: the
// outermost one takes the file's lock and reloads a changed file when the
// text is shared (auto refresh on, writable, named), and saves once at its
// end when the edit changed the text.
#include <algorithm>
#include <new>
#include <optional>

#include "ini_grammar.h"
#include "ini_lock.h"
#include "platform/system/files.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"

namespace qob::common {

namespace sys = platform::system;

class CIniFile::EditScope {
 public:
  explicit EditScope(CIniFile& file) : file_(file), outer_(file.edit_depth_++ == 0) {
    if (!outer_) return;
    file_.save_pending_ = false;
    file_.reloaded_in_edit_ = false;
    if (!file_.Sharing()) return;
    std::string native;
    if (NativePathOf(file_.file_name_, native)) {
      // The folder must exist for the lock file; a save would create it anyway.
      CreateFolderTree(GetParentFolder(file_.file_name_));
      lock_.emplace(file_, native);  // without it, the edit still runs
    }
    // Only a text that another writer replaced (or removed) is reloaded
    // here; a missing text (a new file) is the lookups' business.
    if (file_.has_text_ && file_.IsFileChanged()) file_.reloaded_in_edit_ = file_.ReloadMerged();
  }
  // The edit's result `ok`; when the edit changed a text that is saved at
  // once, also the save's.
  bool Finish(bool ok) {
    if (!outer_ || !file_.save_pending_) return ok;
    file_.save_pending_ = false;
    if (!file_.auto_refresh_ || file_.read_only_) return ok;
    const bool saved = file_.SaveLocked({});
    return ok && saved;
  }
  ~EditScope() {
    Finish(true);
    --file_.edit_depth_;
  }
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;

 private:
  CIniFile& file_;
  const bool outer_;
  std::optional<LockScope> lock_;
};

bool CIniFile::Sharing() const { return auto_refresh_ && !read_only_ && !file_name_.empty(); }

void CIniFile::Touch(bool save) {
  loaded_ = true;
  modified_ = true;
  if (save) save_pending_ = true;
}

void CIniFile::Remember(PendingEdit::Kind kind, std::string_view section, std::string_view key,
                        std::string_view text) {
  // A new text replaces the file whole and is never applied anew: nothing
  // to keep (an uninstall log of many lines costs no second copy).
  if (new_text_) return;
  try {
    pending_.push_back({kind, std::string(section), std::string(key), std::string(text)});
  } catch (const std::bad_alloc&) {
    replayable_ = false;  // the list is incomplete: the text is what counts
  }
}

void CIniFile::Replay(const PendingEdit& edit) {
  using Kind = PendingEdit::Kind;
  switch (edit.kind) {
    case Kind::kAppend: AppendRaw(edit.text); break;
    case Kind::kHeader: HeaderRaw(edit.section); break;
    case Kind::kSectionText:
      if (HeaderRaw(edit.section)) AppendRaw(edit.text);
      break;
    case Kind::kKeyLine:
      SetKeyLineRaw(edit.section, edit.key, edit.text, edit.key.size() + 3, {}, nullptr);
      break;
    case Kind::kDeleteKey: DeleteKeyRaw(edit.section, edit.key); break;
    case Kind::kDeleteSection: DeleteSectionRaw(edit.section); break;
  }
}

bool CIniFile::Refuse() {
  last_error_ = kIniRefusedName;
  return false;
}

bool CIniFile::Splice(Position at, size_t erase, std::string_view insert) {
  // Every edit starts here: a file that exists but could not be read is
  // never replaced by a text built without it.
  if (!has_text_ && unreadable_) return false;
  if (at > text_.size() || erase > text_.size() - at) return false;
  const size_t size = text_.size() - erase + insert.size();
  if (size > kMaxIniTextBytes) return false;
  try {
    text_.reserve(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Appends keep what LastSectionHeader knows of the text before them.
  if (at != text_.size() || erase != 0) header_known_ = false;
  text_.replace(at, erase, insert);
  has_text_ = true;
  return true;
}

// A text that does not end in CR LF gets one; the text before it gets a
// line break of its own when it lacks one, so the addition starts a line.
static std::string AsLines(std::string_view text) {
  std::string out(text);
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  return out;
}

bool CIniFile::AppendRaw(std::string_view text) {
  std::string add = AsLines(text);
  if (!text_.empty() && !ini::IsBreak(text_.back())) add.insert(0, "\r\n");
  return Splice(text_.size(), 0, add);
}

bool CIniFile::InsertRaw(Position position, std::string_view text) {
  if (position > text_.size()) return false;
  const std::string add = AsLines(text);
  const bool before_cursor = cursor_ != kNoPosition && position < cursor_;
  if (!Splice(position, 0, add)) return false;
  if (before_cursor) cursor_ += add.size();
  return true;
}

bool CIniFile::HeaderRaw(std::string_view section) {
  const std::string header = Enclose(section, '[', ']');
  if (LastSectionHeader() == header) return true;
  return AppendRaw(header);
}

int CIniFile::ReplaceAll(std::string_view find, std::string_view replacement) {
  if (find.empty() || find == replacement || !has_text_) return 0;
  std::string out;
  int count = 0;
  size_t from = 0;
  try {
    for (size_t at; (at = text_.find(find, from)) != std::string::npos; from = at + find.size()) {
      out.append(text_, from, at - from);
      out += replacement;
      ++count;
      if (out.size() > kMaxIniTextBytes) return 0;
    }
    if (count == 0) return 0;
    out.append(text_, from, std::string::npos);
    if (out.size() > kMaxIniTextBytes) return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  text_.swap(out);
  header_known_ = false;
  replayable_ = false;
  return count;
}

bool CIniFile::AppendText(std::string_view text) {
  if (text.empty()) return true;
  EditScope scope(*this);
  if (!AppendRaw(text)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kAppend, {}, {}, text);
  Touch(true);
  return scope.Finish(true);
}

bool CIniFile::InsertText(Position position, std::string_view text) {
  if (position == kNoPosition || text.empty()) return true;
  EditScope scope(*this);
  if (reloaded_in_edit_ || !InsertRaw(position, text)) return scope.Finish(false);
  // A caller's position means nothing in another text of the file.
  replayable_ = false;
  Touch(true);
  return scope.Finish(true);
}

bool CIniFile::AppendSectionHeader(std::string_view section) {
  if (section.empty()) return true;
  if (!IsWritableKeyLine(section, {}, {})) return Refuse();
  EditScope scope(*this);
  if (LastSectionHeader() == Enclose(section, '[', ']')) return scope.Finish(true);
  if (!HeaderRaw(section)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kHeader, section, {}, {});
  Touch(false);
  return scope.Finish(true);
}

bool CIniFile::AppendSectionText(std::string_view section, std::string_view text) {
  if (section.empty() || text.empty()) return true;
  if (!IsWritableKeyLine(section, {}, {})) return Refuse();
  EditScope scope(*this);
  if (!HeaderRaw(section) || !AppendRaw(text)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kSectionText, section, {}, text);
  Touch(true);
  return scope.Finish(true);
}

std::string CIniFile::FormatKeyLine(std::string_view key, std::string_view value, IniPool* pool) {
  std::string line(key);
  line += " = ";
  line += ExpandValue(value, pool);
  return line;
}

bool CIniFile::AppendKey(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || key.empty() || value.empty()) return true;
  const std::string line = FormatKeyLine(key, value);
  if (!IsWritableKeyLine(section, key, line)) return Refuse();
  EditScope scope(*this);
  if (!HeaderRaw(section) || !AppendRaw(line)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kSectionText, section, {}, line);
  Touch(true);
  return scope.Finish(true);
}

static std::string JoinExpanded(CIniFile& file, const CIniFile::StringArray& items, IniPool* pool) {
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) joined += ", ";
    joined += file.ExpandValue(items[i], pool);
  }
  return joined;
}

bool CIniFile::AppendKeyList(std::string_view section, std::string_view key,
                             const StringArray& items, IniPool* pool) {
  if (section.empty() || key.empty() || items.empty()) return true;
  const std::string line = FormatKeyLine(key, JoinExpanded(*this, items, pool));
  if (!IsWritableKeyLine(section, key, line)) return Refuse();
  EditScope scope(*this);
  if (!HeaderRaw(section) || !AppendRaw(line)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kSectionText, section, {}, line);
  Touch(true);
  return scope.Finish(true);
}

int CIniFile::SetKeyLineRaw(std::string_view section, std::string_view key, const std::string& line,
                            size_t value_offset, std::string_view replace_value,
                            std::string* written) {
  if (written) *written = line;
  const Position body = FindSection(section);
  if (body == kNoPosition) return HeaderRaw(section) && AppendRaw(line) ? 1 : -1;
  Position stop = kNoPosition;
  const Position value = ScanForKey(body, key, &stop);
  if (value == kNoPosition) {
    // A key missing before the section's "#endsec" goes before that line,
    // where lookups see it; otherwise at the section end.
    const bool endsec = stop != kNoPosition && ini::KindAt(text_, stop) == ini::LineKind::kEndsec;
    const Position at = endsec ? ini::LineStart(text_, stop) : GetSectionEnd(body);
    return InsertRaw(at, line) ? 1 : -1;
  }
  const Position end = ini::LineEnd(text_, value);
  if (std::string_view(text_).substr(value, end - value) ==
      std::string_view(line).substr(value_offset))
    return 0;
  std::string replacement = line;
  if (!replace_value.empty()) replacement = FormatKeyLine(key, replace_value);
  if (!IsWritableKeyLine(section, key, replacement)) {
    Refuse();
    return -1;
  }
  const Position start = ini::LineStart(text_, value);
  const size_t old_length = end - start;
  if (!Splice(start, old_length, replacement)) return -1;
  if (cursor_ != kNoPosition && start < cursor_) {
    if (replacement.size() >= old_length) {
      cursor_ += replacement.size() - old_length;
    } else {
      cursor_ -= std::min(cursor_, old_length - replacement.size());
    }
  }
  if (written) *written = std::move(replacement);
  return 1;
}

bool CIniFile::WriteKeyLine(std::string_view section, std::string_view key, const std::string& line,
                            size_t value_offset, std::string_view replace_value) {
  EditScope scope(*this);
  std::string written;
  const int result = SetKeyLineRaw(section, key, line, value_offset, replace_value, &written);
  if (result < 0) return scope.Finish(false);
  if (result > 0) {
    Remember(PendingEdit::Kind::kKeyLine, section, key, written);
    Touch(true);
  }
  return scope.Finish(true);
}

bool CIniFile::WriteKey(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || key.empty() || value.empty()) return true;
  const std::string line = FormatKeyLine(key, value);
  if (!IsWritableKeyLine(section, key, line)) return Refuse();
  return WriteKeyLine(section, key, line, key.size() + 3, {});
}

bool CIniFile::SaveKey(std::string_view section, std::string_view key, std::string_view value,
                       IniPool* pool) {
  if (section.empty() || key.empty() || value.empty()) return true;
  const std::string line = FormatKeyLine(key, value, pool);
  if (!IsWritableKeyLine(section, key, line)) return Refuse();
  // A line with another value is replaced as WriteKey writes it, with the
  // attached pool.
  const bool other_pool = pool != nullptr && pool != pool_;
  return WriteKeyLine(section, key, line, key.size() + 3, other_pool ? value : std::string_view());
}

bool CIniFile::SaveKeyList(std::string_view section, std::string_view key,
                           const StringArray& items, IniPool* pool) {
  if (section.empty() || key.empty() || items.empty()) return true;
  return SaveKey(section, key, JoinExpanded(*this, items, pool), pool);
}

bool CIniFile::SaveBinaryKey(std::string_view section, std::string_view key, const uint8_t* bytes,
                             size_t count, IniPool* pool) {
  if (section.empty() || key.empty() || count == 0 || !bytes) return true;
  return SaveKey(section, key, BytesToHex(bytes, count), pool);
}

bool CIniFile::DeleteKeyRaw(std::string_view section, std::string_view key) {
  const Position value = FindKey(FindSection(section), key);
  if (value == kNoPosition) return false;
  const Position start = ini::LineStart(text_, value);
  Position end = ini::LineEnd(text_, value);
  while (end < text_.size() && ini::IsBreak(text_[end])) ++end;
  return Splice(start, end - start, {});
}

bool CIniFile::DeleteSectionRaw(std::string_view section) {
  const Position body = FindSection(section);
  if (body == kNoPosition) return false;
  const Position header = FindAtLineStart(Enclose(section, '[', ']'), 0);
  const Position start = ini::LineStart(text_, header);
  Position end = std::max(GetSectionEnd(body), start);
  while (end < text_.size() && ini::IsBreak(text_[end])) ++end;
  return Splice(start, end - start, {});
}

bool CIniFile::DeleteKey(std::string_view section, std::string_view key) {
  if (section.empty() || key.empty()) return true;
  EditScope scope(*this);
  if (!DeleteKeyRaw(section, key)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kDeleteKey, section, key, {});
  Touch(true);
  return scope.Finish(true);
}

bool CIniFile::DeleteSection(std::string_view section) {
  if (section.empty()) return true;
  EditScope scope(*this);
  if (!DeleteSectionRaw(section)) return scope.Finish(false);
  Remember(PendingEdit::Kind::kDeleteSection, section, {}, {});
  Touch(true);
  return scope.Finish(true);
}

}  // namespace qob::common
