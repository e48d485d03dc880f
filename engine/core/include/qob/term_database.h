// The objects a user loads from its lists of term databases and
// translation memories, their files, and the reader of a term unit.
//
// Term database file (runtime class "CTermDataBase", schema 1): the
// database's members in the framework archive (platform/archive), with no
// header of its own, in this order:
//   1. header text 1; 2. header texts 3 to 7; 3. header text 2;
//   4. the header number, 16 bits;  5. header texts 8 and 9;
//   6. the text list: a count, then each text;
//   7. the main dictionary, as an embedded CHugeDic stores itself;
//   8. the sub-dictionaries: a count, which must be 21, then each as an
//      object with its class reference (class "CHugeDic").
// Every header text is stored in the archive's counted text form with each
// of its bytes complemented (the length prefix is not); the text list is
// stored as it is.
//
// Term unit: entry i of the main dictionary (by position, 0 to its count -
// 1) is one term in every language. Its data holds the texts of LanguageId
// 0 to 5 in that order, separated by one tab character each; missing texts
// at the end are empty, and data with more than six texts is not a term
// unit. The key is free (a term or an identifier of the unit).
//
// Translation memory file (runtime class "CTransMemoryTool", schema 1): its
// members in the framework archive, with no header of their own: five
// texts (stored as they are), the text list (a count, then each text), the
// words dictionary and the data dictionary, each as an embedded CHugeDic
// stores itself.
//
// Reading either file: the file is opened read-only, and only when it is a
// regular file (a FIFO or a device fails at once); every count and length
// is checked against what the file holds; the file must hold the whole
// object and nothing after it, and the dictionaries must be there. A file
// that fails leaves the object cleared. Writers replace such files whole
// (a new file renamed over the old), so a reader never sees half a file.
//
// Ownership: each object owns its dictionaries. A translation memory lends
// its data dictionary's handle to the user's MainTmtList (marked to be kept
// there); the memory takes that mark back and closes the handle when it is
// destroyed, so its owner detaches the handle from MainTmtList first.
// Not thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive/serializable.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/statistics/translation_unit.h"

namespace qob {

// One term database (also used for the frequency term databases).
class CTermDataBase : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CTermDataBase)

 public:
  static constexpr int kHeaderTextCount = 9;
  static constexpr int kSubDictionaryCount = 21;
  static constexpr const char* kMainDictionaryName = "kkkkk7898";

  // The main dictionary and the 21 sub-dictionaries ("name0" to "name20"),
  // empty and in memory.
  CTermDataBase();
  ~CTermDataBase() override;

  // Closes the main dictionary, deletes the sub-dictionaries (their slots
  // become null) and empties the header texts and the text list.
  void Clear();
  // Clear, then reads the file `path` (system text). False, leaving the
  // object cleared, when the file cannot be read or is not a term database.
  bool Load(const std::string& path);
  void Serialize(platform::archive::Archive& ar) override;

  // True when `text` is a key of the main dictionary (word translation asks
  // the frequency term databases this of a reading's meaning).
  virtual bool IsKey(const std::string& text) const;

  // Reads the term unit of main-dictionary entry `index` into `unit`
  // (cleared first). False when there is no such entry or its data is not a
  // term unit.
  bool ReadTermUnit(int32_t index, CTranslationUnit& unit);

  std::array<std::string, kHeaderTextCount> HeaderTexts;  // [0] is header text 1
  uint16_t HeaderNumber = 0;
  std::vector<std::string> TextList;
  // Mutable: look-ups move its position, which is no part of its value.
  mutable CHugeDic MainDictionary;
  // kSubDictionaryCount slots; null after Clear.
  std::vector<std::unique_ptr<CHugeDic>> SubDictionaries;
};

// One translation memory.
class CTransMemoryTool : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CTransMemoryTool)

 public:
  static constexpr int kTextCount = 5;
  static constexpr const char* kWordsDictionaryName = "TMTWords7898";
  static constexpr const char* kDataDictionaryName = "TMTDataBase7898";

  // Both dictionaries empty and in memory.
  CTransMemoryTool();
  // Takes back the keep mark it lent with the data dictionary's handle, so
  // that closing the dictionary frees it.
  ~CTransMemoryTool() override;

  // Empties the texts and the list and closes both dictionaries.
  void Clear();
  // Clear, then reads the file `path` (system text). False, leaving the
  // object cleared, when the file cannot be read or is not a memory.
  bool Load(const std::string& path);
  void Serialize(platform::archive::Archive& ar) override;

  std::array<std::string, kTextCount> Texts;
  std::vector<std::string> TextList;
  CHugeDic WordsDictionary;
  CHugeDic DataDictionary;
};

}  // namespace qob
