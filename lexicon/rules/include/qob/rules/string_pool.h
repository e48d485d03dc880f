// CFixedAndOrderStrArray: a string pool whose indices never change.
//
// Each text is kept once; its index is its position in `Texts` (order of
// addition) and `Sorted` finds it by binary search. Invariant: `Sorted` and
// `Texts` hold the same texts and Texts[e.Value] == e.Text for every entry
// e of `Sorted`; at most kMaxTexts texts. The pool owns its entries.
// Const members may be used from several threads; changes need one writer.
//
// Archive form (no class reference; the owner writes it as a member):
// `Sorted` as an object array, then `Texts` as a string array.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/api.h"
#include "qob/rules/ordered_array.h"
#include "qob/rules/string_word_entry.h"

namespace qob {

class QOB_RULES_API CFixedAndOrderStrArray : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CFixedAndOrderStrArray)

 public:
  // Indices are 16-bit and 0xFFFF means "none", so 65535 texts at most.
  static constexpr int kMaxTexts = 0xFFFF;

  CFixedAndOrderStrArray() = default;
  ~CFixedAndOrderStrArray() override;

  // The index of `text`, adding it when absent. -1 when the text is absent
  // and the pool already holds kMaxTexts texts.
  virtual int Intern(std::string_view text);
  // True when the pool holds `text`.
  virtual bool Contains(std::string_view text) const;
  // The text of an index; null when the index is outside the pool.
  const std::string* TextAt(int index) const;
  int GetSize() const { return static_cast<int>(Texts.size()); }
  // Deletes every entry and empties both arrays.
  void Clear();
  // True when the invariant holds (used after loading).
  bool IsConsistent() const;

  void Serialize(platform::archive::Archive& ar) override;

  CObOrderArray<CStringWordArrayEntry> Sorted;  // one entry per text, by text
  std::vector<std::string> Texts;               // index -> text
};

}  // namespace qob
