// CStmDicRef: one language slot of the word reduction library.
//
// Five dictionaries of word-formation data for one language, loaded together
// from the slot's data file when the slot is opened and kept until the
// library is unloaded:
//
//   IrregNounDict   irregular noun or adjective form -> its root
//   IrregVerbDict   irregular verb form -> its infinitive
//   VerbSuffixDict  verb ending -> replacement endings, separated by ","
//   NounSuffixDict  noun or adjective ending -> replacement endings
//   PreffixDict     prefix -> its data (read, not interpreted)
//
// The data file, root folder + "StmData" + language code + ".dat"
// (StmDataEs.dat for slot 0, StmDataXx.dat for slots 6 to 9), holds the five
// dictionaries back to back in that member order, each in the storage
// library's own stream form, with no header and nothing after the last.
// Reading checks that every one of the five is there: a dictionary that
// cannot be read fails the whole open, so an open slot always has all five.
//
// Ownership: the slot owns its dictionaries; the pointers handed out by
// Dictionary() stay valid as long as the slot. Not thread-safe while it is
// opened; afterwards the dictionaries are only read, each through its own
// lock, and the slot keeps their answers (Answers): the endings, prefixes
// and irregular forms of the words of a text are asked again and again.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/archive/archive.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/root_language_data.h"

namespace stemora {

// The answers of dictionaries that no longer change, to exact look-ups and
// to searches for the longest key in a text, per dictionary and question.
// Bounded: when kMaxKeys are kept, the next one kept starts afresh.
// Thread-safe.
class KeptAnswers {
 public:
  static constexpr size_t kMaxKeys = 32768;

  // What dictionary.Lookup(key, data) gives (a miss leaves `data` as it
  // was), asked of the dictionary only the first time.
  int Lookup(qob::CHugeDic& dictionary, const std::string& key, std::string& data);
  // A search for the longest key that is a part of a text: FindLongestSuffix
  // or FindLongestPrefix (word_analysis.h), called without kept answers.
  using LongestSearch = bool (*)(qob::CHugeDic& dictionary, std::string_view text, std::string& key,
                                 std::string& data, KeptAnswers* kept);
  // What `search` gives for `text` in `dictionary` (a miss clears `key` and
  // leaves `data` as it was), searched only the first time.
  bool Longest(LongestSearch search, qob::CHugeDic& dictionary, std::string_view text,
               std::string& key, std::string& data);
  // Forgets every answer.
  void Clear();
  size_t Size() const;

 private:
  struct Answer {
    int result = 0;
    std::string key;   // the key found (Longest)
    std::string data;  // when result is 1
  };
  // Texts are found without being copied.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  using Answers = std::unordered_map<std::string, Answer, TextHash, std::equal_to<>>;
  // The answers of `dictionary` (of `search` when not null), or null.
  const Answers* Of(const qob::CHugeDic* dictionary, LongestSearch search) const;
  const Answer* Find(const qob::CHugeDic* dictionary, LongestSearch search,
                     std::string_view text) const;
  void Keep(const qob::CHugeDic* dictionary, LongestSearch search, std::string_view text,
            Answer answer);

  mutable std::mutex mu_;
  std::map<std::pair<const qob::CHugeDic*, LongestSearch>, Answers> answers_;
  size_t size_ = 0;
};

class CStmDicRef : public qob::CRootLanguageData {
  PLATFORM_DECLARE_SERIAL(CStmDicRef)

 public:
  // Number of dictionaries of a slot.
  static constexpr unsigned kDictionaryCount = 5;

  // Empty name and root folder, five empty dictionaries (dynamic creation).
  CStmDicRef();
  // The slot of language `slot`: its name is the language code ("Es", "En",
  // "It", "De", "Fr", "Pt"; "Xx" for any other number).
  CStmDicRef(int slot, std::string root_folder);
  ~CStmDicRef() override;

  // The five dictionaries in member order. Loading fails the archive when a
  // dictionary cannot be read; storing fails it when one has no main part
  // (it would write nothing, and every later member would be misplaced).
  void Serialize(platform::archive::Archive& ar) override;

  // Loads the data file. False when it is missing, damaged, or lacks a
  // dictionary (LastError() says why); the dictionaries are then partly
  // loaded and the caller discards the slot.
  bool Open();
  // Does nothing: an open slot stays loaded.
  void Close() {}

  // The data file's path.
  std::string DataFilePath() const;

  // The dictionaries in the order the exported interface numbers them: 0
  // IrregNounDict, 1 IrregVerbDict, 2 NounSuffixDict, 3 PreffixDict, 4
  // VerbSuffixDict. Null for a number above 4.
  qob::CHugeDic* Dictionary(unsigned which);

  qob::CHugeDic IrregNounDict;
  qob::CHugeDic IrregVerbDict;
  qob::CHugeDic VerbSuffixDict;
  qob::CHugeDic NounSuffixDict;
  qob::CHugeDic PreffixDict;

  // The answers of the five dictionaries above once the slot is open;
  // emptied by every load.
  KeptAnswers Answers;

 private:
  // The members in data-file order.
  std::array<qob::CHugeDic*, kDictionaryCount> Members();
};

}  // namespace stemora
