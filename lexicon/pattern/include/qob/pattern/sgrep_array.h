// CSGrepArray: an ordered list of CSGrep patterns applied together.
//
// Either the first pattern that matches a text decides (FindFirstMatch), or
// every pattern rewrites the text in turn (Apply). Arrays are read from
// pattern files, built from lists of texts, and archived whole inside the
// language data.
//
// Pattern file: a text file of records, each an id line when the array is
// numbered (a decimal number), a pattern line, and a replacement line when
// the array is replacing. The line end ("\n" or "\r\n") is removed and the
// escapes \n \N, \r \R, \t \T become a line feed, a carriage return and a
// tab (there is no escape for the backslash). A record with an empty
// pattern adds nothing; a record cut short by the end of the file is
// dropped. A line longer than kMaxLineBytes is read as several lines.
//
// Ownership: the array owns its patterns. It is filled once (constructor or
// loading) and then only read; the const operations keep no state, so one
// array may serve several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/archive/archive.h"
#include "platform/archive/serializable.h"
#include "qob/pattern/api.h"
#include "qob/pattern/sgrep.h"

namespace qob {

class QOB_PATTERN_API CSGrepArray : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CSGrepArray)

 public:
  // A line of a pattern file longer than this is read as several lines,
  // each of at most this many bytes.
  static constexpr size_t kMaxLineBytes = size_t{1} << 20;
  // At most this many patterns are read from one file or list.
  static constexpr size_t kMaxPatterns = size_t{1} << 20;

  // Empty, not numbered, not replacing (dynamic creation).
  CSGrepArray();
  // Reads the pattern file at `path` (a system path text: "\" or "/"
  // separators, drive letters through the drive map). A null path gives an
  // empty array; a file that cannot be opened sets Error() and leaves the
  // array empty.
  CSGrepArray(const char* path, bool replacing, bool numbered);
  CSGrepArray(const std::string& path, bool replacing, bool numbered);
  // Takes the records from `texts`, ending at the first null entry, without
  // line-end removal or escapes.
  CSGrepArray(const char* const* texts, bool replacing, bool numbered);
  // Takes the records from every text of `texts`.
  CSGrepArray(const std::vector<std::string>& texts, bool replacing, bool numbered);
  ~CSGrepArray() override;
  CSGrepArray(const CSGrepArray&) = delete;
  CSGrepArray& operator=(const CSGrepArray&) = delete;
  CSGrepArray(CSGrepArray&&) noexcept;
  CSGrepArray& operator=(CSGrepArray&&) noexcept;

  // The first pattern, in order, that matches `text`: its Id when the
  // array is numbered, else its index; `length` gets the length of the
  // whole match. -1 and length 0 when none matches.
  int FindFirstMatch(std::string_view text, size_t& length) const;
  int FindFirstMatch(std::string_view text) const;

  // -1 when the array is not replacing. Else every pattern in order runs
  // ReplaceAll(text, once 0). With `all` false, the first pattern that
  // changes the text ends the call and its Id (numbered) or index is the
  // result, -1 when none changed it. With `all` true, every pattern runs
  // and the result is 1 when any changed the text, else 0.
  // The text may grow to CSGrep::MaxReplaceLength of the length it had when
  // given; a pattern that would take it further leaves `text` as it was
  // given and ends the call as if nothing changed.
  int Apply(std::string& text, bool all) const;
  // The same, setting `limit` when the growth bound ended the call.
  int Apply(std::string& text, bool all, bool& limit) const;

  // Numbered and Replacing as 32-bit flags, then the patterns in the
  // framework's object-array form. Error is not archived.
  void Serialize(platform::archive::Archive& ar) override;

  // Appends a pattern (building an array in code); null is ignored.
  void Add(std::unique_ptr<CSGrep> pattern);

  size_t GetSize() const { return patterns_.size(); }
  bool IsEmpty() const { return patterns_.empty(); }
  // The pattern at `index`, or null when the index is outside the array.
  const CSGrep* GetAt(size_t index) const;
  CSGrep* GetAt(size_t index);

  // A number no other list, nor this one with other patterns, has had in
  // this process; 0 while no pattern was ever added. A caller that keeps
  // the list's answers (FirstMatchMemo) keeps them while it stays.
  uint64_t Version() const;

  // True when the pattern file could not be read whole; ErrorText() says why.
  bool Error() const { return error_; }
  const std::string& ErrorText() const { return error_text_; }
  // Results report Ids (true) or indices (false).
  bool Numbered() const { return numbered_; }
  // Every record carries a replacement; Apply works only then.
  bool Replacing() const { return replacing_; }

 private:
  void ReadFile(std::string_view path);
  // Takes records from a list of texts; `next` returns false at its end.
  template <class Next>
  void ReadTexts(Next next);
  void AddRecord(int id, std::string_view pattern, std::string_view replacement);
  void SetError(std::string text);
  // Marks the keys below as to be worked out again (the patterns changed).
  void PatternsChanged();
  // The patterns by their CSGrep::PrefilterKey, worked out on first use
  // (the programs compile on first use too); a text is tried on a pattern
  // only when it holds the key.
  struct KeyList;
  const KeyList& Keys() const;
  std::unique_ptr<KeyList> keys_;                  // null: no pattern was ever added
  std::vector<std::unique_ptr<CSGrep>> patterns_;  // never holds null
  bool error_ = false;
  bool numbered_ = false;
  bool replacing_ = false;
  std::string error_text_;
};

// The first matches (CSGrepArray::FindFirstMatch) of the texts one list was
// asked for, kept: a list of token classes is asked for every token, and
// the same few words come again and again, each of which would be tried on
// the patterns in turn. One object per thread (it is not shared); kept for
// the list's Version, and bounded: when kMaxKept are kept, the next one
// kept starts afresh. Texts longer than kMaxKeptLength are not kept.
class FirstMatchMemo {
 public:
  static constexpr size_t kMaxKept = 8192;
  static constexpr size_t kMaxKeptLength = 64;

  int FindFirstMatch(const CSGrepArray& list, const std::string& text) {
    if (text.size() > kMaxKeptLength) return list.FindFirstMatch(text);
    const uint64_t version = list.Version();
    if (version != version_) {
      kept_.clear();
      version_ = version;
    }
    if (const auto it = kept_.find(text); it != kept_.end()) return it->second;
    const int found = list.FindFirstMatch(text);
    if (kept_.size() >= kMaxKept) kept_.clear();
    kept_.emplace(text, found);
    return found;
  }

 private:
  uint64_t version_ = 0;
  std::unordered_map<std::string, int> kept_;
};

}  // namespace qob
