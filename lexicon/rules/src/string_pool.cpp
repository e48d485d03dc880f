/*
 * Interns texts into a pool that keeps two views in step: Texts holds each distinct text at the
 * index it first got, and Sorted holds one entry per text, ordered for Find, whose Value is that
 * index. Intern looks a text up in Sorted before appending, so a repeated text keeps its first
 * index. IsConsistent checks that the two views agree, and Serialize writes and reads both.
 */
#include "qob/rules/string_pool.h"

#include <memory>

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CFixedAndOrderStrArray, "CFixedAndOrderStrArray", 1)

CFixedAndOrderStrArray::~CFixedAndOrderStrArray() = default;

int CFixedAndOrderStrArray::Intern(std::string_view text) {
  int result = 0;
  // Find returning 0 means the text is present, with its index left in result.
  if (!Sorted.IsEmpty() && Sorted.Find(text, result) == 0) return result;
  // Once the pool is full a new text gets -1 and nothing changes, while a text already present
  // still returns its index.
  if (GetSize() >= kMaxTexts) return -1;
  const int index = GetSize();
  Texts.emplace_back(text);
  Sorted.InsertSorted(
      std::make_unique<CStringWordArrayEntry>(std::string(text), static_cast<int16_t>(index)));
  return index;
}

bool CFixedAndOrderStrArray::Contains(std::string_view text) const {
  int result = 0;
  return !Sorted.IsEmpty() && Sorted.Find(text, result) == 0;
}

const std::string* CFixedAndOrderStrArray::TextAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return &Texts[static_cast<size_t>(index)];
}

void CFixedAndOrderStrArray::Clear() {
  Sorted.RemoveAll();
  Texts.clear();
}

bool CFixedAndOrderStrArray::IsConsistent() const {
  if (GetSize() > kMaxTexts || Sorted.GetSize() != GetSize()) return false;
  for (int i = 0; i < Sorted.GetSize(); ++i) {
    const CStringWordArrayEntry* e = Sorted.GetAt(i);
    // Value is a 16-bit field; read it as unsigned so that a large pool
    // cannot be fooled by a negative index.
    const int value = static_cast<uint16_t>(e->Value);
    if (value >= GetSize() || Texts[static_cast<size_t>(value)] != e->Text) return false;
  }
  return true;
}

void CFixedAndOrderStrArray::Serialize(platform::archive::Archive& ar) {
  Sorted.Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(Texts.size()));
    for (const std::string& t : Texts) ar.WriteString(t);
    return;
  }
  Texts.clear();
  const uint32_t n = ar.ReadCount(1);
  for (uint32_t i = 0; i < n && ar.ok(); ++i) Texts.push_back(ar.ReadString());
  // A failed read leaves the pool empty rather than half loaded.
  if (!ar.ok()) Clear();
}

}  // namespace qob
