// CStringWordArrayEntry: a keyed element of the sorted object arrays.
//
// An entry owns its text and its 16-bit arrays. Not thread-safe for
// writing; const members may be called from several threads at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/api.h"

namespace qob {

// Byte-wise order of two key texts as unsigned bytes; a text sorts before
// its extensions. No locale, case-sensitive: "A" < "AB" < "Z" < "a" < "\xE1".
// Returns -1, 0 or 1.
QOB_RULES_API int CompareKeys(std::string_view a, std::string_view b);

// Reads a 16-bit array (a count, then the values) into `out`; writes it
// when storing. Bounded by what the archive holds.
QOB_RULES_API void TransferWordArray(platform::archive::Archive& ar, std::vector<int16_t>& out);

class QOB_RULES_API CStringWordArrayEntry : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CStringWordArrayEntry)

 public:
  CStringWordArrayEntry() = default;
  CStringWordArrayEntry(std::string text, int16_t value) : Text(std::move(text)), Value(value) {}
  ~CStringWordArrayEntry() override;

  // Text empty, Words empty, Value -1.
  virtual void Clear();
  // The key text.
  const std::string& GetText() const { return Text; }
  // Archive order: Text, Value, Words.
  void Serialize(platform::archive::Archive& ar) override;

  std::string Text;            // the key
  std::vector<int16_t> Words;  // empty in compiled tables
  int16_t Value = -1;          // the text's index in its pool; -1 when none
};

}  // namespace qob
